/*
 * Plays real levels in a started game and checks the rules for screws, boxes, the spare bar,
 * plates, blocks and touch. A test loads a level by console command, then moves screws either
 * through LevelManager directly or by simulated input, and lets the driver run frames until the
 * pieces have reacted. Much of the state is shared through LevelManager::instance, LevelGlobal and
 * the configuration tables, so saved records go in before Start, and table changes come after it
 * but before the level that reads them.
 */
#include "engine/animation/Particles.h"
#include "engine/input/Input.h"
#include "foundation/core/Extensions.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PrizeRecords.h"
#include "foundation/settings/GlobalConfig.h"
#include "foundation/tables/ConfigData.h"
#include "gameplay/level/loading/LevelStage.h"
#include "gameplay/level/physics/CubeObj.h"
#include "gameplay/level/physics/ItemObj.h"
#include "gameplay/progress/LevelEnums.h"
#include "gameplay/startup/GameManager.h"
#include "support/GameTest.h"

namespace {

/// The first level with ice, switch and star screws together.
constexpr int kRobotDog = 25;
constexpr int kCat = 11;

/// A level loaded straight through the level manager, with helpers to move screws without touching the screen.
class LevelRules : public GameTest {
protected:
    // Start has to come first, for the console and the level manager belong to the running game.
    // The cell count is set before the level command, so that the bar is built with it: Load(2, 1)
    // gives a bar with a single cell.
    LevelManager& Load(int level, int spareCells = 5) {
        Start();
        GlobalConfig::DefaultSpareSlotNum = spareCells;
        Do("level " + std::to_string(level));
        return *LevelManager::instance;
    }

    // Gathers the screws not yet picked, which are those still in state None. Passing colour None
    // takes every colour, and empty entries in the list are skipped.
    static std::vector<Ref<NailObj>> OnModel(MatchColorType colour = MatchColorType::None) {
        std::vector<Ref<NailObj>> found;
        for (const Ref<NailObj>& nail : LevelStage::AllNails()) {
            if (nail && nail->State() == NailObjState::None &&
                (colour == MatchColorType::None || nail->ColorType == colour)) {
                found.push_back(nail);
            }
        }
        return found;
    }

    // Selects a screw and lets it finish its flight, waiting five seconds at most. Tests that need
    // two screws in the air together call SelectNail themselves instead.
    void Place(const Ref<NailObj>& nail) {
        LevelManager::instance->SelectNail(nail, false, false);
        driver->WaitUntil([] { return !LevelManager::IsNailMoving(); }, 5);
    }

    /// The errors that a won level leaves while the win page is yet to be made.
    void ForgetTheMissingWinPage() {
        // Each error has to name the win page, so any other error still fails the test.
        for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::HasSubstr("UIGameWinPage3"));
    }

    int revives = 0;
};

TEST_F(LevelRules, ALevelLoadsAndIsWonByPulls) {
    Start();
    Json level = Do("level 1");
    // Nine screws fill three boxes of three, which is why the two totals below are 9 and 3.
    ASSERT_EQ(level["screws"].size(), 9u);
    EXPECT_EQ(LevelGlobal::MaxNailNum, 9);
    EXPECT_EQ(LevelGlobal::MaxMatchObjNum, 3);
    EXPECT_EQ(level["boxes"][2], 0) << "the third and fourth slots start locked";
    const auto red = std::ranges::count_if(level["screws"], [](const Json& screw) { return screw["colour"] == 1; });
    EXPECT_EQ(red, 6) << "each plate takes the colours of its row";
    // The state is read again after each pull and its first remaining screw is pulled next. Nine
    // pulls, numbered 0 to 8, empty the list; a pull that left its screw behind would lead to a
    // tenth round and fail the check inside.
    for (int pulls = 0; !level["screws"].empty(); ++pulls) {
        ASSERT_LT(pulls, 9);
        level = Do(fmt::format("pull {}", level["screws"][0]["id"].get<int>()));
    }
    ASSERT_TRUE(driver->WaitUntil([] { return LevelManager::instance->isComplete; }, 5));
    EXPECT_EQ(LevelGlobal::CurrentMatchObjNum, 3);
    EXPECT_EQ(LevelGlobal::CurrentNailNum, 9);
    // A won level leaves no box standing, neither in the two open slots nor in the locked ones.
    EXPECT_EQ(Do("level")["boxes"], Json::array({0, 0, 0, 0}));
    ForgetTheMissingWinPage();
}

