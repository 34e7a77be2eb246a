/*
 * Shows the next packs of the supply chain as a row of cards, of which the first can be taken. A
 * tap only asks the controller for the pack; the controller's onPackTaken then starts
 * AfterGetAawrd, which plays the candies, the progress, the shift of the cards and the box. A
 * card's place is its sibling index, which picks its position and its row, counted from
 * `shownFirst`. InitView sets all this anew from the controller, while StopSequence ends a
 * play-out midway when the page closes or opens again.
 */
#include "events_collect/supply/UIGiftUnlimitSupplyPage.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "events_collect/supply/UnlimitSupplyController.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/Logging.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/tables/ConfigData.h"
#include "platform/analytics/GameTrackEvent.h"
#include "platform/sdk/OrvaneSDK.h"
#include "shop/purchase/ShopController.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIManager.h"
#include "ui/reward/RewardHelper.h"

REGISTER_COMPONENT(UIGiftUnlimitSupplyPage);

namespace {

constexpr float kBarWidth = 360;
constexpr int kNotFirstText = 9702;
constexpr int kFreeChest = 1, kBoxChest = 13;
constexpr const char* kScene = "UnlimitSupplyCharge";
constexpr const char* kPlacement = "Ad_Unlimitsupply";
constexpr float kUnblockSeconds = 5;
constexpr float kCardSlideSeconds = 0.3f;
constexpr float kDescFirstX = 21.7f, kDescOtherX = 3;

using Controller = UnlimitSupplyController;

}  // namespace

void UIGiftUnlimitSupplyPage::InitEvent() {
    candyIcon = Child("Panel/CandyIcon");
    candyGroup = Child("Panel/CandyAniObj");
    time = Child<CountdownLabel>("Panel/Time");
    proVal = Child<Label>("Panel/ProVal");
    bar = Child<Image>("Panel/Progress/Bar");
    cardGroup = Child("Panel/AwardObj");
    maskBlock = Child("Panel/MaskBlock");
    box = Child("Panel/Box");
    // Remembered here, while the box is at rest, because CheckBox moves it onto the blocker and
    // PutTheBoxBack needs the way home.
    boxHome = box->Parent();
    boxPlace = box->LocalPosition();
    OnClick("Panel/CloseBtn3", [this] {
        if (clicksAllowed) Close(false, PopupType::None);
    });

    const std::vector<Ref<Node>> children = cardGroup->Children();
    // One card is kept as the pattern for the rest, so the prefab must hold at least one.
    for (size_t i = 1; i < children.size(); ++i) children[i]->Destroy();
    const Ref<Node> first = children.front();
    for (int k = 0; k < Controller::kCards; ++k) {
        const Ref<Node> card = k == 0 ? first : Instantiate(first, cardGroup);
        card->SetLocalPosition(Vec3(AwardPosAry[k], 0));
        // The callback holds the card and not its place, since places change with each pack;
        // MayTake reads the place at the tap.
        card->Get<AButton>("FreeBtn")->SetClickCallback(WhileAlive([this, card] { OnFree(card); }));
        card->Get<AButton>("PayBtn")->SetClickCallback(WhileAlive([this, card] { OnBuy(card); }));
    }
    // Packs are played out one after another, whatever route their grants come by.
    Controller::instance().onPackTaken.Add(this, [this] {
        // While the page is hidden nothing is played, as InitView lays out the cards from the
        // current pack when it opens.
        if (!node->IsActiveInHierarchy()) return;
        ++packsToPlay;
        // One play-out runs at a time. A pack granted during it just raises the count, and the
        // loop in AfterGetAawrd takes it up.
        if (!sequence.IsRunning()) sequence = RunWhileActive(AfterGetAawrd());
    });
    GameTrackEvent::TrackEvent("UnlimitPack");
}

void UIGiftUnlimitSupplyPage::InitView() {
    Controller& supply = Controller::instance();
    // Stopped before the cards are laid out, or a play-out still under way would go on to shift
    // them.
    StopSequence();
    // The chain may have moved on while the page was away, and the store's prices may have come in.
    shownFirst = supply.CurSupplyId();
    // The sibling index is used because MoveCards changes the order: the node made first may by
    // now stand last.
    for (const Ref<Node>& card : cardGroup->Children()) {
        card->SetLocalScale(Vec3(1));
        card->SetLocalPosition(Vec3(AwardPosAry[card->SiblingIndex()], 0));
        FillCard(card, card->SiblingIndex());
    }
    RefreshView();
    time->StartCountdown(supply.ActEndTimeStamp(), WhileAlive([this] { Close(false, PopupType::None); }));
    GameTrackEvent::TrackEventPurchaseShow(supply.GetAllShopId(), kScene);
}

