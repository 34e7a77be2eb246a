/*
 * Loads the cottage from a half-built save and checks how its areas and pieces are filled,
 * revealed, coloured and turned. ShowCottage has to run first in every test, since it starts the
 * game, waits for the scene to load and only then sets the house the others read. Some tests go
 * through the controller, by paying nuts, while others drive a piece, the house or the scene
 * directly. The controller and GlobalConfig are shared by the whole process, not owned by the
 * fixture.
 */
#include <cmath>

#include "engine/input/Input.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/settings/GlobalConfig.h"
#include "home/decoration/BuildHomeController.h"
#include "home/scene/BuildHomeManager.h"
#include "support/GameTest.h"

namespace {

/// The cottage, whose steps are the ground, walls, roof, porch, chimney, tree, fence and pond.
class HouseAreas : public GameTest {
protected:
    // Steps count from zero here: ground 0, walls 1, roof 2, porch 3, up to the pond at 7.
    static constexpr int kPorch = 3;

    /// The cottage built up to its roof, with 20 nuts paid into the porch.
    void ShowCottage() {
        GiveRecord("PlayerSaveData", {{"level", 40}});
        // BuildId names the last finished step, so 2 is the roof. The 20 nuts stand twice, as the
        // running amount and, as text, under the porch's key 3.
        GiveRecord("BuildHomeData",
                   {{"_buildHomeDataProesses",
                     {{{"Group", 1}, {"BuildId", 2}, {"CostMoney", 20}, {"BuildIdCostMoneyDic", {{"3", "20"}}}}}}});
        Start();
        controller.ShowHome();
        ASSERT_TRUE(driver->WaitUntil([&] { return controller.LoadFinish(); }));
        house = controller.currentHomeItem();
    }

    // Only the first piece is read and speaks for the whole step, though an area may have more, as
    // the pond does.
    float FillOf(int step) const { return house->AreaOf(step)->buildObjAndTXs.front()->CurrentFill; }