TEST_F(LevelRules, AFullBarIsDeclaredOnlyOnceAllIsAtRest) {
    LevelManager& level = Load(2, 1);
    Bus().Register(EventId_Game_LevelRevive, &self, [this] { ++revives; });
    const MatchColorType boxed = level.matchObjs[0]->ColorType();
    // Looks for a level colour that none of the standing boxes has. Locked slots hold no box,
    // hence the test for null before the colour is read.
    const auto missing = std::ranges::find_if(LevelGlobal::MatchColorTypeList, [&](MatchColorType colour) {
        return std::ranges::none_of(level.matchObjs,
                                    [&](const auto& box) { return box && box->ColorType() == colour; });
    });
    ASSERT_NE(missing, LevelGlobal::MatchColorTypeList.end()) << "three colours and two boxes";
    // The colour that has no box comes next.
    LevelManager::levelCfg->isUseweight = 0;
    // Removes every entry of the colour and puts a single one back at the front. For colour 5 a
    // queue of 2, 5, 3, 5 becomes 5, 2, 3, so the next box drawn in order is a 5.
    std::erase(level.matchColorTypeList, *missing);
    level.matchColorTypeList.insert(level.matchColorTypeList.begin(), *missing);

    // The third screw of a box and, while it flies, one that fits nowhere but the bar's only cell.
    const std::vector<Ref<NailObj>> ofBox = OnModel(boxed);
    Place(ofBox[0]);
    Place(ofBox[1]);
    // These two are selected without a wait between them, so the box is still being completed when
    // the stray screw claims the cell.
    level.SelectNail(ofBox[2], false, false);
    level.SelectNail(OnModel(*missing)[0], false, false);
    // The cell counts as taken from the moment of selection, before the screw has landed. A loss
    // judged on this alone would come too early.
    EXPECT_TRUE(level.spareObj->IsFull());
    driver->Wait(3);
    EXPECT_FALSE(level.isComplete) << "the box of its colour came in and took it";
    EXPECT_FALSE(level.spareObj->IsFull());
    EXPECT_EQ(revives, 0);

    // With the bar full and nothing to come for it, the loss follows.
    const std::vector<Ref<NailObj>> left = OnModel();
    // Any screw that no standing box would accept has to go to the bar.
    const auto stray = std::ranges::find_if(left, [&](const Ref<NailObj>& nail) { return !level.HasBoxFor(*nail); });
    ASSERT_NE(stray, left.end());
    Place(*stray);
    driver->Wait(2);
    // isComplete marks the end of a level whether it was won or lost; the revive event is what
    // tells this as a loss.
    EXPECT_TRUE(level.isComplete);
    EXPECT_EQ(revives, 1);

    // A paid revive opens the third slot and frees the cell, whatever the new box's colour.
    Bus().Register(EventId_Game_ReviveSetMatchObjUnlock, &self,
                   [](const Payload& slot) { Bus().Publish(EventId_Game_SetMatchObjUnlock, slot); });
    // The handler above must be registered first: it passes the requested slot straight on as the
    // unlock event, and the third slot is expected to hold a box two seconds later.
    Bus().Publish(EventId_Game_LevelRevived, ReviveType::UnlockMatchObj);
    driver->Wait(2);
    EXPECT_FALSE(level.isComplete);
    EXPECT_TRUE(level.matchObjs[2]);
    EXPECT_FALSE(level.spareObj->IsFull());
}

TEST_F(LevelRules, APaidReviveFreesACellWhenTheNewBoxHasTheColourButNotTheShape) {
    LevelManager& level = Load(kRobotDog, 1);
    const Ref<NailObj> star = level.levelObj->Get<ItemObj>("Face")->nailObjList.at(0);
    // The star takes a colour that has no box yet, whose next box will have round slots only.
    const auto unboxed = std::ranges::find_if(LevelGlobal::MatchColorTypeList, [&](MatchColorType colour) {
        return std::ranges::none_of(level.matchObjs,
                                    [&](const auto& box) { return box && box->ColorType() == colour; });
    });
    ASSERT_NE(unboxed, LevelGlobal::MatchColorTypeList.end());
    star->ColorType = *unboxed;
    // With a single colour left in the queue, the box that comes with the revive can have no
    // other.
    level.matchColorTypeList = {*unboxed};
    // Three common slots give the coming box the right colour and the wrong shape for a star, so a
    // check on colour alone would wrongly leave the star in its cell.
    GlobalConfig::matchSlotDic[*unboxed] = std::vector(3, MatchShapeType::Common);
    star->ForceValied();
    Place(star);
    // Confirms the set-up: had any box taken the star, the level would not be lost below and the
    // revive would prove nothing.
    ASSERT_EQ(star->State(), NailObjState::InSpare);
    driver->Wait(2);
    ASSERT_TRUE(level.isComplete) << "the one cell is full";

    Bus().Register(EventId_Game_ReviveSetMatchObjUnlock, &self,
                   [](const Payload& slot) { Bus().Publish(EventId_Game_SetMatchObjUnlock, slot); });
    Bus().Publish(EventId_Game_LevelRevived, ReviveType::UnlockMatchObj);
    driver->Wait(2);
    ASSERT_TRUE(level.matchObjs[2]);
    EXPECT_EQ(level.matchObjs[2]->ColorType(), *unboxed);
    EXPECT_FALSE(level.spareObj->IsFull()) << "the star moved on, for the new box has no star slot";
    EXPECT_FALSE(level.isComplete);
}