void UIGiftUnlimitSupplyPage::Close(bool ani, PopupType type) {
    StopSequence();
    UIBase::Close(ani, type);
    // The type is tested first, as the page may be opened with other data or none.
    if (Data().Is<UIVo>() && Data().As<UIVo>().OnClosed) Data().As<UIVo>().OnClosed();
}

// The state of rest, used both on opening and after the last pack has been played.
void UIGiftUnlimitSupplyPage::RefreshView() {
    AllowClicks();
    candyGroup->SetActive(false);
    maskBlock->SetActive(false);
    box->Find("BgLight")->SetActive(false);
    ShowPoints(false);
    ShowTheFirstCard();
}

void UIGiftUnlimitSupplyPage::ShowTheFirstCard() {
    for (const Ref<Node>& card : cardGroup->Children()) {
        const bool first = card->SiblingIndex() == 0;
        card->Find("Bg/Bg1")->SetActive(!first);
        card->Find("Lock")->SetActive(!first);
        Pulse(card->Find("FreeBtn"), first);
        Pulse(card->Find("PayBtn"), first);
    }
}

void UIGiftUnlimitSupplyPage::ShowPoints(bool tween) {
    const std::vector<int> points = Controller::instance().GetProgressInfo();
    proVal->SetText(fmt::format("{}/{}", points[0], points[1]));
    // Capped at the full width: 3 points of 10 give 108 of 360, and 12 of 10 still give 360.
    const float width = std::min(1.0f, static_cast<float>(points[0]) / static_cast<float>(points[1])) * kBarWidth;
    const Vec2 size(width, bar->node->Size().y);
    if (tween) {
        Tweens::Resize(bar->node, size, 1);
    } else {
        bar->node->SetSizeDelta(size);
    }
}

