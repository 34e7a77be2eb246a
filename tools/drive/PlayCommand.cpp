// The bot that plays on by itself, with taps and drags, on what a player sees: screws that show and may be tapped,
// the boxes' colours and the spare bar. It plays as a careful player does: a screw that a box takes when one shows;
// else it looks all round the model for one; only then does it put a screw into the bar.
#include "drive/Driver.h"
#include "drive/LevelSight.h"
#include "engine/core/Random.h"
#include "gameplay/level/loading/LevelStage.h"
#include "ui/pages/UIManager.h"

namespace {

using namespace LevelSight;
using Arguments = Driver::Arguments;

constexpr double kLandSeconds = 5, kStepSeconds = 0.3;
/// How long a won or lost level may take to say so.
constexpr double kVerdictSeconds = 5;
/// Taps and turns at most, so that a level that never ends still answers.
constexpr int kMostSteps = 2500;
/// Looks all round the model with nothing to tap, after which a player would call the level stuck.
constexpr int kLooks = 2;

enum class Outcome { Playing, Win, Full };

Outcome Judge() {
    // A level won with its puzzle piece shows the piece before the win page.
    if (Pages().IsShowView(UIConfig::UIGameWinPage3) || Pages().IsShowView(UIConfig::UIPuzzleResultPanel)) {
        return Outcome::Win;
    }
    if (Pages().IsShowView(UIConfig::UIGameRevivePage)) return Outcome::Full;
    return Outcome::Playing;
}

/// A screw that shows, and where to tap it.
struct Sighted {
    Ref<NailObj> nail;
    Vec2 at;
};

/// The screws that show and are not iced or shut, which a tap may take out.
std::vector<Sighted> InSight(const std::set<NailObj*>& refused) {
    std::vector<Sighted> seen;
    for (const Ref<NailObj>& nail : LevelStage::AllNails()) {
        if (!nail || nail->State() != NailObjState::None || !nail->CanSelect() || refused.contains(nail.Get()))
            continue;
        if (const std::optional<Vec2> at = WhereToTap(nail)) seen.push_back({nail, *at});
    }
    return seen;
}

/// A box of the screw's colour has room: the screw goes straight in.
bool Boxes(const Sighted& seen) { return Level().HasBoxFor(*seen.nail); }

/// When no box takes any screw that shows: one of the colour that the bar holds most of, so that the box of that colour
/// clears the most when it comes, and among equals of the colour that shows most.
const Sighted& ForTheBar(const std::vector<Sighted>& seen) {
    std::map<MatchColorType, int> inBar, shown;
    for (const Ref<NailObj>& nail : Level().spareObj->NailObjs()) {
        if (nail) ++inBar[nail->ColorType];
    }
    for (const Sighted& one : seen) ++shown[one.nail->ColorType];
    return *std::ranges::max_element(seen, {}, [&](const Sighted& one) {
        return std::pair(inBar[one.nail->ColorType], shown[one.nail->ColorType]);
    });
}

/// A page that explains a special screw stands over the level until the player has read it: tap its button, as a
/// player does. False when there is none.
bool ReadTheScrewStory(Driver& driver) {
    if (!Pages().IsShowView(UIConfig::UIScrewGuidePage)) return false;
    for (const char* button : {"FrozenScrew/FrozenScrewBtn", "SwitchScrew/SwitchScrewBtn"}) {
        const Json tapped = driver.Execute(fmt::format("tap {}/Panel/{}", UIConfig::UIScrewGuidePage, button));
        if (tapped["ok"] == true) break;
    }
    driver.Wait(kStepSeconds);
    return true;
}

/// The puzzle collection's story stands over the first level with a puzzle block: tap on through it as a player
/// does. False when it is not shown.
bool ReadThePuzzleStory(Driver& driver) {
    if (!Pages().IsShowView(UIConfig::UIPuzzleSturyPage)) return false;
    driver.Execute(fmt::format("tap {}/ContinueBtn", UIConfig::UIPuzzleSturyPage));
    driver.Wait(kStepSeconds);
    return true;
}

Json Play(Driver& driver, Arguments& arguments) {
    const bool random = arguments.Rest() == "random";
    Level();
    std::set<NailObj*> refused;  ///< tapped without coming out, since the model last turned
    int turn = 0;                ///< drags of the look round, since the last screw came out
    const auto look = [&] {
        if (turn >= kLooks * TurnsInALook()) return false;
        Turn(driver, turn++);
        refused.clear();
        return true;
    };
    for (int step = 0; step < kMostSteps; ++step) {
        driver.WaitUntil([] { return !LevelManager::IsNailMoving() && Level().IsAtRest(); }, kLandSeconds);
        driver.Wait(kStepSeconds);
        if (const Outcome outcome = Judge(); outcome != Outcome::Playing) {
            return {{"result", outcome == Outcome::Win ? "win" : "full"}};
        }
        if (!LevelManager::instance || Level().isComplete) break;
        if (ReadTheScrewStory(driver) || ReadThePuzzleStory(driver)) continue;
        const std::vector<Sighted> seen = InSight(refused);
        std::vector<Sighted> boxed;
        std::ranges::copy_if(seen, std::back_inserter(boxed), Boxes);
        std::optional<Sighted> chosen;
        if (random) {
            // With the bar full only a screw that a box takes still comes out.
            const std::vector<Sighted>& choices = Level().spareObj->IsFull() ? boxed : seen;
            if (!choices.empty())
                chosen = choices[static_cast<size_t>(Random::Range(0, static_cast<int>(choices.size())))];
        } else if (!boxed.empty()) {
            chosen = boxed.front();
        } else if (turn < TurnsInALook() && look()) {
            // A careful player looks all round the model for a screw that a box takes before using the bar.
            continue;
        } else if (!Level().spareObj->IsFull() && !seen.empty()) {
            chosen = ForTheBar(seen);
        }
        if (!chosen) {
            if (Level().spareObj->IsFull() || !look()) break;
            continue;
        }
        const Ref<NailObj> nail = chosen->nail;
        driver.Click(chosen->at);
        if (driver.WaitUntil([&] { return !nail || nail->State() != NailObjState::None; }, kStepSeconds)) {
            refused.clear();
            turn = 0;
        } else {
            refused.insert(nail.Get());
        }
    }
    driver.WaitUntil([] { return Judge() != Outcome::Playing; }, kVerdictSeconds);
    if (const Outcome outcome = Judge(); outcome != Outcome::Playing) {
        return {{"result", outcome == Outcome::Win ? "win" : "full"}};
    }
    return {{"result", "stuck"}};
}

[[maybe_unused]] const bool kDefined = Driver::Define({{"play", Play}});

}  // namespace