TEST_F(LevelRules, APlateHangsOnItsLastScrewThroughTurnsAndZoomsAndFallsWhenFreed) {
    LevelManager& level = Load(1);
    const Ref<ItemObj> stripe = level.levelObj->Get<ItemObj>("Stripe");
    // A placed screw drops out of the plate's list and the next one moves up to index 0, so the
    // same line twice takes two different screws. One of the three is left as the pin.
    Place(stripe->nailObjList[0]);
    Place(stripe->nailObjList[0]);
    ASSERT_EQ(stripe->State(), ItemObjState::Connect);
    const Ref<NailObj> pin = stripe->nailObjList[0];
    const float restingY = stripe->node->Position().y;

    float farthest = 0;
    for (int frame = 0; frame < 240; ++frame) {
        // Turns of 1.5 degrees over 240 frames add up to one full turn about a slanted axis, so
        // the plate is carried through upright, sideways and upside-down positions.
        level.model->SetLocalRotation(AngleAxis(1.5f, glm::normalize(Vec3(1, 2, 0))) * level.model->LocalRotation());
        // Forty steps of 0.01 are followed by forty of -0.01, three times over, so the zoom ends
        // where it began.
        level.FullModelScale(frame % 80 < 40 ? 0.01f : -0.01f);
        driver->Frame();
        // Compares the hinge's anchor, carried into the world by the plate, with the place of the
        // pin. The largest gap of all frames is kept, since a plate that slips and comes back
        // would look right at the end.
        farthest =
            std::max(farthest, glm::distance(stripe->node->ToWorld(stripe->hingeJoint->anchor), pin->node->Position()));
    }
    EXPECT_LT(farthest, 0.02f);
    std::printf("farthest from the pin: %f\n", farthest);

    // The model is set upright again so that the plate's height can be compared with the one
    // measured before the turning.
    level.model->SetLocalRotation(kNoRotation);
    driver->Wait(2);
    EXPECT_LT(stripe->node->Position().y, restingY - 0.5f) << "it swung down";

    Place(pin);
    EXPECT_EQ(stripe->State(), ItemObjState::Break);
    driver->Wait(2);
    // A fallen plate may have been switched off by now, and its height then says nothing, so
    // either sign will do.
    EXPECT_TRUE(!stripe->node->IsActive() || stripe->node->Position().y < restingY - 3);
}

