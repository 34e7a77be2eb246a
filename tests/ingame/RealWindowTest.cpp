#include <fmt/format.h>

#include "engine/canvas/Canvas.h"
#include "engine/physics/Physics.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "gameplay/level/physics/ItemObj.h"
#include "gameplay/progress/LevelController.h"
#include "gameplay/startup/LoadingScreen.h"
#include "ingame/InGameTest.h"
#include "ingame/tutorial/GuideController.h"

namespace {

/// The game in a real window on a virtual X screen, played with nothing but the mouse, as xdotool moves it.
class RealWindow : public InGameTest {
protected:
    /// Runs this test again under Xvfb; true in the run that should go on.
    static bool UnderXvfb() {
        if (std::getenv("UNFASTEN_UNDER_XVFB")) return true;
        const ShellResult inner = Shell(fmt::format(
            "UNFASTEN_UNDER_XVFB=1 SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 {}x{}x24' {} --gtest_filter=*.{}",
            kWindow.x, kWindow.y, (BuildFolder() / "bin/unfasten-tests").string(),
            testing::UnitTest::GetInstance()->current_test_info()->name()));
        EXPECT_EQ(inner.status, 0) << inner.output;
        return false;
    }

    void Open(int level, Json record = Json::object()) {
        Play(level, std::move(record));
        window = std::make_unique<Display>(Display::Mode::Window, kWindow, "Unfasten");
        Frames(0.5);
    }

    /// Frames of the game, each taking what the window has received; ten pictures a second show it well enough.
    void Frames(double seconds) {
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            window->PollEvents();
            driver->Frame();
            if (frame % kFramesPerPicture == 0) window->Present();
        }
    }
    bool Until(const std::function<bool()>& condition, double seconds = 10) {
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            if (condition()) return true;
            Frames(1.0 / 60);
        }
        return condition();
    }

    static void Mouse(const std::string& actions) { Shell("xdotool " + actions); }
    /// The X screen counts pixels from the top.
    static std::string To(Vec2 at) {
        const Vec2 pixel = Vec2(at.x, Screen::Height() - at.y) * kPixelsPerUnit;
        return fmt::format("mousemove {} {}", std::lround(pixel.x), std::lround(pixel.y));
    }
    void Click(Vec2 at) {
        Mouse(To(at) + " click 1");
        Frames(0.3);
    }
    void ClickOn(const std::string& path) { Click(Canvas::ScreenRect(*FindShown(path)).Center()); }
    void Drag(Vec2 from, Vec2 to) {
        Mouse(To(from) + " mousedown 1");
        Frames(0.1);
        for (int step = 1; step <= kDragSteps; ++step) {
            Mouse(To(glm::mix(from, to, static_cast<float>(step) / kDragSteps)));
            Frames(0.05);
        }
        Frames(0.2);
        Mouse("mouseup 1");
        Frames(0.3);
    }

    static Vec2 OnScreen(const Ref<Node>& node) { return Vec2(Level().mainCamera->WorldToScreen(node->Position())); }
    /// Where a tap would take this screw, if one would.
    static std::optional<Vec2> Reachable(const Ref<NailObj>& nail) {
        if (!nail || nail->State() != NailObjState::None || !nail->CanSelect()) return std::nullopt;
        const Vec2 at = OnScreen(nail->meshRenderer ? nail->meshRenderer->node : nail->node);
        const auto hit = Physics::Raycast(Level().mainCamera->ScreenPointToRay(at));
        if (!hit || hit->node != nail->node) return std::nullopt;
        return at;
    }
    static GuideType Running() {
        const auto& command = GuideController::instance().guideCommand;
        return command ? command->GuideType() : GuideType::None;
    }

    /// A pixel for two of the screen's units each way: the game draws at any size, and the software renderer of a
    /// machine without a graphics card takes half the time.
    static constexpr float kPixelsPerUnit = 0.5f;
    static constexpr glm::ivec2 kWindow{375, 667};
    static constexpr int kFramesPerPicture = 6, kDragSteps = 10;
    std::unique_ptr<Display> window;
};

