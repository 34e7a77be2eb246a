#include "foundation/settings/GlobalConfig.h"
#include "gameplay/progress/LevelController.h"
#include "ingame/result/UIGameWinPage3.h"
#include "ingame/result/WinRules.h"
#include "shop/ShopController.h"
#include "ui/pages/UIManager.h"

namespace {

/// I[2]: the leaves between two no-ads offers; I[3]: the level up to which nothing is offered or shown.
constexpr size_t kOfferEvery = 2, kQuietUpTo = 3;
constexpr int kDefaultOfferEvery = 1;
/// An offer page that has not shown by then never will, and is not waited for.
constexpr float kOfferShowsWithinSeconds = 5;

Task OfferNoAds() {
    Pages().PushView(UIConfig::UINoAdPanel);
    if (!co_await Until([] { return Pages().IsShowView(UIConfig::UINoAdPanel); }, kOfferShowsWithinSeconds)) {
        co_return;
    }
    co_await Until([] { return !Pages().IsShowView(UIConfig::UINoAdPanel); });
}

}  // namespace

void UIGameWinPage3::ShowInterAD() { WinRules::ShowInterAD(LevelController::instance().LevelId() - 1); }

Task UIGameWinPage3::CheckInterAD(Action cb) {
    const std::vector<int>& rule = GlobalConfig::InterInfo();
    if (ShopController::instance().IsNotAD() || rule.size() <= kQuietUpTo ||
        LevelController::instance().LevelId() <= rule[kQuietUpTo]) {
        co_return cb();
    }
    bool offer = std::exchange(interstitialShowFirst, false);
    if (!offer) {
        const int limit = rule.size() > kOfferEvery ? rule[kOfferEvery] : kDefaultOfferEvery;
        offer = ++interstitialShowCount > limit;
        if (offer) interstitialShowCount = 0;
    }
    if (offer) co_await OfferNoAds();
    ShowInterAD();
    cb();
}