TEST_F(LevelRules, ByTapsDragsAndTheWheelAPlateHangsOnItsLastScrewWhileTheModelMovesThenFalls) {
    LevelManager& level = Load(2);
    const Ref<ItemObj> door = level.levelObj->Get<ItemObj>("Door");
    const std::vector<Ref<NailObj>> nails = LevelStage::AllNails();
    // Gives the number that the pull command knows a screw by, counted from one. The list is a
    // copy made before any pull, so the pin keeps its number after the other screw has left.
    const auto number = [&](const Ref<NailObj>& nail) { return std::ranges::find(nails, nail) - nails.begin() + 1; };
    ASSERT_EQ(door->nailObjList.size(), 2u);
    const Vec3 fixed = door->node->LocalPosition();
    Do(fmt::format("pull {}", number(door->nailObjList[0])));
    ASSERT_EQ(door->State(), ItemObjState::Connect);
    const Ref<NailObj> pin = door->nailObjList[0];
    const auto offPin = [&] {
        return glm::distance(door->node->ToWorld(door->hingeJoint->anchor), pin->node->Position());
    };

    // Turning and zooming by hand, looked at after every frame of it.
    float farthest = 0;
    // One drag or wheel command runs through many frames before it returns, so the gap is measured
    // by a component that the engine updates in each of them.
    struct Watch : Component {
        Action eachFrame;
        void OnUpdate() override { eachFrame(); }
    };
    const Ref<Node> watching = Node::Create("Watch");
    // The action refers to local variables of this test, so the node has to be destroyed before
    // they go out of scope.
    watching->Add<Watch>()->eachFrame = [&] { farthest = std::max(farthest, offPin()); };
    const Quat before = level.model->LocalRotation();
    Do("drag 200 600 550 640");
    Do("drag 550 500 250 700");
    // The dot product of two rotations is the cosine of half the angle between them, so 0.99
    // stands for a turn of about 16 degrees. The absolute value is needed because a quaternion and
    // its negative are the same rotation.
    EXPECT_LT(std::abs(glm::dot(before, level.model->LocalRotation())), 0.99f) << "the drags turned the model";
    const float scale = level.levelObj->LocalScale().x;
    Do("wheel 3");
    EXPECT_GT(level.levelObj->LocalScale().x, scale) << "the wheel zoomed in";
    Do("wheel -3");
    Do("wait 1");
    watching->Destroy();
    EXPECT_LT(farthest, 0.05f) << "the plate stays on its screw";
    // Measured in the parent's space, so that turning the whole model does not pass for a swing of
    // the plate.
    EXPECT_GT(glm::distance(door->node->LocalPosition(), fixed), 0.3f) << "it swung about it";
    EXPECT_EQ(door->State(), ItemObjState::Connect);

    Do(fmt::format("pull {}", number(pin)));
    EXPECT_EQ(door->State(), ItemObjState::Break);
    const float restingY = door->node->Position().y;
    driver->Wait(2);
    EXPECT_TRUE(!door->node->IsActive() || door->node->Position().y < restingY - 3) << "it fell";
}

TEST_F(LevelRules, IceThawsWithEachPullOfItsPlate) {
    LevelManager& level = Load(kRobotDog);
    const Ref<ItemObj> chest = level.levelObj->Get<ItemObj>("Chest");
    const Ref<NailObj> ice = chest->IceNail.at(0);
    EXPECT_FALSE(ice->CanSelect());
    level.SelectNail(ice, false, true);
    EXPECT_EQ(ice->State(), NailObjState::None) << "a frozen screw stays";

    std::vector<int> hitsLeft;
    // Loops over a copy, because each Place takes a screw out of the plate's own list.
    for (const Ref<NailObj>& other : std::vector(chest->nailObjList)) {
        if (other == ice) continue;
        Place(other);
        hitsLeft.push_back(ice->NailValidTimes);
    }
    // Three other screws leave the plate and each takes one hit off the ice: 2, 1, then 0, at
    // which point it can be picked. A fourth screw or a double count would change this list.
    EXPECT_THAT(hitsLeft, testing::ElementsAre(2, 1, 0));
    EXPECT_TRUE(ice->CanSelect());
    level.SelectNail(ice, false, true);
    EXPECT_NE(ice->State(), NailObjState::None);
}

TEST_F(LevelRules, SwitchesToggleWithEveryPullElsewhere) {
    LevelManager& level = Load(kRobotDog);
    const Ref<NailObj> toggle = level.levelObj->Get<ItemObj>("Nose")->SwitchNails.at(0);
    const Ref<NailObj> other = level.levelObj->Get<ItemObj>("LegFront")->nailObjList.at(0);
    // The test does not rely on how the switch starts; it notes the state and expects the opposite
    // after one pull on another plate.
    const bool open = toggle->CanSelect();
    level.SelectNail(other, false, true);
    EXPECT_NE(toggle->CanSelect(), open);
    EXPECT_EQ(toggle->switchState, open ? SwitchState::Close : SwitchState::Open);
    // The refusal can be tested only if the switch ended up shut, which is the case when it
    // started open.
    if (!toggle->CanSelect()) {
        level.SelectNail(toggle, false, true);
        EXPECT_EQ(toggle->State(), NailObjState::None) << "a shut switch stays";
    }
}