TEST_F(RealWindow, AFreshSaveShowsTheLoadingThenLevelOneWhoseThreeStepsAreFinishedWithTheMouse) {
    if (!UnderXvfb()) return;
    // As the game's own start does: the window first, then every frame drawn into it from the first.
    driver = std::make_unique<Driver>(Options::Parse({"--save-dir", Scratch() / "save"}, Driver::kExtraOptions));
    window = std::make_unique<Display>(Display::Mode::Window, kWindow, "Unfasten");
    const auto loading = [] {
        const bool startUp = LoadingManager::instance && LoadingManager::instance->appEnterPage &&
                             LoadingManager::instance->appEnterPage->node->IsActiveInHierarchy();
        return startUp || Pages().IsShowView(UIConfig::UILoadingScenePage);
    };
    ASSERT_TRUE(Until(loading, 5)) << "the loading shows first";
    ASSERT_TRUE(Until([&] { return !loading() && Pages().IsShowView(UIConfig::UIGamePage); }, 15));
    EXPECT_EQ(LevelController::instance().LevelId(), 1);
    ASSERT_TRUE(Until([] { return Running() == GuideType::Step1; }));
    const Ref<Node> screw = Level().node->Find("Model/Level_1(Clone)/Stripe/Hole3/Screw");
    Click(OnScreen(screw));
    ASSERT_TRUE(Until([] { return Running() == GuideType::Step2; })) << "the tap took the screw";
    Frames(0.5);
    Drag({200, 480}, {560, 500});
    ASSERT_TRUE(Until([] { return Running() == GuideType::Step3; })) << "the drag turned the model";
    Mouse(To({375, 600}) + " click --repeat 3 4");
    ASSERT_TRUE(Until([] { return Running() == GuideType::None; })) << "the wheel zoomed";
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIGuidePage));
}

TEST_F(RealWindow, EachOfTheFourPropsWorksByTheMouse) {
    if (!UnderXvfb()) return;
    Open(2, {{"itemDic", {{"2", 1}, {"3", 1}, {"4", 1}}}});
    const int cells = Level().spareObj->CurSlotNum();
    ClickOn("UIGamePage/Bottom/AddHole");
    Frames(1.2);
    EXPECT_EQ(Level().spareObj->CurSlotNum(), cells + 1);
    EXPECT_EQ(Count(ItemId::AddSpareItem), 0);

    // A screw whose colour has no box goes to the bar, for the clear prop to take away.
    const std::vector<Ref<NailObj>> nails = LevelStage::AllNails();
    const auto boxed = [](const Ref<NailObj>& nail) {
        return std::ranges::any_of(Level().matchObjs,
                                   [&](const auto& box) { return box && box->ColorType() == nail->ColorType; });
    };
    const auto loose = std::ranges::find_if(nails, [&](const auto& nail) { return Reachable(nail) && !boxed(nail); });
    ASSERT_NE(loose, nails.end());
    Click(*Reachable(*loose));
    ASSERT_TRUE(Until([&] { return Level().GetSpareObjNum() == 1 && !LevelManager::IsNailMoving(); }));
    ClickOn("UIGamePage/Bottom/Clear");
    Frames(1.2);
    EXPECT_EQ(Level().GetSpareObjNum(), 0);
    EXPECT_EQ(Count(ItemId::ClearNail), 0);

    ClickOn("UIGamePage/Bottom/Break");
    ASSERT_TRUE(Level().isBreakItem);
    // A tap on a screw in pick mode breaks the plate that it holds.
    const std::vector<Ref<NailObj>> left = LevelStage::AllNails();
    const auto pin = std::ranges::find_if(left, [](const auto& nail) {
        return Reachable(nail) && nail->GetItemObj() && nail->GetItemObj()->isNailUnlock;
    });
    ASSERT_NE(pin, left.end());
    Click(*Reachable(*pin));
    ASSERT_TRUE(Until([] { return !Level().isBreakItem; })) << "the tapped plate broke";
    Frames(0.6);
    EXPECT_EQ(Count(ItemId::BreakItem), 0);

    ClickOn("UIGamePage/Top/MatchLock/Lock1");
    ASSERT_TRUE(Until([] { return Pages().IsShowView(UIConfig::UIGamePropPage); }));
    Frames(0.6);
    ClickOn("UIGamePropPage/Panel/Content/Ad/Btn");
    ASSERT_TRUE(Until([] { return Level().matchObjUnlocks[2] && Level().matchObjs[2]; })) << "a video opened the slot";
}

