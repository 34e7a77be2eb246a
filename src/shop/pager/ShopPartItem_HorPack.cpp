/*
 * Shows shop rows as horizontal pages that turn on a timer and follow swipes. SetData fills the
 * data manager, builds pages and dots, and listens for purchases; a change in the list leads back
 * to RefreshViews. AutoScroll and OnEndDrag both choose a page through SetCurrent and move there
 * with Glide. The timer is cancelled when a drag begins, and the glide that follows the drag
 * starts it again. A pack that can no longer be bought sets dropped, which keeps the timer from
 * restarting.
 */
#include "shop/pager/ShopPartItem_HorPack.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "foundation/language/LanguageManager.h"
#include "ui/reward/RewardItem.h"

REGISTER_COMPONENT(HorItemView);
REGISTER_COMPONENT(HorPackToggle);
REGISTER_COMPONENT(ShopPartItem_HorPack);

namespace {

constexpr int kInfoText = 7026;
constexpr float kStillDrag = 0.00001f;  // a drag no longer than this ends where it began

}  // namespace

void HorItemView::UpdateView(const Game_ShopCfg& cfg, int index) {
    if (const auto button = node->GetInChildren<PurchaseProp>(true)) button->SetData(&cfg, PurchaseProp::kDefaultScene);
    if (bg && index >= 0 && index < static_cast<int>(bgs.size())) bg->sprite = Sprite::Find(bgs[index]);
    if (discount) discount->SetText(cfg.Discount);
    // Name holds a text id in digits; atoi turns anything else into 0.
    if (title) title->SetText(LanguageManager::GetLanguageTxt(std::atoi(cfg.Name.c_str())));
    if (txtinfo) txtinfo->SetText(LanguageManager::GetLanguageTxt(kInfoText));
    // Existing cells are reused in order and missing ones are cloned from the first: with one cell
    // and three rewards, two clones are made. RewardAmount needs an entry for each RewardType,
    // since both are read at j.
    for (size_t j = 0; j < cfg.RewardType.size() && rewardRoot && rewardRoot->ChildCount() > 0; ++j) {
        Ref<Node> cell = rewardRoot->Child(static_cast<int>(j));
        if (!cell) cell = Instantiate(rewardRoot->Child(0), rewardRoot);
        cell->SetActive(true);
        if (const auto icon = cell->GetInChildren<Image>(true)) ShowItemIcon(icon, cfg.RewardType[j]);
        if (const auto count = cell->GetInChildren<Label>(true)) {
            count->SetText("x" + std::to_string(cfg.RewardAmount[j]));
        }
    }
}

void ShopPartItem_HorPack::SetData(const std::vector<int>& configIds, Ref<Node> frame) {
    ShopPartItem::SetData(configIds, std::move(frame));
    dataManager.InitData(cfgs);
    while (buttonRoot && buttonRoot->ChildCount() > 0 && buttonRoot->ChildCount() < PackCount()) {
        Instantiate(buttonRoot->Child(0), buttonRoot);
    }
    // InitData does not notify, so the first fill is asked for here and the callback is set
    // afterwards.
    RefreshViews();
    dataManager.OnDataChanged = WhileAlive([this] { RefreshViews(); });
    Bus().Register(Shop_BuyCharge, this, [this](const Payload& row) { Check(*row.As<ShopController::Row>()); });
    if (scrollView) {
        scrollView->AddAction(WhileAlive([this](const PointerEvent& event) { OnBeginDrag(event); }),
                              WhileAlive([this](const PointerEvent& event) { OnEndDrag(event); }));
    }
    // Packs bought before the pager was built get no event, so they are checked once here, by the
    // same path as a purchase.
    for (const Game_ShopCfg* row : cfgs) Check(*row);
}

void ShopPartItem_HorPack::ShowPack(const Ref<Node>& view, int index) const {
    const int count = PackCount();
    // The second modulo brings a negative index into range: with 3 packs, -1 gives (-1 + 3) % 3 =
    // 2.
    if (count > 0) index = (index % count + count) % count;
    if (const auto shown = view->Get<HorItemView>()) shown->UpdateView(*dataManager.items[index], index);
}

void ShopPartItem_HorPack::RefreshViews() {
    if (!Content || !clonePre) return;
    while (static_cast<int>(itemPool.size()) < PackCount()) itemPool.push_back(Instantiate(clonePre, Content));
    // The pool only grows; pages beyond the pack count are hidden and wait for reuse.
    for (int i = 0; i < static_cast<int>(itemPool.size()); ++i) {
        itemPool[i]->SetActive(i < PackCount());
        if (i < PackCount()) ShowPack(itemPool[i], i);
    }
    for (int i = 0; buttonRoot && i < buttonRoot->ChildCount(); ++i) buttonRoot->Child(i)->SetActive(i < PackCount());
}