void UIGiftUnlimitSupplyPage::Pulse(const Ref<Node>& button, bool on) {
    // The pulse loops without end, so the old one is killed before the scale is reset; otherwise
    // repeated calls would stack pulses on one button.
    Tweens::Kill(button);
    button->SetLocalScale(Vec3(1));
    if (on) Tweens::Scale(button, 1.06f, 0.9f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void UIGiftUnlimitSupplyPage::StopSequence() {
    // The count goes to zero with the task, or the next pack taken would also replay those left
    // over.
    sequence.Cancel();
    packsToPlay = 0;
    // A stop during the box's show would leave it lifted onto the blocker, and hidden with it from then on.
    PutTheBoxBack();
}

void UIGiftUnlimitSupplyPage::PutTheBoxBack() {
    // At home there is nothing to do, so this may be called at any time, as StopSequence does.
    if (box->Parent() == boxHome) return;
    box->SetParent(boxHome);
    box->SetLocalPosition(boxPlace);
}

// A pending unblock is left to come in its time, and to say so in the log.
void UIGiftUnlimitSupplyPage::AllowClicks() { clicksAllowed = true; }

void UIGiftUnlimitSupplyPage::DelayedFunction() {
    clicksAllowed = true;
    LogManager::Log("重置可点");
}

// Guards both buttons: a tap during a play-out is dropped with a log line, and one on a later card
// brings up a hint instead.
bool UIGiftUnlimitSupplyPage::MayTake(const Ref<Node>& card) {
    // The cards of the pack before are still on their way, whatever the clock says.
    if (!clicksAllowed || sequence.IsRunning()) {
        LogManager::Log("限制点击");
        return false;
    }
    if (card->SiblingIndex() != 0) {
        Pages().PushView(UIConfig::UITipsPage2, Localised(kNotFirstText));
        return false;
    }
    return true;
}

void UIGiftUnlimitSupplyPage::OnFree(const Ref<Node>& card) {
    if (!MayTake(card)) return;
    Controller& supply = Controller::instance();
    if (supply.GetCurSuppleInfo()->UnlockType == Controller::kAdvert) {
        // The callback uses nothing of the page, so the pack is granted even if the page has
        // closed during the video.
        return OrvaneSDK::instance().ShowReward(kPlacement, [] { Controller::instance().TakeFreePack(kFreeChest); });
    }
    supply.TakeFreePack(kFreeChest);
}

void UIGiftUnlimitSupplyPage::OnBuy(const Ref<Node>& card) {
    if (!MayTake(card)) return;
    Controller::instance().BuyCurrentPack();
}

// Plays one pack per round and looks at the count again after each, so packs granted meanwhile
// follow without a second task.
Task UIGiftUnlimitSupplyPage::AfterGetAawrd() {
    while (packsToPlay > 0) {
        --packsToPlay;
        clicksAllowed = false;
        // The timer of the pack before could otherwise fall due during this one and allow clicks
        // too early.
        delayedFunction.Kill();
        // The pack's own reward page comes first; it may still be loading in the frame of the grant.
        co_await NextFrame();
        co_await Until(
            [] { return !Pages().IsLoading(UIConfig::UIRewardPage) && !Pages().IsShowView(UIConfig::UIRewardPage); });
        // Counted from the close of that page, so that it cannot fall while the cards still move.
        delayedFunction = Tweens::DelayedCall(this, kUnblockSeconds, [this] { DelayedFunction(); });
        co_await FlyCandies();
        ShowPoints(true);
        co_await MoveCards();
        co_await CheckBox();
    }
    RefreshView();
}

Task UIGiftUnlimitSupplyPage::FlyCandies() {
    candyGroup->SetActive(true);
    // The icon sits under another parent, so its position is turned into the group's own space, in
    // which LocalMove works.
    const Vec3 target = candyGroup->ToLocal(candyIcon->Position());
    float longest = 0;
    int i = 0;
    for (const Ref<Node>& candy : candyGroup->Children()) {
        const float delay = static_cast<float>(i++) * 0.1f;
        // Each candy first bursts to a point 80 to 150 lower in x and in y than the start, so that
        // they spread before they fly to the icon.
        const Vec3 burst = CandyAniPos - Vec3(Random::Range(80.0f, 150.0f), Random::Range(80.0f, 150.0f), 0);
        candy->SetLocalPosition(CandyAniPos);
        candy->SetLocalScale(Vec3(0));
        Tweens::Sequence(candy)
            .Append(Tweens::LocalMove(candy, burst, 0.5f).SetEase(Ease::InOutQuad).SetDelay(delay))
            .Join(Tweens::Scale(candy, 1, 0.5f))
            .Append(Tweens::LocalMove(candy, target, 0.5f).SetEase(Ease::InOutQuad))
            .Join(Tweens::Scale(candy, CandyAniSmallScale, 0.5f))
            .AppendCallback([candy] { candy->SetLocalScale(Vec3(0)); });
        // A candy needs its delay and two moves of 0.5 seconds. With five candies the last waits
        // 0.4, so the whole flight takes 1.4 seconds.
        longest = delay + 1;
    }
    co_await Seconds(longest);
}

Task UIGiftUnlimitSupplyPage::MoveCards() {
    co_await Seconds(0.15f);
    const Ref<Node> taken = cardGroup->Child(0);
    co_await Tweens::Scale(taken, 0, 0.05f).SetEase(Ease::InOutQuad);
    // Each slide is awaited, so the cards move up one after another, every one into the place that
    // the card before it has left.
    for (int k = 1; k < Controller::kCards; ++k) {
        const Ref<Node> card = cardGroup->Child(k);
        card->SetLocalScale(Vec3(1));
        co_await Tweens::LocalMove(card, Vec3(AwardPosAry[k - 1], 0), kCardSlideSeconds);
    }
    const Vec2 last = AwardPosAry[Controller::kCards - 1];
    // The shrunk card is reused for the new last pack: it jumps 1000 to the right of the last
    // place and slides in from there.
    taken->SetLocalPosition(Vec3(last + Vec2(1000, 0), 0));
    // Done after the slides, which find cards by index. It lowers the index of the others by one,
    // so that index and place agree again.
    taken->SetSiblingIndex(Controller::kCards - 1);
    // Moved on by one rather than read from the controller, which may be further ahead when
    // several packs were taken in a row.
    shownFirst = Controller::instance().ConvertId(shownFirst + 1);
    FillCard(taken, Controller::kCards - 1);
    LogManager::Log("更新最新的数据");
    Tweens::Scale(taken, 1, 0.15f).SetEase(Ease::InOutQuad);
    co_await Tweens::LocalMove(taken, Vec3(last, 0), 0.15f).SetEase(Ease::InOutQuad);
    // The pack that has moved up is unveiled at once, though the box may come first.
    ShowTheFirstCard();
    co_await Seconds(0.2f);
}

Task UIGiftUnlimitSupplyPage::CheckBox() {
    Controller& supply = Controller::instance();
    // Most of the work is skipped unless the controller reports a box due; the test comes once per
    // pack played.
    if (!supply.IsBoxDue()) co_return;
    maskBlock->SetActive(true);
    co_await Seconds(0.1f);
    AudioManager::instance().PlayAudio("TurntableReward");
    box->SetParent(maskBlock);
    if (const auto shake = box->Get<Animator>("Image1")) shake->Play("TurntableBox_Show");
    box->Find("BgLight")->SetActive(true);
    co_await Seconds(1);
    PutTheBoxBack();
    maskBlock->SetActive(false);
    box->Find("BgLight")->SetActive(false);
    // Emptied and paid in one go, so that a quit in between can neither lose the box nor pay it twice.
    supply.OpenBox();
    // Shared with the page's callback, which may come after this task was cancelled.
    const auto closed = std::make_shared<bool>(false);
    RewardHelper::OnRewardShowView(supply.BoxRewards(), nullptr, [closed] { *closed = true; }, kBoxChest);
    // Holds back the next pack's play-out until the player has closed the box's rewards.
    co_await Until([closed] { return *closed; });
}

// Fills a card for place k with the pack k steps after `shownFirst`. Lock and cover depend on the
// place, the rest on the row; without a row the old contents stay.
void UIGiftUnlimitSupplyPage::FillCard(const Ref<Node>& card, int k) {
    card->Find("Bg/Bg1")->SetActive(k > 0);
    card->Find("Lock")->SetActive(k > 0);
    const auto row = ConfigData::game_unlimitsupply->GetById(Controller::instance().ConvertId(shownFirst + k), true);
    if (!row) return;
    const std::vector<RewardInfo> rewards = Controller::GetRewardInfoByCfg(*row);
    const Ref<Node> layout = card->Find("RewardLayout");
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Cells from an earlier pack are reused and missing ones copied from the first, so the
        // layout needs at least one. With three cells and two rewards, the third is hidden below.
        const Ref<Node> cell = static_cast<int>(i) < layout->ChildCount() ? layout->Child(static_cast<int>(i))
                                                                          : Instantiate(layout->Child(0), layout);
        cell->SetActive(true);
        const Ref<Image> icon = cell->Get<Image>("Icon");
        ItemController::LoadItemIcon(rewards[i].id, icon->WhileAlive([icon](std::shared_ptr<Sprite> sprite) {
            icon->sprite = std::move(sprite);
        }));
        cell->Get<Label>("Count")->SetText(fmt::format("x{}", rewards[i].count));
    }
    for (int i = static_cast<int>(rewards.size()); i < layout->ChildCount(); ++i) layout->Child(i)->SetActive(false);

    const Ref<Node> free = card->Find("FreeBtn");
    // One button serves free and advertised packs; the video icon tells them apart, and the text
    // is shifted to make room for it.
    free->SetActive(row->UnlockType != Controller::kShop);
    free->Find("Desc/VideoIcon")->SetActive(row->UnlockType == Controller::kAdvert);
    const Ref<Node> desc = free->Find("Desc");
    const float descX = row->UnlockType == Controller::kFree ? 0 : (k == 0 ? kDescFirstX : kDescOtherX);
    desc->SetLocalPosition(Vec3(descX, desc->LocalPosition().y, 0));

    const Ref<Node> pay = card->Find("PayBtn");
    pay->SetActive(row->UnlockType == Controller::kShop);
    // A ShopId of 0 means no product. Without a shop row the price is empty, and the button
    // neither reacts nor pulses.
    const auto shop = row->ShopId != 0 ? ConfigData::game_shop->GetById(row->ShopId, false) : nullptr;
    pay->Get<Label>("Price")->SetText(shop ? ShopController::instance().GetFromPrice(shop->id) : "");
    pay->Get<AButton>()->interactable = static_cast<bool>(shop);
    Pulse(free, k == 0);
    Pulse(pay, k == 0 && static_cast<bool>(shop));
    card->Find("Corner")->SetActive(row->IsShowCorner == 1);
    card->Find("Discount")->SetActive(row->IsShowCorner == 1);
}