TEST_F(RealWindow, IceSwitchAndStarScrewsArePlayedByTheMouse) {
    if (!UnderXvfb()) return;
    // The first level that holds all three kinds, loaded in place of the first, whose win would open the home.
    Open(1);
    Do("level 25");
    // Its switch screws are new, so their story comes first.
    ASSERT_TRUE(Until([] { return Pages().IsShowView(UIConfig::UIScrewGuidePage); }));
    Frames(1);
    ClickOn("UIScrewGuidePage/Panel/SwitchScrew/SwitchScrewBtn");
    ASSERT_TRUE(Until([] { return !Pages().IsShowView(UIConfig::UIScrewGuidePage); }));
    struct Kind {
        std::vector<Ref<NailObj>> screws;
        bool intoABox = false;  ///< only a box counts, not the spare bar
        bool Pulled() const {
            return std::ranges::any_of(screws, [this](const auto& nail) {
                // A screw is gone once the box that it filled has closed.
                return !nail || nail->State() == NailObjState::InMatch ||
                       (!intoABox && nail->State() != NailObjState::None);
            });
        }
    };
    Kind ice, switches, stars{.intoABox = true};
    for (const Ref<NailObj>& nail : LevelStage::AllNails()) {
        if (nail->nailType == NailType::Ice) ice.screws.push_back(nail);
        if (nail->nailType == NailType::Switch) switches.screws.push_back(nail);
        if (nail->ShapeType == MatchShapeType::Star) stars.screws.push_back(nail);
    }
    ASSERT_FALSE(ice.screws.empty() || switches.screws.empty() || stars.screws.empty());
    const auto allPulled = [&] { return ice.Pulled() && switches.Pulled() && stars.Pulled(); };
    // Tapped without coming out since the model last turned, so that one stuck screw is not tapped for ever.
    std::set<NailObj*> refused;
    // Tap a special screw that a box takes, else any that a box takes, else any free one; turn the model when none
    // shows. A screw that another plate holds in place only bumps, as a player sees, so it is left alone.
    for (int taps = 0; taps < 300 && !allPulled() && !Pages().IsShowView(UIConfig::UIGameWinPage3); ++taps) {
        Until([] { return Level().IsAtRest(); }, 5);
        if (Pages().IsShowView(UIConfig::UIGameRevivePage)) {
            // A full bar: revive by a video, as a player would, and play on.
            Frames(1);
            ClickOn("UIGameRevivePage/Panel/Content/Ad/Btn");
            Frames(1);
            continue;
        }
        std::vector<std::pair<Ref<NailObj>, Vec2>> seen;
        for (const Ref<NailObj>& nail : LevelStage::AllNails()) {
            if (refused.contains(nail.Get()) || (nail && nail->RaySphere(false))) continue;
            if (const auto at = Reachable(nail)) seen.emplace_back(nail, *at);
        }
        if (Level().spareObj->IsFull()) {
            std::erase_if(seen, [](const auto& each) { return !Level().HasBoxFor(*each.first); });
        }
        if (seen.empty()) {
            Drag({300, 560}, {450, 560});
            refused.clear();
            continue;
        }
        const auto special = std::ranges::find_if(seen, [](const auto& each) {
            const Ref<NailObj>& nail = each.first;
            return (nail->nailType != NailType::Normal || nail->ShapeType == MatchShapeType::Star) &&
                   Level().HasBoxFor(*nail);
        });
        const auto takes = std::ranges::find_if(seen, [](const auto& each) { return Level().HasBoxFor(*each.first); });
        const auto& [nail, at] = special != seen.end() ? *special : takes != seen.end() ? *takes : seen.front();
        Click(at);
        if (nail && nail->State() == NailObjState::None) refused.insert(nail.Get());
    }
    EXPECT_TRUE(ice.Pulled()) << "an ice screw was thawed and pulled";
    EXPECT_TRUE(switches.Pulled()) << "a switch screw was pulled while open";
    EXPECT_TRUE(stars.Pulled()) << "a star screw went into a star slot";
}

}  // namespace
