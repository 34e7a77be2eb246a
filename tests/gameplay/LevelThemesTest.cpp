/*
 * Loads the first level under different themes and compares the names of the materials and meshes
 * its plates and blocks end up with. Each load writes the theme into the level's table row, loads
 * the level again and copies the names out as strings, so that the results of two loads can be
 * compared after the first model is gone. The game must have been started before the first load.
 */
#include "foundation/tables/ConfigData.h"
#include "gameplay/level/physics/CubeObj.h"
#include "gameplay/level/physics/ItemObj.h"
#include "gameplay/level/rules/LevelManager.h"
#include "support/GameTest.h"

namespace {

/// What the first level's pieces wear once it is loaded under a theme.
struct Dressed {
    std::vector<std::string> plates, blocks;  ///< every material name of every piece, in order
    std::vector<std::string> blockMeshes;
};

// The first theme number dresses the plates and the second the blocks, as the pairs of cases below
// show.
struct ThemeCase {
    const char* name;
    std::vector<int> theme;
    /// Parts that every plate's or block's names hold; empty: as the template has them.
    const char* plates;
    const char* blocks;
};

class Themes : public GameTest, public testing::WithParamInterface<ThemeCase> {
protected:
    // The row has to be changed before the level command, which reads it while dressing the model.
    Dressed Load(const std::vector<int>& theme) {
        ConfigData::game_level->GetById(1)->theme_path = theme;
        Do("level 1");
        Do("wait 0.1");  // the model of the level before is gone only after a frame
        Dressed dressed;
        const Ref<Node> model = LevelManager::instance->levelObj;
        for (const Ref<ItemObj>& plate : model->GetAllInChildren<ItemObj>()) {
            for (const auto& material : plate->meshRenderer->materials) dressed.plates.push_back(material->name);
        }
        for (const Ref<CubeObj>& block : model->GetAllInChildren<CubeObj>()) {
            const Ref<MeshRenderer> renderer = block->node->GetInChildren<MeshRenderer>(true);
            for (const auto& material : renderer->materials) dressed.blocks.push_back(material->name);
            dressed.blockMeshes.push_back(renderer->mesh->name);
        }
        return dressed;
    }
};

// An empty part asks for the very same names in the same order as the template; otherwise every
// name must contain the part.
void ExpectEach(const std::vector<std::string>& names, const char* part, const std::vector<std::string>& asTemplate) {
    if (part[0] == 0) {
        EXPECT_EQ(names, asTemplate);
        return;
    }
    for (const std::string& name : names) EXPECT_THAT(name, testing::HasSubstr(part));
}

TEST_P(Themes, DressThePlatesAndBlocksFromTheirLists) {
    Start();
    const Dressed dressed = Load(GetParam().theme);
    // Theme 0 leaves the template as it is, which makes this second load the yardstick for the
    // cases without a list.
    const Dressed asTemplate = Load({0});
    ExpectEach(dressed.plates, GetParam().plates, asTemplate.plates);
    ExpectEach(dressed.blocks, GetParam().blocks, asTemplate.blocks);
}

INSTANTIATE_TEST_SUITE_P(LevelThemes, Themes,
                         testing::Values(ThemeCase{"Glass", {100, 100}, "touming", ""},
                                         ThemeCase{"WoodAndBrick", {101, 103}, "legao", "muwen"},
                                         ThemeCase{"IceWithoutPlateList", {105, 102}, "", "bingkuai"},
                                         ThemeCase{"Cardboard", {104, 104}, "zhihe", "zhihe"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fixture takes parameters but this is a plain TEST_F, so GetParam must not be called here.
TEST_F(Themes, MetalGivesEveryBlockTheMaterialOfItsTemplateAndEveryCubeItsMesh) {
    Start();
    const Dressed dressed = Load({106, 106});
    ASSERT_FALSE(dressed.blocks.empty());
    for (const std::string& name : dressed.blocks) EXPECT_THAT(name, testing::HasSubstr("box_jinshu"));
    // The first level's cab is rounded, and keeps its outline.
    EXPECT_EQ(std::ranges::count(dressed.blockMeshes, "quarter-up-right-24"), 1);
    // All but the rounded one: of five blocks, four would have the metal mesh.
    EXPECT_EQ(std::ranges::count(dressed.blockMeshes, "block_metal"), std::ssize(dressed.blockMeshes) - 1);
    for (const std::string& name : dressed.plates) EXPECT_THAT(name, testing::HasSubstr("jinshu"));
}

TEST_F(Themes, AColourGroupPaintsOnlyTheFaceAndKeepsItsSeeThroughTwin) {
    Start();
    const Dressed dressed = Load({1002});
    // Each plate adds two names, its face and then its other material, so even slots are faces: 0
    // is painted, 1 keeps its wool, 2 is painted again.
    for (size_t slot = 0; slot < dressed.plates.size(); ++slot) {
        EXPECT_THAT(dressed.plates[slot], testing::HasSubstr(slot % 2 == 0 ? "bai" : "wool")) << slot;
    }
    for (const Ref<ItemObj>& plate : LevelManager::instance->levelObj->GetAllInChildren<ItemObj>()) {
        ASSERT_EQ(plate->tMats.size(), 2u);
        // The see-through twin goes with its material by name, with "_t" added. A theme that
        // replaced one without the other would make a pressed plate change its look.
        EXPECT_EQ(plate->tMats[1]->name, plate->meshRenderer->materials[1]->name + "_t");
    }
}

}  // namespace
