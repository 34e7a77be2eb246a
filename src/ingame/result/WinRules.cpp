/*
 * Decides when a finished level leads to the review page or an interstitial, and wires the next
 * and home buttons of the older win pages. Both decisions compare the finished level with
 * configured numbers and with what the player's save already records, and write the save before
 * anything is shown. Levels passed in are finished ones, hence the LevelId() - 1 at the callers.
 */
#include "ingame/result/WinRules.h"

#include "foundation/core/Logging.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/BMSConfig.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/progress/LevelController.h"
#include "platform/sdk/OrvaneSDK.h"
#include "shop/ShopController.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIManager.h"

namespace WinRules {
namespace {

constexpr int kLevelTitle = 5001;

/// Whether the interval picks this level: 0 picks only the first, 1 and -1 every one, n every |n|th.
bool OnInterval(int finishedLevel, int first, int interval) {
    const int since = finishedLevel - first;
    // With first 10 and interval 3, levels 10, 13 and 16 pass, while 11 leaves a remainder of 1.
    // The zero case is split off because a remainder by zero is undefined.
    return interval == 0 ? since == 0 : since % interval == 0;
}

}  // namespace

std::string LevelTitle(int level) { return Localised(kLevelTitle, level); }

void OfferReview(int finishedLevel) {
    FerolinLogger::LogWarning(fmt::format("当前关卡{}", finishedLevel));
    PlayerSaveData& player = Saved<PlayerSaveData>();
    const std::vector<int>& review = GlobalConfig::Review();
    if (player.autoReview != 0 || review.empty() || finishedLevel < review[0]) return;
    // Counted before the page opens, so a player who dismisses it is not asked again.
    ++player.autoReview;
    player.SaveData();
    Pages().PushView(UIConfig::UIReviewPage);
}

void ShowInterAD(int finishedLevel) {
    if (ShopController::instance().IsNotAD()) return;
    // Logged ahead of the rule, so this line alone does not mean that an ad was requested; the
    // number is the next level's.
    LogManager::Log(fmt::format("弹出插屏广告!{}", finishedLevel + 1));
    // Read straight from the remote settings, whose built-in value stands in when no answer came.
    const std::vector<int>& rule = BMSConfig::data.INTER_INFO;
    // The order matters: the size test guards both reads, and the level test keeps the interval's
    // difference from going negative.
    if (rule.size() < 2 || finishedLevel < rule[0] || !OnInterval(finishedLevel, rule[0], rule[1])) return;
    PlayerSaveData& player = Saved<PlayerSaveData>();
    if (std::ranges::count(player.interList, finishedLevel) > 0) return;
    // Recorded before the request, so finishing the same level again requests no second ad, even
    // if this one fails to show.
    player.interList.push_back(finishedLevel);
    player.SaveData();
    OrvaneSDK::instance().ShowInterstitial();
    FerolinLogger::Log("播放插屏。。。");
}

void BindNextAndHome(UIBase& page) {
    const Ref<UIBase> self(&page);
    const auto leadOn = [self](std::string event, Payload data) {
        return [self, event = std::move(event), data = std::move(data)] {
            self->Close();
            Bus().Publish(event, data);
            // The level is read at the click, not when the button is bound, so the handler stays
            // right for later levels.
            ShowInterAD(LevelController::instance().LevelId() - 1);
        };
    };
    page.Child<AButton>("Panel/Group/NextBtn")->onClick.Add(&page, leadOn(EventId_Game_LevelNext, {}));
    page.Child<AButton>("Panel/Group/BackBtn")->onClick.Add(&page, leadOn(EventId_Game_LevelExit, LevelExitType::Win));
}

}  // namespace WinRules
