/*
 * Draws one reward cell from its level's row and the saved progress, and runs the bubble that
 * tells what the reward holds. SetData keeps the row and picks the state to show: tick, lock,
 * claim button or none. The claim and unlock events lead back to it through RefreshUIByData, so
 * the progress is read afresh each time. TipsQueue is shared by all cells and holds the open
 * bubble: ShowTips closes the former one before it enters itself, and CloseTips takes the entry
 * out. Disabling a cell ends its event registrations and closes its bubble at once.
 */
#include "events_pass/pass/pages/UIPassRewardItem.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/tween/Tweens.h"
#include "events_pass/pass/PassController.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/tables/ConfigData.h"
#include "shop/buttons/UIShopItem.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(UIPassRewardItem);

namespace {

constexpr int kClaimText = 26, kClaimedText = 9032, kFirstThemeText = 9033, kOtherThemeText = 9047;
constexpr int kFirstTheme = 1;
/// The icon's width in the cell.
constexpr float kIconWidth = 100;
/// An item's cell in a bubble of several.
constexpr float kBubbleItemSize = 65;
constexpr float kBubbleSeconds = 0.3f;
/// Seconds of the padlock's opening before the cell shows its new state.
constexpr float kUnlockSeconds = 1;

/// The one cell whose bubble is open, shared by all cells.
Ref<UIPassRewardItem>& TipsQueue() {
    static Ref<UIPassRewardItem> open;
    return open;
}

}  // namespace

void UIPassRewardItem::InitEvent() {
    if (shine) shine->SetActive(!IsN);
    if (itemTemplate) itemTemplate->SetActive(false);
    if (const Ref<AButton> claim = State ? State->Find("Button")->Get<AButton>() : nullptr) {
        claim->SetClickCallback([this] {
            CloseOpenTips();
            // The claim passes on the track and no level. The cell does not change here; it
            // redraws when EventID_Pass_GetAllReward arrives.
            if (passScrollItemData) PassController::instance().GetAllReward(nullptr, IsN);
        });
    }
    if (const Ref<Node> tipsBtn = node->FindByName("TipsBtn")) {
        tipsBtn->Get<AButton>()->SetClickCallback([this] { OnTipsClick(); });
    }
    Reset();
}

void UIPassRewardItem::OnEnable() {
    Bus().Register(EventID_Pass_GetAllReward, this, [this] { RefreshUIByData(); });
    Bus().Register(EventID_Pass_UnlockUI, this, [this] { ShowUnlock(); });
}

void UIPassRewardItem::OnDisable() {
    Bus().unRegister(this);
    Reset();
}

// Null until SetData has stored data with a config row. Items and Amounts read that row without
// asking, so their callers must have made sure of it first, as SetData and OnTipsClick do.
const PassProgress* UIPassRewardItem::Progress() const {
    if (!passScrollItemData || !passScrollItemData->GamePassCfg) return nullptr;
    const auto& row = *passScrollItemData->GamePassCfg;
    return &PassController::instance().GetProgressByStep(row.ThemeId, row.Level);
}

const std::vector<int>& UIPassRewardItem::Items() const {
    const auto& row = *passScrollItemData->GamePassCfg;
    return IsN ? row.NRewardType : row.GRewardType;
}

const std::vector<int>& UIPassRewardItem::Amounts() const {
    const auto& row = *passScrollItemData->GamePassCfg;
    return IsN ? row.NRewardAmount : row.GRewardAmount;
}

bool UIPassRewardItem::IsTrackOpen() const { return IsN || PassController::instance().IsPremiumOpen(); }

bool UIPassRewardItem::IsClaimable() const {
    // A finished level on the premium track stays unclaimable until that track is open; the free
    // track counts as open from the start.
    const PassProgress* progress = Progress();
    return progress && progress->IsFinish && !(IsN ? progress->IsNGetReward : progress->IsHGetReward) && IsTrackOpen();
}

void UIPassRewardItem::SetData(const PassScrollItemData& data) {
    passScrollItemData = data;
    const PassProgress* progress = Progress();
    if (!progress) return;
    const auto& row = *data.GamePassCfg;
    if (button_text) button_text->SetText(Localised(kClaimText));
    // The icon's path is copied into the callback because the sprites are handed over through it,
    // and it must not depend on this call's local references.
    ResLoader::LoadSpritePassTrend(
        WhileAlive([this, icon = IsN ? row.NIconPath : row.GIconPath](const std::shared_ptr<SpriteAtlas>& atlas) {
            if (!atlas || !RewardItem) return;
            RewardItem->sprite = atlas->GetSprite(icon);
            RewardItem->SetNativeSize();
            const Vec2 size = RewardItem->node->Size();
            // The picture is scaled to the cell's width with its proportions kept: 200 by 150 is
            // multiplied by 0.5 and becomes 100 by 75. A width of 0 is left alone, as it would be
            // divided by.
            if (size.x > 0) RewardItem->node->SetSize(size * (kIconWidth / size.x));
        }));
    const std::vector<int>& amounts = Amounts();
    // A single amount is written on the cell; a reward of several leaves the label hidden, and its
    // amounts appear in the bubble.
    Number->node->SetActive(amounts.size() == 1);
    Number->SetText(amounts.size() == 1 ? fmt::format("x{}", amounts.front()) : "");

    // The parts are all hidden first, since the cell may still show an earlier state. The order of
    // the checks then decides: a claimed reward shows its tick whatever the track says, the lock
    // comes before the claim button, and an unfinished level on an open track shows none of them.
    for (const Ref<Node>& child : State->Children()) child->SetActive(false);
    const bool claimed = IsN ? progress->IsNGetReward : progress->IsHGetReward;
    if (progress->IsFinish && claimed) return ShowState("Tick", true);
    if (!IsTrackOpen()) return ShowState("Lock", false);
    if (progress->IsFinish) ShowState("Button", false);
}