TEST_F(LevelRules, StarsTakeOnlyStarSlots) {
    LevelManager& level = Load(kRobotDog);
    const std::vector<Ref<NailObj>> stars = level.levelObj->Get<ItemObj>("Face")->nailObjList;
    const Ref<NailObj> common = level.levelObj->Get<ItemObj>("LegFront")->nailObjList.at(0);
    // This box is made from the template and is not one of the level's own, so nothing but the
    // test fills its slots.
    const Ref<MatchObj> box = level.matchObjTemplate->Instantiate(level.cacheParent)->Get<MatchObj>();
    box->Init(MatchColorType::xx3, {{MatchShapeType::Common}, {MatchShapeType::Star}, {MatchShapeType::Common}});
    // One colour for all three screws leaves the shape as the only thing that can decide.
    for (const Ref<NailObj>& nail : {stars[0], stars[1], common}) nail->ColorType = MatchColorType::xx3;

    MatchResult result;
    EXPECT_TRUE(box->AddNail(stars[0], result));
    EXPECT_EQ(result.TargetTran, box->slotTrans[1]);
    // Refused although both common slots are still free: a star does not fall back to another
    // shape.
    EXPECT_FALSE(box->AddNail(stars[1], result)) << "its only star slot is taken";
    EXPECT_FALSE(box->IsMatch(MatchColorType::xx3, MatchShapeType::Star));
    EXPECT_TRUE(box->AddNail(common, result));
    // The common screw gets the first free slot of its own shape, index 0, and not the one after
    // the star.
    EXPECT_EQ(result.TargetTran, box->slotTrans[0]);
}

TEST_F(LevelRules, ADragTurnsTheModelAboutHalfRoundAndAPinchZoomsItWithinBounds) {
    LevelManager& level = Load(2);
    const Vec3 before = level.model->Forward();
    Do("drag 40 300 710 300");
    // Rounding can push the dot product just past 1, for which acos gives no number, hence the
    // clamp. The angle lies between 0 and 180, so in effect the drag must turn the model by at
    // least 135 degrees.
    const float turned = glm::degrees(std::acos(std::clamp(glm::dot(before, level.model->Forward()), -1.0f, 1.0f)));
    EXPECT_NEAR(turned, 180, 45);

    const float scale = level.modelScale;
    // Far more than the zoom allows, so what is measured is the upper bound. A model scale of 0.5
    // would stop at 0.6, and at 0.4 on the way down.
    Do("wheel 30");
    driver->Wait(2);
    EXPECT_FLOAT_EQ(level.levelObj->LocalScale().x, scale * 1.2f);
    // Twice the steps of the way up, enough to come back and run into the lower bound.
    Do("wheel -60");
    driver->Wait(3);
    EXPECT_FLOAT_EQ(level.levelObj->LocalScale().x, scale * 0.8f);
}

TEST_F(LevelRules, OnlyLevelsAfterTheFirstTurnByThemselvesWhenLeftAlone) {
    for (const int number : {1, 2}) {
        // The game is started once, and the second round loads its level into the same running
        // game.
        if (number == 1) Start();
        Do(fmt::format("level {}", number));
        const Quat before = LevelManager::instance->model->Rotation();
        driver->Wait(4);
        // A dot product of 0.9999 is a turn of about 1.6 degrees, so tiny rounding differences do
        // not count as turning.
        const bool turned = glm::dot(before, LevelManager::instance->model->Rotation()) < 0.9999f;
        EXPECT_EQ(turned, number > 1) << "level " << number;
    }
}
}  // namespace

namespace {

TEST_F(LevelRules, APressedPlateTurnsSeeThroughUntilTheFingerLifts) {
    LevelManager& level = Load(1);
    const Ref<ItemObj> stripe = level.levelObj->Get<ItemObj>("Stripe");
    ASSERT_FALSE(stripe->tMats.empty());
    // The point is given in the plate's own space and projected to the screen, so the press lands
    // on the plate wherever the camera shows it.
    const Vec2 between = Vec2(level.mainCamera->WorldToScreen(stripe->node->ToWorld({-0.6f, 0.45f, -0.3f})));
    Do(fmt::format("press {} {}", between.x, between.y));
    EXPECT_TRUE(stripe->meshRenderer->materials[1]->transparent);
    EXPECT_TRUE(stripe->nailObjList[0]->meshRenderer2->node->IsActive()) << "its screws show their outline";
    Do("release");
    EXPECT_FALSE(stripe->meshRenderer->materials[1]->transparent);
}

}  // namespace

