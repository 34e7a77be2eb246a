/*
 * Draws the avatar page's cells and builds their rows. SkinRows orders and groups the ids,
 * UpdateContent hands a row's ids to its slots, and each slot looks up its table row and lock
 * state. A tap on an unlocked avatar goes to SkinController, and the event that follows makes the
 * enabled slots redo their mark.
 */
#include "events_pass/skins/SkinScroller.h"

#include "events_pass/skins/SkinController.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/tables/ConfigData.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(SkinItemChild);
REGISTER_COMPONENT(SkinItem);
REGISTER_COMPONENT(SkinScroller);

void SkinItemChild::InitEvent() {
    if (btn) btn->SetClickCallback([this] { OnClick(); });
}

void SkinItemChild::Init(int id) {
    cfg = ConfigData::game_skin->GetById(id);
    // The lock state is kept from here, so an avatar unlocked later changes its look and its tap
    // only at the next Init.
    isUnlock = SkinController::instance().IsUnlock(id);
    if (icon) {
        icon->color = isUnlock ? kWhite : kBlack;
        ShowSkinIcon(icon, id);
    }
    RefreshDress();
}

void SkinItemChild::RefreshDress() {
    if (dressObj) dressObj->SetActive(cfg && SkinController::instance().CurrentSkinId() == cfg->id);
}

void SkinItemChild::OnClick() {
    if (!cfg) return;
    SkinController& skins = SkinController::instance();
    if (!isUnlock) return Toast(LanguageManager::GetLanguageTxt(cfg->unlock_desc_languageid));
    if (skins.CurrentSkinId() == cfg->id) return;
    skins.SetSkinId(cfg->id);
    Bus().Publish(EventId_Skin_SetCurrentSkinId);
}

void SkinItemChild::OnEnable() {
    Bus().Register(EventId_Skin_SetCurrentSkinId, this, [this] { RefreshDress(); });
}

void SkinItemChild::OnDisable() { Bus().unRegister(EventId_Skin_SetCurrentSkinId, this); }

void SkinItem::UpdateContent(const SkinItemData& row) {
    // The slots are looked up once and kept, as one view may be filled with row after row.
    if (childs.empty()) childs = node->GetAllInChildren<SkinItemChild>(true);
    for (size_t i = 0; i < childs.size(); ++i) {
        // Slots are switched both ways, so a view that goes from a full row to {7, 0, 0} hides its
        // last two.
        const bool shown = i < row.Ids.size() && row.Ids[i] > 0;
        childs[i]->node->SetActive(shown);
        if (shown) childs[i]->Init(row.Ids[i]);
    }
}

std::vector<SkinItemData> SkinRows() {
    std::vector<int> ids;
    for (const auto& row : ConfigData::game_skin->GetAll()) ids.push_back(row->id);
    const SkinController& skins = SkinController::instance();
    // Id order survives within both groups: with 1 and 4 unlocked, 1 2 3 4 5 becomes 1 4 2 3 5,
    // and the rows are {1, 4, 2} and {3, 5, 0}.
    std::ranges::stable_partition(ids, [&skins](int id) { return skins.IsUnlock(id); });
    std::vector<SkinItemData> rows;
    for (size_t i = 0; i < ids.size(); ++i) {
        // A row opens at index 0, 3, 6 and so on, so rows.back() exists from the first id on.
        if (i % SkinItemData::kPerRow == 0) rows.emplace_back();
        rows.back().Ids[i % SkinItemData::kPerRow] = ids[i];
    }
    return rows;
}
