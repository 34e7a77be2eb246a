// The result of a decided race: the player's place grows in over a dimmed page, and then the race pays it.
#include <algorithm>

#include "engine/tween/Tweens.h"
#include "events_pass/race/RaceController.h"
#include "events_pass/race/pages/UIRacePage.h"
#include "foundation/language/LanguageManager.h"
#include "platform/analytics/GameTrackEvent.h"

namespace {

// Places 4 and 5 share the last of these texts.
constexpr int kFirstText = 9307, kSecondText = 9308, kThirdText = 9309, kLowerText = 9310;
constexpr float kMaskAlpha = 0.6f, kMaskSeconds = 0.3f, kGrowSeconds = 0.5f, kHoldSeconds = 1.5f;
/// The rank panel's size while closed and once open, in units.
constexpr Vec2 kRankClosed{0, 107}, kRankOpen{440, 107};

}  // namespace

// First place alone is coloured; a number outside 1 to 3 gets the shared lower line.
std::string UIRacePage::ResultText(int place) {
    switch (place) {
        case 1: return "<color=#ffdd3b>" + Localised(kFirstText) + "</color>";
        case 2: return Localised(kSecondText);
        case 3: return Localised(kThirdText);
        default: return Localised(kLowerText);
    }
}

Task UIRacePage::PlayResult() {
    Bus().Publish(EventId_ScreenBlock);
    // The clamp keeps the place within the five badges, so exactly one of them is switched on
    // below.
    const int place = std::clamp(RaceController::instance().GetOwnRank(), 1, kPlaces);
    resultObj->SetActive(true);
    resultRankRect->SetLocalScale(0);
    // The panel grows to full scale at zero width, then widens to 440 units, and the text fades in
    // last.
    resultRankRect->SetSizeDelta(kRankClosed);
    resultText->color.a = 0;
    for (int i = 0; i < kPlaces; ++i) resultRanks[i]->SetActive(i + 1 == place);
    resultText->SetText(ResultText(place));

    resultMask->color.a = 0;
    co_await Tweens::Sequence(this)
        .Append(Tweens::Fade(resultMask, kMaskAlpha, kMaskSeconds))
        .Append(Tweens::Scale(resultRankRect, 1, kGrowSeconds).SetEase(Ease::OutBack))
        .Append(Tweens::Resize(resultRankRect, kRankOpen, kGrowSeconds))
        .Append(Tweens::Fade(resultText, 1, kGrowSeconds));
    // Switching off first makes sure that the confetti is enabled afresh for places 1 to 3; for 4
    // and 5 it stays off.
    resultConfetti->SetActive(false);
    resultConfetti->SetActive(place <= kPaidPlaces);
    co_await Seconds(kHoldSeconds);
    Bus().Publish(EventId_ScreenUnblock);

    // The callback can run long after this call, once the reward display has closed, so it is
    // wrapped to do nothing if the page has gone by then. The place reported below was read before
    // the race was closed.
    RaceController::instance().OnRaceComplete(WhileAlive([this] { resultObj->SetActive(false); }));
    GameTrackEvent::TrackEvent("Event_01_rank", {{"rank_num", place}});
}
