/*
 * Plays a chest display on a page that may be opened again while it shows. InitView fills the
 * slots, dresses the chest and starts PlayChest, which throws the rewards out and then shows the
 * close button; tapping through jumps to the same end state. Close callbacks of replaced displays
 * pile up in `replacedCBs` and run after the current one when the page closes.
 */
#include "ui/reward/UIRewardPage.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/audio/AudioConfig.h"
#include "foundation/tables/ConfigData.h"

REGISTER_COMPONENT(UIRewardPage);

namespace {

// Seconds for the chest's drop, its opening, one reward's flight, and the gap between two rewards.
constexpr float downTime = 0.8f, openTime = 0.25f, moveTime = 0.3f, moveIntervTime = 0.05f;
/// The tap that opened the chest must not count as one that skips it.
constexpr float kTapGuardSeconds = 0.5f;
constexpr int kTapsToSkip = 2;

}  // namespace

void UIRewardPage::InitEvent() {
    rewardItems = Child("Panel/Group")->GetAllInChildren<RewardItem>();
    boxAnim = Child<Animator>("Panel/Box");
    btn = Child<AButton>("Panel/Btn");
    btn->onClick.Add(this, [this] { Close(); });
}

void UIRewardPage::InitView() {
    if (!Data().Is<UIRewardPageVo>()) return Close();
    const UIRewardPageVo vo = Data().As<UIRewardPageVo>();
    // The replaced display's callback is put aside and not run here, as it could open yet another
    // display in the middle of this one.
    if (Action replaced = std::exchange(closeCB, vo.closeCB)) replacedCBs.push_back(std::move(replaced));

    FillSlots(vo.infos);
    btn->node->SetActive(false);
    enterTimer = Time::RealNow();
    clickNum = 0;
    ShowChest(vo.boxId);
    if (vo.openCB) Guarded(vo.openCB);
    chestSequence.Cancel();
    chestSequence = RunWhileActive(PlayChest());
    OnDepthChanged();
    Utils::PlayAudio(AudioConfig::Reward);
}

void UIRewardPage::FillSlots(const std::vector<RewardInfo>& infos) {
    showList.clear();
    for (const Ref<RewardItem>& slot : rewardItems) {
        slot->node->SetActive(false);
        // Three rewards in five slots fill the first three and leave two hidden. Rewards beyond
        // the number of slots get no slot.
        if (showList.size() == infos.size()) continue;
        slot->Init(infos[showList.size()]);
        // Shown but shrunk to nothing until PlayChest throws it or InitViewImmediate sets it down.
        slot->content->SetLocalScale(0);
        slot->node->SetActive(true);
        showList.push_back(slot);
    }
}

void UIRewardPage::ShowChest(int boxId) {
    auto boxCfg = ConfigData::game_rewardbox->GetById(boxId, false);
    // An unknown chest is drawn as row 1; without that row the chest keeps its former look.
    if (!boxCfg) boxCfg = ConfigData::game_rewardbox->GetById(1);
    if (!boxCfg) return;
    ResLoader::LoadSpriteAtlasReward(WhileAlive([this, boxCfg](const std::shared_ptr<SpriteAtlas>& atlas) {
        for (const auto& [name, sprite] :
             {std::pair("BoxClose", boxCfg->BoxClose), std::pair("BoxOpen", boxCfg->BoxOpen)}) {
            const Ref<Image> image = Child<Image>(std::string("Panel/Box/Content/Box/") + name);
            image->sprite = atlas->GetSprite(sprite);
            image->SetNativeSize();
        }
    }));

    // The effect of the last chest goes first, since the same page serves every kind.
    if (lastFx) lastFx->SetActive(false);
    lastFx = boxCfg->EffectPath.empty() ? nullptr : Child(boxCfg->EffectPath);
    if (lastFx) lastFx->SetActive(true);
    Child("Panel/Box/Content/Fx/effect_ui_chest")->SetActive(static_cast<bool>(lastFx));
}

// With three rewards they leave at about 1.05, 1.10 and 1.15 s, and the button appears at 1.20 s,
// while the last is still flying.
Task UIRewardPage::PlayChest() {
    boxAnim->Play("RewardBox_Down");
    Utils::PlayAudio(AudioConfig::Chest_jump);
    co_await Seconds(downTime);
    Utils::PlayAudio(AudioConfig::Chest_open);
    boxAnim->Play("RewardBox_Open");
    co_await Seconds(openTime);
    Utils::PlayAudio(AudioConfig::Reward);
    // Walks a copy, because the loop suspends between slots and must not depend on the member list
    // staying as it is.
    for (const Ref<RewardItem>& slot : std::vector(showList)) {
        slot->content->SetPosition(Child("Panel/Point")->Position());
        slot->PlayContentAnim(moveTime);
        co_await Seconds(moveIntervTime);
    }
    btn->node->SetActive(true);
}

void UIRewardPage::OnUpdate() {
    if (!Input::PointerPressed() || Time::RealNow() - enterTimer < kTapGuardSeconds) return;
    // Equality lets the skip happen once per display; a third tap only counts on.
    if (++clickNum == kTapsToSkip) InitViewImmediate();
}

void UIRewardPage::InitViewImmediate() {
    // Stopped first, or it would go on to throw the rewards out again.
    chestSequence.Cancel();
    boxAnim->Play("RewardBox_Done");
    for (const Ref<RewardItem>& slot : showList) slot->PlayContentAnimImmediate();
    btn->node->SetActive(true);
}

void UIRewardPage::Close() {
    UIBase::Close();
    // Both members are emptied into a local list before any callback runs, since a callback may
    // open the page and set them anew. If B replaced A, the list holds B's callback and then A's.
    std::vector<Action> due;
    if (closeCB) due.push_back(std::exchange(closeCB, nullptr));
    std::ranges::move(std::exchange(replacedCBs, {}), std::back_inserter(due));
    for (auto next = due.begin(); next != due.end(); ++next) {
        // A callback that showed another chest holds the rest back until that one closes too.
        if (node->Parent()) {
            // Starts with the callback not yet run, and goes in front of any put aside meanwhile,
            // so the older ones keep their turn.
            replacedCBs.insert(replacedCBs.begin(), std::make_move_iterator(next), std::make_move_iterator(due.end()));
            return;
        }
        Guarded(*next);
    }
}
