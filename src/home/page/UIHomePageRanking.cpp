// The home page's side of the area ranking: the strip of regions under the top bar, fed from the ranking at each
// open and each new ranking, and the Local button that finds the player's region in it.
#include "events_pass/ranking/HomeRankingItem.h"
#include "events_pass/ranking/RankingController.h"
#include "foundation/assets/ResLoader.h"
#include "home/page/UIHomePage.h"

namespace {

/// Seconds that the strip takes to glide to a region.
constexpr float kGlideSeconds = 0.2f;

}  // namespace

void UIHomePage::InitRanking() {
    if (const Ref<Node> strip = node->FindByName("Scroll View")) scroller = strip->Get<HomeRankingScroller>();
    if (!scroller) return;
    RankingController& ranking = RankingController::instance();
    ranking.OnRebuild.Add(this, [this] { FeedRanking(); });
    // The old look of the region left behind goes with a fresh set of rows.
    Bus().Register(EventId_Home_ChangeArea, this, [this] { FeedRanking(); });
    ResLoader::LoadSpriteAtlasSkin(WhileAlive([this](const std::shared_ptr<SpriteAtlas>& atlas) {
        if (!atlas) return;
        SkinAtlas = atlas;
        if (scroller) scroller->Refresh();
    }));
}

void UIHomePage::FeedRanking() {
    if (!scroller) return;
    rankingItemDatas = RankingController::instance().GetHomeRankingItemDatas();
    InitScroller();
}

void UIHomePage::InitScroller() {
    if (!scroller) return;
    scroller->UpdateData(rankingItemDatas);
    const int area = RankingController::instance().GetOwnerAreaId();
    if (area == -1) {
        scroller->SetPosition(0);
    } else {
        MoveToTargetArea(area);
    }
}

void UIHomePage::MoveToTargetArea(const Payload& obj) {
    if (!scroller || !obj.Is<int>()) return;
    const auto found = std::ranges::find(rankingItemDatas, obj.As<int>(), [](const auto& row) { return row.Info.id; });
    if (found == rankingItemDatas.end()) return;
    const int index = static_cast<int>(found - rankingItemDatas.begin());
    scroller->ScrollTo(index, kGlideSeconds, Ease::Linear, HomeRankingScroller::Alignment::Middle);
}

void UIHomePage::UpdateLocalBtn() {
    if (!localBtn) return;
    const int area = RankingController::instance().GetOwnerAreaId();
    const bool inSight = area > 0 && std::ranges::any_of(HomeRankingItem::HomeRankingItemList,
                                                         [area](const auto& cell) { return cell->Id() == area; });
    localBtn->node->SetActive(!inSight);
}