namespace {

TEST_F(LevelRules, TheBreakPropTakesThePlateOfATappedScrewAndSendsItsScrewsOn) {
    LevelManager& level = Load(1);
    const Ref<ItemObj> stripe = level.levelObj->Get<ItemObj>("Stripe");
    // Copied before the blow, as the plate's own list changes when its screws are sent on.
    const std::vector<Ref<NailObj>> screws = stripe->nailObjList;
    int broken = 0;
    Bus().Register(EventId_Game_UsePropBreakItem, &self, [&broken] { ++broken; });
    level.UsePropBreakItem();
    // A tap that hits nothing must leave the prop armed; it is spent by the tap on a screw below.
    Do("click 375 60");
    EXPECT_TRUE(level.isBreakItem) << "nothing there to break";
    const Vec2 head = Vec2(level.mainCamera->WorldToScreen(screws[1]->meshRenderer->node->Position()));
    Do(fmt::format("click {} {}", head.x, head.y));
    EXPECT_FALSE(level.isBreakItem);
    EXPECT_EQ(stripe->State(), ItemObjState::Break);
    // The blow bursts where it fell, in pieces of the plate's own colours.
    const Ref<Particles> shards = level.prop2Effect->Get<Particles>("Shards");
    ASSERT_TRUE(shards);
    EXPECT_GT(shards->Count(), 0u);
    // Looked at before the two-second wait, while the burst is still there to be counted.
    for (const auto& material : stripe->oMats) EXPECT_THAT(shards->colors, testing::Contains(material->color));
    driver->Wait(2);
    EXPECT_FALSE(stripe->node->IsActive()) << "it vanishes rather than falls";
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(LevelGlobal::CurrentNailNum, 3);
    for (const Ref<NailObj>& screw : screws) {
        // A screw may no longer exist after two seconds, so an empty Ref counts as sent on too.
        EXPECT_TRUE(!screw || screw->State() == NailObjState::InMatch || screw->State() == NailObjState::InHide);
    }
}

TEST_F(LevelRules, WhatBlocksAndHeadsHideIsLeftUndrawnUntilAScrewLeaves) {
    LevelManager& level = Load(1);
    const Ref<ItemObj> stripe = level.levelObj->Get<ItemObj>("Stripe");
    ASSERT_TRUE(stripe->closedMesh) << "its screws sit in the cargo box";
    EXPECT_EQ(stripe->meshRenderer->mesh, stripe->closedMesh);
    const Ref<NailObj> screw = stripe->nailObjList.front();
    // The parts run head, shank, threads, so 1 and 2 are what sits below the surface. Leaving them
    // undrawn must not change the mesh itself, which keeps all three.
    EXPECT_FALSE(screw->meshRenderer->IsPartShown(1)) << "the shank is sunk in a block";
    EXPECT_FALSE(screw->meshRenderer->IsPartShown(2)) << "and its threads with it";
    Place(screw);
    const std::shared_ptr<Mesh> open = stripe->meshRenderer->mesh;
    ASSERT_NE(open, stripe->closedMesh);
    // Cutting holes takes more triangles than a closed face, so the mesh with holes has the longer
    // index list.
    EXPECT_GT(open->parts[0].indices.size(), stripe->closedMesh->parts[0].indices.size()) << "it has holes";
    EXPECT_TRUE(screw->meshRenderer->IsPartShown(1)) << "the shank shows as the screw comes out";
    EXPECT_TRUE(screw->meshRenderer->IsPartShown(2));
    EXPECT_EQ(screw->meshRenderer->mesh->parts.size(), 3) << "head, shank and threads";

    // A plate with nothing behind it is closed too, and its shanks stick out of its back.
    Do("level 8");
    // The model is fetched again, for the plate and screw held above belong to the level before.
    for (const Ref<ItemObj>& plate : LevelManager::instance->levelObj->GetAllInChildren<ItemObj>()) {
        EXPECT_TRUE(plate->closedMesh) << plate->node->name;
        for (const Ref<NailObj>& each : plate->nailObjList) {
            EXPECT_TRUE(each->meshRenderer->IsPartShown(1));
            EXPECT_FALSE(each->meshRenderer->IsPartShown(2)) << "the plate hides the threads of a seated screw";
        }
    }
}

TEST_F(LevelRules, APlateWithAStarScrewKeepsItsHoles) {
    // The star's points leave its hole open beside them.
    Load(kCat);
    for (const Ref<ItemObj>& plate : LevelManager::instance->levelObj->GetAllInChildren<ItemObj>()) {
        const bool star = std::ranges::any_of(
            plate->nailObjs, [](const Ref<NailObj>& screw) { return screw->ShapeType == MatchShapeType::Star; });
        // Checked both ways: a plate with a star has no closed mesh, and a plate without one must
        // have it.
        EXPECT_EQ(!plate->closedMesh, star) << plate->node->name;
    }
}

TEST_F(LevelRules, APuzzleBlockFreedAtOnceIsCollectedRatherThanDropped) {
    // A picture still to complete.
    GiveRecord("PuzzleData", {{"PuzzleGroups", {{"1", {{"IsCollected", false}}}}}});
    Start();
    // Offline, the puzzle opens at the level of this row; on that level it always brings a piece.
    ConfigData::game_global->GetById(6)->d1.at(ToInt(SystemUnlockType::Puzzle)) = 2;
    LevelManager& level = *LevelManager::instance;
    Do("level 2");
    const std::vector<Ref<CubeObj>> blocks = level.levelObj->GetAllInChildren<CubeObj>();
    const auto puzzle = std::ranges::find_if(blocks, &CubeObj::IsePuzzleCube);
    ASSERT_NE(puzzle, blocks.end());
    // Its pins go before anything else has happened, whatever the piece's art is doing.
    for (const Ref<NailObj>& pin : std::vector(CubeObj::Dic.at(puzzle->Get()))) Place(pin);
    EXPECT_TRUE(LevelGlobal::IsCollectPuzzleCube);
    EXPECT_FALSE((*puzzle)->IsBreak()) << "it shrinks away instead of falling";
}

// The block's chance is drawn only on a level that could hold one, so that the one stream of chance runs the same
// for a seed whatever levels come between. A chance above a hundred cannot be drawn without an error, which shows where
// it was drawn.
TEST_F(LevelRules, ThePuzzleBlocksChanceIsDrawnOnlyWhereABlockCouldGo) {
    GiveRecord("PuzzleData", {{"PuzzleGroups", {{"1", {{"IsCollected", false}}}}}});
    Start();
    // A draw with 150 reports an error and gives no block, so errors can be counted in place of
    // draws.
    ConfigData::game_global->GetById(3)->d1.at(0) = 150;
    int& unlock = ConfigData::game_global->GetById(6)->d1.at(ToInt(SystemUnlockType::Puzzle));
    // Taking the errors also clears them, so each count covers only the level loaded since the
    // last one.
    const auto draws = [this] {
        return std::ranges::count_if(
            TakeErrors(), [](const std::string& error) { return error.find("百分比") != std::string::npos; });
    };
    unlock = 40;
    Do("level 2");
    EXPECT_EQ(draws(), 0) << "before the puzzle opens";
    unlock = 2;
    // Level 3 and not 2, because the level of the unlock itself brings its piece without a draw.
    Do("level 3");
    EXPECT_EQ(draws(), 1) << "past its unlock, with blocks and pictures to finish";
    EXPECT_FALSE(LevelGlobal::IsGeneratePuzzleCube);
    // The groups are changed by reference in the live save, so the next load already finds nothing
    // left to collect.
    for (auto& [key, group] : Saved<PuzzleData>().PuzzleGroups) group.IsCollected = true;
    Do("level 4");
    EXPECT_EQ(draws(), 0) << "with the whole collection done";
}

TEST_F(LevelRules, TheSwitchScrewsOfABrokenPlateToggleNoMore) {
    LevelManager& level = Load(kRobotDog);
    const Ref<ItemObj> nose = level.levelObj->Get<ItemObj>("Nose");
    const Ref<NailObj> toggle = nose->SwitchNails.at(0);
    level.UsePropBreakItem();
    // Any screw of the plate will do as a target, since the prop breaks the plate that the tapped
    // screw belongs to.
    const Vec2 head = Vec2(level.mainCamera->WorldToScreen(nose->nailObjList.at(0)->meshRenderer->node->Position()));
    Do(fmt::format("click {} {}", head.x, head.y));
    ASSERT_EQ(nose->State(), ItemObjState::Break);
    driver->Wait(1);
    const SwitchState placed = toggle->switchState;
    // This is a pull that flips the switches still on the model, so a toggle that had stayed on
    // the list of switches would change here.
    level.SelectNail(level.levelObj->Get<ItemObj>("LegFront")->nailObjList.at(0), false, true);
    EXPECT_EQ(toggle->switchState, placed) << "placed by force, it stays open wherever it went";
}

}  // namespace

