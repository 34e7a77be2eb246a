/*
 * Puts a section's body and title into its frame, then keeps their texts in the current language.
 * SetData picks both by the section index and records the language used; OnEnable compares that
 * record with the current language and rewrites the texts only on a difference.
 */
#include "shop/page/ShopPartItemCell.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "foundation/language/LanguageManager.h"
#include "shop/pager/ShopPartItem_HorPack.h"

REGISTER_COMPONENT(ShopPartItemCell);

void ShopPartItemCell::SetData(const ShopPartItemData& given) {
    data = given;
    node->SetActive(true);
    // The body is made once. With a child already in Content, a later call renews the title but
    // does not hand the new Ids to the body.
    if (Content && Content->ChildCount() == 0 && data.index >= 0 && data.index < static_cast<int>(bodies.size())) {
        const Ref<Node> body = Instantiate(bodies[data.index], Content);
        body->SetLocalPosition(Vec3(0));
        body->SetActive(true);
        if (const Ref<ShopPartItem> part = body->Get<ShopPartItem>()) {
            part->SetData(data.Ids, node);
            if (const auto pager = body->Get<ShopPartItem_HorPack>()) pager->SetParentScrollRect(data.parentScrollRect);
        }
    }
    if (title_Bg && !bgs.empty()) title_Bg->sprite = Sprite::Find(bgs.front());
    FillTitle();
    isSetData = true;
    languageId = static_cast<int>(LanguageManager::LanguageId());
}

Ref<ShopPartItem> ShopPartItemCell::Body() const {
    return Content ? Content->GetInChildren<ShopPartItem>(true) : nullptr;
}

void ShopPartItemCell::FillTitle() {
    if (titleText && data.index >= 0 && data.index < static_cast<int>(shopTitle.size())) {
        titleText->SetText(LanguageManager::GetLanguageTxt(shopTitle[data.index]));
    }
}

void ShopPartItemCell::OnEnable() {
    const int now = static_cast<int>(LanguageManager::LanguageId());
    // Activating the node in SetData can bring control here before there is a body, hence the
    // isSetData test.
    if (!isSetData || now == languageId) return;
    languageId = now;
    FillTitle();
    for (const Ref<ShopPartItem>& body : Content->GetAllInChildren<ShopPartItem>(true)) body->UpdateLanguage();
}