void ShopPartItem_HorPack::Check(const Game_ShopCfg& row) {
    // Rows are matched by address, so the event must carry the table's own row, not a copy.
    if (std::ranges::count(dataManager.items, &row) == 0 || ShopController::instance().CheckCanBuy(row)) return;
    // A sold-out pack takes the whole pager with it, for good.
    dropped = true;
    // Removed while OnDataChanged is still set, so the pages are refreshed one last time.
    dataManager.RemoveData(&row);
    ParentHandle(false);
    Bus().unRegister(this);
    dataManager.OnDataChanged = nullptr;
    autoScroll.Cancel();
}

void ShopPartItem_HorPack::OnSelectionChanged(int index) {
    if (currentItem) currentItem->CheckOut();
    currentItem = nullptr;
    if (!buttonRoot || index < 0 || index >= buttonRoot->ChildCount()) return;
    currentItem = buttonRoot->Child(index)->Get<HorPackToggle>();
    if (currentItem) currentItem->CheckIn();
}

void ShopPartItem_HorPack::SetCurrent(int index) {
    if (index == _curIndex) return;
    _curIndex = index;
    OnSelectionChanged(index);
}

// Maps a page to the scroll range from 0 to 1: with 3 packs, pages 0, 1 and 2 lie at 0, 0.5 and 1.
float ShopPartItem_HorPack::PositionOf(int index) const {
    // With a single pack there is nowhere to go: it stays at the start.
    return PackCount() > 1 ? static_cast<float>(index) / static_cast<float>(PackCount() - 1) : 0;
}

// The timer runs only while the node is active, so each enabling starts it anew.
void ShopPartItem_HorPack::OnEnable() { StartAutoScroll(); }

void ShopPartItem_HorPack::StartAutoScroll() {
    autoScroll.Cancel();
    if (!dropped) autoScroll = RunWhileActive(AutoScroll());
}

Task ShopPartItem_HorPack::AutoScroll() {
    while (true) {
        co_await Seconds(scrollInterval);
        // The timer can run during a drag: a glide begun before it may end meanwhile and restart
        // the timer. The flag keeps the page from turning under the finger.
        if (PackCount() == 0 || isManualScrolling) continue;
        SetCurrent((_curIndex + 1) % PackCount());
        RunWhileActive(Glide(PositionOf(_curIndex)));
    }
}

Task ShopPartItem_HorPack::Glide(float target) {
    if (!scrollView) co_return;
    const float start = scrollView->NormalizedPosition().x;
    // Gliding from 0 to 0.5 in 0.5 seconds, the view stands at 0.25 after 0.25 seconds. The loop
    // ends without reaching the target exactly, so it is set once more below.
    for (float elapsed = 0; elapsed < scrollDuration; elapsed += Time::Delta()) {
        scrollView->SetHorizontalNormalizedPosition(start +
                                                    std::clamp(elapsed / scrollDuration, 0.f, 1.f) * (target - start));
        co_await NextFrame();
    }
    scrollView->SetHorizontalNormalizedPosition(target);
    if (isScrollingToClosestItem) {
        isScrollingToClosestItem = false;
        scrollView->SetEnabled(true);
    }
    // After a timed turn the timer is still running and is left alone; after a drag it was
    // cancelled and starts again here.
    if (!autoScroll.IsRunning()) StartAutoScroll();
}

void ShopPartItem_HorPack::OnBeginDrag(const PointerEvent&) {
    isManualScrolling = true;
    autoScroll.Cancel();
}

void ShopPartItem_HorPack::OnEndDrag(const PointerEvent& event) {
    // Press minus release, so a finger going from x 300 to 500 gives -200 and turns back. A zero
    // vector cannot be normalized, hence the still-drag test; it counts as going on. Swipes stop
    // at the first and last page, where the timer wraps round.
    Vec2 moved = event.pressPosition - event.position;
    moved = glm::length(moved) <= kStillDrag ? Vec2(0) : glm::normalize(moved);
    // A finger that moved right goes back a page; anything else goes on one.
    SetCurrent(moved.x < 0 ? std::max(_curIndex - 1, 0) : std::min(_curIndex + 1, std::max(PackCount() - 1, 0)));
    isManualScrolling = false;
    isScrollingToClosestItem = true;
    // Switched off until Glide ends, so that a new drag cannot pull against the glide.
    if (scrollView) scrollView->SetEnabled(false);
    RunWhileActive(Glide(PositionOf(_curIndex)));
}
