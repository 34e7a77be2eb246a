/*
 * Shows a prop's name, description and icon in a bar that pops up, and holds the action that
 * cancels the use. Init stores the action and fills the bar, and a click runs the action and then
 * closes. Close can also be called directly to end the bar without cancelling, because it only
 * forgets the action.
 */
#include "ingame/props/GameBottomPropTips.h"

#include "engine/tween/Tweens.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/tables/ConfigData.h"

REGISTER_COMPONENT(GameBottomPropTips);

namespace {

constexpr int kNameText = 7208;
constexpr int kFirstDescText = 47;  ///< then one for each bar prop, in type order
constexpr float kPopSeconds = 0.2f;

}  // namespace

void GameBottomPropTips::OnCreate() {
    if (btn) btn->SetClickCallback(WhileAlive([this] { OnBtnClick(); }));
}

void GameBottomPropTips::Init(::PropType type, Action cancel) {
    btnAction = std::move(cancel);
    PropType = type;
    const ItemId item = Props::ItemOf(type);
    nameText->SetText(Localised(kNameText));
    // BreakItem has the value 2, so its description is text 47 + 2 - 1 = 48.
    descText->SetText(item == ItemId::None ? "" : Localised(kFirstDescText + static_cast<int>(type) - 1));
    if (const auto cfg = ConfigData::game_itemprop->GetById(static_cast<int>(item), item != ItemId::None)) {
        ResLoader::LoadSpriteAtlasItemProp(
            WhileAlive([this, icon = cfg->icon_reward_path](const std::shared_ptr<SpriteAtlas>& atlas) {
                if (iconImg && atlas) iconImg->sprite = atlas->GetSprite(icon);
            }));
    }
    node->SetActive(true);
    Tweens::Kill(node);
    node->SetLocalScale(0);
    Tweens::Scale(node, 1, kPopSeconds).SetEase(Ease::OutBack);
}

void GameBottomPropTips::OnBtnClick() {
    // Runs a copy, because the action may itself lead to Close, which clears `btnAction` while the
    // call is still in progress.
    if (const Action cancel = btnAction) cancel();
    Close();
}

void GameBottomPropTips::Close() {
    btnAction = nullptr;
    Tweens::Kill(node);
    node->SetActive(false);
}
