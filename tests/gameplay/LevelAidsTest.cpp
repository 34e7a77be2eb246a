/*
 * Tests the small helpers around a level's pieces: mesh names, material colours, layers, the list
 * of screws by colour and the level's global state. Most build a node from a few lines of text
 * with Make, call one helper and read the node back. LevelGlobal is static, so its test fills the
 * state, clears it and checks that nothing stays behind.
 */
#include "engine/scene/Layers.h"
#include "foundation/settings/LevelGlobal.h"
#include "gameplay/level/loading/ColorNailDid.h"
#include "gameplay/level/loading/TemplateAids.h"
#include "gameplay/level/physics/ItemObj.h"
#include "support/EngineTest.h"

namespace {

using enum MatchColorType;

class LevelAids : public EngineTest {};

// Only the start of a path; each test adds the rest, such as hole.mat.
constexpr const char* kSpareMaterials = "Assets/Adr/Material/Level/spare_";

TEST_F(LevelAids, AMeshNameLosesOnlyATrailingInstance) {
    EXPECT_EQ(NailObj::GetMeshName("KT_Dingzi01 Instance"), "KT_Dingzi01");
    EXPECT_EQ(NailObj::GetMeshName("dingzi"), "dingzi");
    // One suffix is taken off and no more, so the first word stays although it reads the same.
    EXPECT_EQ(NailObj::GetMeshName("Instance Instance"), "Instance");
    EXPECT_EQ(NailObj::GetMeshName("dingziInstance"), "dingziInstance") << "the space belongs to the suffix";
}

TEST_F(LevelAids, AColourIsWrittenSlotBySlotUntilOneShowsItAlready) {
    const Ref<Node> piece =
        Make(fmt::format("MeshRenderer: {{materials: [{0}hole.mat, {0}tray.mat, {0}fail.mat]}}", kSpareMaterials));
    const Ref<MeshRenderer> renderer = MeshUtil::GetRenderer(piece);
    ASSERT_TRUE(renderer);
    const Color red(1, 0, 0, 1);
    // Slot 1 is red before the call. The call writes slot 0, meets the red in slot 1 and stops, so
    // slot 2 gets no override.
    renderer->Overrides(1).SetColor("_Color", red);
    MeshUtil::ChangeMaterialColor(piece, 1, 0, 0, 1);
    EXPECT_EQ(renderer->Overrides(0).GetColor("_Color"), red);
    EXPECT_FALSE(renderer->Overrides(2).GetColor("_Color")) << "the second slot already showed it";
    EXPECT_EQ(MeshUtil::GetMaterialColor(piece), red);

    // A node without a renderer, or no node at all, is accepted: the change does nothing and the
    // colour reads as all zeros.
    const Ref<Node> bare = Make("{}");
    MeshUtil::ChangeMaterialColor(bare, 1, 1, 1, 1);
    EXPECT_EQ(MeshUtil::GetMaterialColor(bare), Color(0, 0, 0, 0));
    EXPECT_EQ(MeshUtil::GetMaterialColor(nullptr), Color(0, 0, 0, 0));
}

TEST_F(LevelAids, AHandBuiltModelPutsItsHiddenPlatesOnThePiecesLayer) {
    const Ref<Node> model =
        Make("KaTongScriptSet: {}\nchildren: {Arm: {children: {Plate: {active: false, ItemObj: {}}}}}");
    const Ref<Node> plate = model->Find("Arm/Plate");
    // Set by hand so that the layer found afterwards can only come from Init, which has to reach
    // the plate although its node is inactive.
    plate->layer = Layers::kDefault;
    model->Get<KaTongScriptSet>()->Init();
    EXPECT_EQ(plate->layer, Layers::Named("CubeObj"));
    EXPECT_EQ(model->Find("Arm")->layer, Layers::kDefault) << "only plates";
}

TEST_F(LevelAids, ARandomColourBlockTakesTheMaterialsItIsGiven) {
    const Ref<Node> block = Make(fmt::format(
        "CubeRandomColor: {{meshRenderer: .}}\nMeshRenderer: {{materials: [{}hole.mat]}}", kSpareMaterials));
    // This is a copy, not a reference; otherwise the clear below would empty it as well and the
    // comparison would prove nothing.
    const auto materials = block->Get<MeshRenderer>()->materials;
    block->Get<MeshRenderer>()->materials.clear();
    block->Get<CubeRandomColor>()->Init(materials);
    EXPECT_EQ(block->Get<MeshRenderer>()->materials, materials);
}

TEST_F(LevelAids, TheScrewsByColourReadAsAList) {
    ColorNailDid screws;
    for (const char* name : {"A", "B"}) {
        const Ref<NailObj> nail = Make("NailObj: {}")->Get<NailObj>();
        nail->node->name = name;
        nail->ColorType = name[0] == 'A' ? xx2 : xx5;
        screws.TryAddNailObj(nail);
    }
    // Each colour's group ends with a blank line, and the total counts screws over all colours,
    // here one and one.
    EXPECT_EQ(screws.ToString(),
              "ColorNailDid 内容:\n颜色类型: xx2\n钉子对象:\nA\n\n颜色类型: xx5\n钉子对象:\nB\n\n钉子对象总数: 2");
}

TEST_F(LevelAids, TheLevelStatesOwnSlotRegistryGivesTheLastShapeFirst) {
    // Two shapes go in under one colour and come out in reverse, Star before Common.
    LevelGlobal::EnqueueMatchSlot(xx3, MatchShapeType::Common);
    LevelGlobal::EnqueueMatchSlot(xx3, MatchShapeType::Star);
    EXPECT_EQ(LevelGlobal::DequeueMatchSlot(xx3), MatchShapeType::Star);
    EXPECT_EQ(LevelGlobal::DequeueMatchSlot(xx3), MatchShapeType::Common);
    EXPECT_FALSE(LevelGlobal::MatchSlotDic.contains(xx3)) << "an emptied colour is dropped";
    // With nothing left for the colour, the answer falls back to Common and one error naming the
    // colour is logged. The two earlier calls log none.
    EXPECT_EQ(LevelGlobal::DequeueMatchSlot(xx3), MatchShapeType::Common);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("xx3")));

    // Gives the fields values other than their cleared ones, so that the checks after Clear mean
    // something.
    LevelGlobal::InitLevel(7, {xx1, xx2}, {xx1, xx2});
    LevelGlobal::InitNail(6, 2, LevelGlobal::MatchColorList);
    LevelGlobal::EnqueueMatchSlot(xx1, MatchShapeType::Star);
    LevelGlobal::IsPropUseing = true;
    LevelGlobal::Clear();
    EXPECT_EQ(LevelGlobal::Level, -1);
    EXPECT_TRUE(LevelGlobal::MatchColorList.empty() && LevelGlobal::MatchColorTypeList.empty());
    EXPECT_EQ(LevelGlobal::MaxNailNum + LevelGlobal::MaxMatchObjNum, 0);
    EXPECT_TRUE(LevelGlobal::CurrentNailNumDic.empty() && LevelGlobal::MatchSlotDic.empty());
    EXPECT_FALSE(LevelGlobal::IsPropUseing);
}

}  // namespace