namespace {

struct TapCase {
    std::string name;
    double heldSeconds;
    float slide;  ///< screen units between press and release
    bool pulls;
};

void PrintTo(const TapCase& tap, std::ostream* out) { *out << tap.name; }

class Taps : public LevelRules, public testing::WithParamInterface<TapCase> {};

TEST_P(Taps, OnlyAQuickStillTouchPullsAScrew) {
    LevelManager& level = Load(1);
    const Ref<NailObj> screw = level.levelObj->Get<ItemObj>("WheelRear")->nailObjList.at(0);
    const Vec2 head = Vec2(level.mainCamera->WorldToScreen(screw->meshRenderer->node->Position()));
    // The touch is fed in by hand so that the time between press and release is under the test's
    // control. DeliverInput hands over the press before the clock moves on.
    Input::Press(1, head);
    driver->DeliverInput();
    driver->Wait(GetParam().heldSeconds);
    Input::Release(1, head + Vec2(GetParam().slide, 0));
    driver->DeliverInput();
    driver->Frame();
    // A picked screw leaves state None at once, so one frame is enough and its flight need not be
    // awaited.
    EXPECT_EQ(screw->State() != NailObjState::None, GetParam().pulls);
}

// Each failing case breaks a single limit. The time limit lies between 0.15 and 0.25 seconds, and
// the slide limit between 4 and 5 units.
INSTANTIATE_TEST_SUITE_P(LevelRules, Taps,
                         testing::Values(TapCase{"Quick", 0.15, 0, true}, TapCase{"Held", 0.25, 0, false},
                                         TapCase{"SlidFourUnits", 0.1, 4, true},
                                         TapCase{"SlidFiveUnits", 0.1, 5, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace

namespace {

TEST_F(LevelRules, AnOpenedCellKeepsEveryScrewInItsCellAndTheBarStopsAtItsLargest) {
    LevelManager& level = Load(2);
    SpareObj& spare = *level.spareObj;
    const std::vector<Ref<NailObj>> left = OnModel();
    const auto stray = std::ranges::find_if(left, [&](const Ref<NailObj>& nail) { return !level.HasBoxFor(*nail); });
    ASSERT_NE(stray, left.end());
    // One screw sits in the bar before it grows, so that the test can tell whether cells are
    // renumbered.
    Place(*stray);
    const float trayBefore = spare.tray->LocalScale().x;

    level.UsePropAddSpareSlot();
    driver->Wait(1);
    EXPECT_EQ(spare.CurSlotNum(), 6);
    EXPECT_EQ(spare.NailObjs().front(), *stray);
    // With six cells the first lies at -2.5 * 1.25 = -3.125, where with five it was at -2.5. The
    // cell moves and its screw keeps index 0.
    EXPECT_FLOAT_EQ(spare.slotTrans[0]->LocalPosition().x, -3.125f);
    EXPECT_TRUE(spare.slotTrans[5]->IsActive());
    EXPECT_GT(spare.tray->LocalScale().x, trayBefore);
    driver->Screen().Capture().Save(BuildFolder() / "spare-six.png");

    level.UsePropAddSpareSlot();
    level.UsePropAddSpareSlot();
    // Using the prop again and again must end at the largest size and not go past it.
    EXPECT_EQ(spare.CurSlotNum(), spare.MaxSlotNum());
    EXPECT_TRUE(level.IsSpareObjMaxSlot());
}

}  // namespace

namespace {

TEST_F(LevelRules, TurningTheModelSwirlsFallingPiecesAndLeavesHeldOnesBe) {
    LevelManager& level = Load(1);
    const Ref<ItemObj> wheel = level.levelObj->Get<ItemObj>("WheelRear");
    const Ref<ItemObj> held = level.levelObj->Get<ItemObj>("Stripe");
    level.isPause = true;  // so that the test alone says how the model turns
    Place(wheel->nailObjList.at(0));
    ASSERT_EQ(wheel->State(), ItemObjState::Break);
    const Vec3 wheelFrom = wheel->node->Position(), heldFrom = held->node->Position();
    for (int frame = 0; frame < 30; ++frame) {
        // Both values are set anew before each frame, so that all thirty count as frames in which
        // the model turns.
        ItemObj::startRotate = true;
        ItemObj::rotateDelta = 40;
        driver->Frame();
    }
    // The factor of zero takes out the height, so that falling straight down does not count. A
    // move of (0.3, -2, 0.4) has a sideways length of 0.5.
    const Vec3 sideways = (wheel->node->Position() - wheelFrom) * Vec3(1, 0, 1);
    EXPECT_GT(glm::length(sideways), 0.3f);
    // Exact equality is meant: a plate still held by its screws must not be pushed at all.
    EXPECT_EQ(held->node->Position(), heldFrom);
}

}  // namespace