void UIPassRewardItem::ShowState(const char* child, bool masked) {
    Mask->SetActive(masked);
    State->Find(child)->SetActive(true);
}

void UIPassRewardItem::RefreshUIByData() {
    if (passScrollItemData) SetData(*passScrollItemData);
}

// A premium reward of a single item, on a track still closed, leads straight to the offer that opens it.
void UIPassRewardItem::OnTipsClick() {
    if (!passScrollItemData || !passScrollItemData->GamePassCfg) return;
    // A second tap on the same icon closes its bubble instead of opening it again.
    if (isTipsShowing) return CloseTips(false);
    if (IsTrackOpen() || Items().size() > 1) return ShowTips();
    CloseOpenTips();
    Pages().PushView(UIConfig::UIPassShopPage2);
}

void UIPassRewardItem::ShowTips() {
    // The entry is emptied before the other cell closes, and that cell shrinks its bubble while
    // this one grows. When the entry is this cell itself, nothing is closed.
    if (const Ref<UIPassRewardItem> other = std::exchange(TipsQueue(), nullptr); other && other != this) {
        other->CloseTips(false);
    }
    TipsQueue() = this;
    isTipsShowing = true;

    // Closing hides every part of the bubble; the parts other than its two contents, such as the tail, come back.
    const Ref<Node> textContent = Tips->Find("TextContent"), itemContent = Tips->Find("ItemContent");
    for (const Ref<Node>& part : Tips->Children()) part->SetActive(part != textContent && part != itemContent);
    const PassProgress* progress = Progress();
    const bool claimed = IsN ? progress->IsNGetReward : progress->IsHGetReward;
    const Ref<Label> text = textContent->Find("text")->Get<Label>();
    if (claimed) {
        text->SetText(Localised(kClaimedText));
        textContent->SetActive(true);
    } else if (Items().size() > 1) {
        itemContent->SetActive(true);
        // The cells of the last opening are removed first, or they would pile up beside the new
        // ones.
        for (const Ref<Node>& old : itemContent->Children()) old->Destroy();
        // Item and amount are paired by position, so both lists of the row need the same length:
        // items {5, 8} with amounts {10, 2} give ten of 5 and two of 8.
        for (size_t i = 0; i < Items().size(); ++i) {
            const Ref<Node> cell = Instantiate(itemTemplate, itemContent);
            cell->SetActive(true);
            cell->Get<UIShopItem>()->SetData({ConfigData::game_itemprop->GetById(Items()[i]), Amounts()[i]},
                                             kBubbleItemSize);
        }
    } else if (Items().size() == 1) {
        const bool firstTheme = PassController::instance().PassTheme() == kFirstTheme;
        text->SetText(Localised(firstTheme ? kFirstThemeText : kOtherThemeText));
        textContent->SetActive(true);
    }
    Tips->SetLocalScale(0);
    Tips->SetActive(true);
    Canvas::LayOut(*Tips);
    tipsTween.Kill();
    tipsTween = Tweens::Scale(Tips, 1, kBubbleSeconds).SetEase(Ease::OutBack);
}

// The shared entry is given up at once, even when the bubble still shrinks. isTipsShowing stays
// true until the shrinking ends, so a tap in between starts the closing again rather than opening
// the bubble.
void UIPassRewardItem::CloseTips(bool isNow) {
    if (TipsQueue() == this) TipsQueue() = nullptr;
    tipsTween.Kill();
    const auto hide = [this] {
        for (const Ref<Node>& child : Tips->Children()) child->SetActive(false);
        Tips->SetActive(false);
        isTipsShowing = false;
    };
    if (isNow) return hide();
    tipsTween = Tweens::Scale(Tips, 0, kBubbleSeconds).SetEase(Ease::InBack).OnComplete(hide);
}

void UIPassRewardItem::CloseOpenTips() {
    // The copy of the reference keeps hold of the cell while CloseTips empties the shared entry.
    if (const Ref<UIPassRewardItem> open = TipsQueue()) open->CloseTips(true);
}

void UIPassRewardItem::Reset() {
    if (Mask) Mask->SetActive(false);
    if (Tips) CloseTips(true);
}

void UIPassRewardItem::ShowUnlock() {
    // A cell whose padlock is not on screen skips both the animation and the refresh.
    if (!Lock || !Lock->IsActiveInHierarchy()) return;
    if (const Ref<Animator> animator = Lock->Get<Animator>()) animator->Play("anim_Unlock");
    // Redrawing at once would replace the lock's state before the animation has been seen, so it
    // waits; it also runs when the padlock has no animator.
    Tweens::DelayedCall(this, kUnlockSeconds, [this] { RefreshUIByData(); });
}