    BuildHomeController& controller = BuildHomeController::instance();
    Ref<BuildHomeItem> house;
};

TEST_F(HouseAreas, AHouseIsDrawnFromItsSave) {
    ShowCottage();
    const Ref<BuildHomeArea> porch = house->AreaOf(kPorch);
    EXPECT_TRUE(porch->IsOnShow);
    // As a float, so that 20 / cost below is a fraction and not an integer division giving 0.
    const float cost = static_cast<float>(controller.Table().GetStep(1, kPorch)->enableCost);
    ASSERT_GT(cost, 20);
    // With a cost of 80, for example, 20 / 80 puts the fill a quarter of the way from FillBegin to
    // FillEnd.
    EXPECT_FLOAT_EQ(FillOf(kPorch), porch->FillBegin + 20 / cost * (porch->FillEnd - porch->FillBegin))
        << "the next step shows its paid share at once";
    for (int step = kPorch + 1; step <= 7; ++step) EXPECT_FALSE(house->AreaOf(step)->node->IsActive()) << step;
    driver->Wait(0.6);
    for (int step = 0; step < kPorch; ++step) {
        EXPECT_TRUE(house->AreaOf(step)->node->IsActive()) << step;
        // A finished step is not left at FillEnd but pushed more than 99 beyond it, so a check for
        // completion must not expect FillEnd itself.
        EXPECT_GT(FillOf(step), house->AreaOf(step)->FillEnd + 99) << step;
    }
    const Ref<BuildHomeItem> next = controller.BuildHomeManager()->n_buildHomeItem;
    EXPECT_FALSE(next->AreaOf(1)->node->IsActive()) << "the next house waits for this one";
}

TEST_F(HouseAreas, AFillTweenStartsFromTheFillLastShown) {
    ShowCottage();
    const Ref<BuildHomeFragment> piece = house->AreaOf(kPorch)->buildObjAndTXs.front();
    piece->SetFill(1.5f);
    piece->DoFill(2.5f, 1);
    // At an even pace, 0.02 s of a one-second tween from 1.5 to 2.5 gives 1.52. A tween that began
    // at another fill would miss the narrow range below.
    driver->Wait(0.02);
    EXPECT_GT(piece->CurrentFill, 1.5f);
    EXPECT_LT(piece->CurrentFill, 1.6f);
}

TEST_F(HouseAreas, CompletingAStepRevealsTheNextAndCelebrates) {
    ShowCottage();
    std::vector<std::string> sounds;
    Bus().Register(EventId_PlayAudio, &self, [&](const Payload& clip) { sounds.push_back(clip.As<std::string>()); });
    // At 100 a single CostCoin call is enough: the 20 nuts already paid and the 25 added here
    // finish the porch.
    GlobalConfig::BuildHomePrescent = 100;
    ItemController::instance().AddItem(ItemId::Nutsert, 25);
    controller.CostCoin([](bool, bool, int, bool) {});
    const Ref<Node> sparkles = house->AreaOf(kPorch)->buildObjAndTXs.front()->Effects.front();
    driver->Wait(0.7);
    EXPECT_TRUE(house->AreaOf(kPorch + 1)->IsOnShow);
    EXPECT_THAT(sounds, testing::Contains("BuildAreaComplete"));
    EXPECT_GT(FillOf(kPorch), house->AreaOf(kPorch)->FillEnd + 99);
    EXPECT_TRUE(sparkles->IsActive());
    driver->Wait(2.2);
    EXPECT_FALSE(sparkles->IsActive());
    // The setting is static and outlives the test, so 100 would otherwise stay in force for later
    // tests in the same process.
    GlobalConfig::BuildHomePrescent = 5;
}

TEST_F(HouseAreas, DarkeningIsUndoneToEachSurfacesOwnColours) {
    ShowCottage();
    const Ref<MeshRenderer> pond = house->AreaOf(7)->buildObjAndTXs.at(1)->Renderer();
    const Ref<MeshRenderer> walls = house->AreaOf(1)->buildObjAndTXs.front()->Renderer();
    // Copied before the darkening, so the checks below compare against the untouched colour.
    const Color deep = *pond->materials.front()->deepColor;
    house->SetColorToBlack();
    // Darkening must start from the material's colour, not from the current override. With a
    // coefficient of 0.5, a second pass over the first would give 0.25 of the colour.
    house->SetColorToBlack();
    EXPECT_EQ(pond->Overrides(0).GetColor("_DeepColor"), deep * house->BlackCoefficient)
        << "water darkens from its own";
    EXPECT_EQ(walls->Overrides(0).GetColor("_Color"), walls->materials.front()->color * house->BlackCoefficient)
        << "a second darkening changes nothing";
    house->RestoreOriginalColors();
    EXPECT_EQ(pond->Overrides(0).GetColor("_DeepColor"), deep);
    EXPECT_EQ(walls->Overrides(0).GetColor("_Color"), walls->materials.front()->color);
}

TEST_F(HouseAreas, APieceIsFilledByItsOwnShareAndKeepsAFillAsItsEnds) {
    ShowCottage();
    const Ref<BuildHomeFragment> piece = house->AreaOf(kPorch)->buildObjAndTXs.front();
    piece->FillBegin = 2;
    piece->FillEnd = 6;
    // 2 + 0.25 * (6 - 2) = 3.
    piece->SetProgress(0.25f);
    EXPECT_FLOAT_EQ(piece->CurrentFill, 3);
    piece->SetProgress(7);
    EXPECT_FLOAT_EQ(piece->CurrentFill, 6) << "no further than its end";
    piece->SetFill(4);
    // The ends are taken from the fill of the moment, so SetFill has to come before each of these
    // calls.
    piece->SetFillBegin();
    EXPECT_FLOAT_EQ(piece->FillBegin, 4);
    piece->SetFill(5);
    piece->SetFillEnd();
    EXPECT_FLOAT_EQ(piece->FillEnd, 5);
    piece->SetDissolveDirection(static_cast<int>(DissolveDirection::X));
    EXPECT_FLOAT_EQ(piece->GetOffset(), piece->node->Position().x);
}

TEST_F(HouseAreas, ADragTurnsTheShownHouseOnlyAFewDegrees) {
    ShowCottage();
    const Ref<BuildHomeManager> scene = controller.BuildHomeManager();
    scene->StopOrBeginRoate();
    // Brings the angle into the range from -180 to 180, so that a turn read as 350 degrees counts
    // as -10.
    const auto turn = [&] { return std::remainder(scene->Current->LocalEuler().y, 360.0f); };
    scene->Current->SetLocalEuler(Vec3(0));
    scene->RotateWithClamp(15);
    EXPECT_NEAR(turn(), 15, 0.01f);
    // 15 + 15 would be 30 but is held at 20. The other way, 20 - 90 stops at -10, so the limits
    // are not symmetrical.
    scene->RotateWithClamp(15);
    EXPECT_NEAR(turn(), 20, 0.01f);
    scene->RotateWithClamp(-90);
    EXPECT_NEAR(turn(), -10, 0.01f);

    // Back to zero first: at the -10 limit the check after the drag would pass without any
    // turning.
    scene->Current->SetLocalEuler(Vec3(0));
    Input::Press(1, {300, 700});
    driver->Wait(0.05);
    Input::Move(1, {330, 700});
    // Game time passes after the press and again after the move, so the handler has a change of
    // position to work with.
    driver->Wait(1.0 / 60);
    scene->HandleMobileRotationAndScale();
    EXPECT_LT(turn(), -0.1f) << "a drag to the right turns the house the other way";
    GlobalConfig::IsRotate = false;
    const float before = turn();
    scene->HandleEditorRotation();
    EXPECT_EQ(turn(), before) << "not with turning switched off";
    // Lifts the finger that was held down through both handlers, so that no touch is left pressed.
    Input::Release(1, {330, 700});
}

}  // namespace
