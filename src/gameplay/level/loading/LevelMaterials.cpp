/*
 * Gives plates and blocks the look of the level's theme and picks the block that carries a puzzle
 * piece. The first number of theme_path decides the way: 0 leaves the looks alone, 1000 and up
 * takes a colour group for the plates, and the rest go through lists of material names. Blocks
 * find their list by the first number, plates by the second. An empty list or an unknown name
 * leaves a piece as its template made it.
 */
#include "engine/physics/Collider.h"
#include "events_collect/puzzle/PuzzleController.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/core/Logging.h"
#include "foundation/tables/ConfigData.h"
#include "foundation/util/Chance.h"
#include "gameplay/level/physics/CubeObj.h"
#include "gameplay/level/physics/ItemObj.h"
#include "gameplay/level/rules/LevelManager.h"
#include "gameplay/progress/LevelController.h"
#include "gameplay/startup/GameManager.h"

namespace {

constexpr int kNoTheme = 0, kSeeThroughTheme = 100, kMetalTheme = 106, kFirstColourGroup = 1000;
const std::vector<Ref<Node>> kNoBoxs;

/// One of the names, drawn among at most three of them; nothing for none.
std::shared_ptr<Material> DrawMaterial(std::vector<std::string> names) {
    if (names.empty()) return nullptr;
    if (std::ssize(names) > GlobalConfig::RandomCount) {
        // The list is cut down to a few distinct names first, and the final pick is made among
        // those.
        names = ArrayUtil::GetDistinctElements(names, GlobalConfig::RandomCount);
    }
    const std::string& name = names[static_cast<size_t>(Random::Range(0, static_cast<int>(names.size())))];
    const auto found = ResLoader::levMats().find(name);
    // A null result tells both callers to keep the material they have.
    return found == ResLoader::levMats().end() ? nullptr : found->second;
}

}  // namespace

// Both maps go from a theme number to material names, with one exception: the metal entry for
// blocks holds "0", a place in GameManager's list of block templates, which CubeObj::SetMat reads
// as a number.
void LevelManager::BuildThemeMaps() {
    const auto constants = ConfigData::game_const->GetById(1);
    matTypeMap = {{101, constants->boxMat_muwen}, {102, constants->boxMat_maoxian},  {103, constants->boxMat_legao},
                  {104, constants->boxMat_zhihe}, {105, constants->boxMat_bingkuai}, {kMetalTheme, {"0"}}};
    matBanTypeMap = {{100, constants->boardMat_touming},
                     {101, constants->boardMat_muwen},
                     {103, constants->boardMat_legao},
                     {104, constants->boardMat_zhihe},
                     {kMetalTheme, constants->boardMat_jinshu}};
}

// An empty answer means the blocks keep their own material. Theme 101 gives the boxMat_muwen
// names, while 0, 100, 1000 and a number the map lacks all give nothing.
std::vector<std::string> LevelManager::BlockMaterials(const Game_LevelCfg& row) const {
    const int theme = row.theme_path.empty() ? kNoTheme : row.theme_path[0];
    if (theme == kNoTheme || theme == kSeeThroughTheme || theme >= kFirstColourGroup) return {};
    const auto found = matTypeMap.find(theme);
    return found == matTypeMap.end() ? std::vector<std::string>{} : found->second;
}

void LevelManager::ChoosePuzzleCube(const std::vector<Ref<CubeObj>>& cubes) {
    // Both flags outlive a level, so they are cleared before the early returns; a level without a
    // puzzle block must not inherit them.
    LevelGlobal::IsGeneratePuzzleCube = false;
    LevelGlobal::IsCollectPuzzleCube = false;
    if (!GameManager::IsSystemUnlock(SystemUnlockType::Puzzle) || levelCfg->realid > 1999 || cubes.empty() ||
        PuzzleController::instance().IsALLPuzzleCollected()) {
        return;
    }
    // The chance is drawn only on a level that could hold the block, the unlock level among them, which gets one
    // whatever the draw.
    const std::vector<int>& puzzle = GlobalConfig::PuzzleConfig();
    // An empty config counts as no chance, which still leaves the unlock level its block.
    const bool chance = !puzzle.empty() && Utils::CheckProbability(puzzle[0]);
    const bool firstTime =
        LevelController::instance().LevelId() == GameManager::GetSystemUnlockLevel(SystemUnlockType::Puzzle);
    if (!chance && !firstTime) return;
    LogManager::Log("生成一个了拼图方块!");
    // Runs on its own because it waits for the art, and the load should not.
    Tasks::Start(nullptr,
                 cubes[static_cast<size_t>(Random::Range(0, static_cast<int>(cubes.size())))]->GeneratePuzzle());
    LevelGlobal::IsGeneratePuzzleCube = true;
}

// A colour group replaces one slot and keeps the "bai" one. A lower theme number hands over to the
// name list found under the second entry: {106, 101} looks up 101 for the plates while the blocks
// turn to metal.
void ItemObj::SetMat(const Game_LevelCfg& levelCfg) {
    if (levelCfg.theme_path.empty() || !meshRenderer) return;
    const int theme = levelCfg.theme_path[0];
    if (theme >= kFirstColourGroup) {
        const RandomMaterial* group = GameManager::GetRandomMaterial(theme);
        if (!group || group->randomCubeColorList.empty()) return;
        // One pick serves both lists, so the see-through material belongs to the same colour as
        // the solid one.
        const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(group->randomCubeColorList.size())));
        std::vector<std::shared_ptr<Material>> materials = meshRenderer->materials;
        const auto bai = std::ranges::find_if(materials, [](const auto& material) {
            return material && material->name.find("bai") != std::string::npos;
        });
        // Without a "bai" material there is no telling which slot takes the colour, so the plate
        // stays as it is.
        if (bai == materials.end()) return LogManager::LogWarning("未找到名为 'bai' 的材质！");
        const size_t baiSlot = static_cast<size_t>(bai - materials.begin());
        // The colour goes beside "bai": with "bai" in slot 0 it takes slot 1, otherwise slot 0.
        const size_t colourSlot = baiSlot == 0 ? 1 : 0;
        // A plate with a single material has no second slot yet to write the colour into.
        materials.resize(std::max<size_t>(materials.size(), 2));
        materials[colourSlot] = group->randomCubeColorList[pick];
        meshRenderer->materials = materials;
        // SetMeshFocus puts oMats back when the focus ends; without this the plate would return to
        // its template look.
        oMats = materials;
        tMats.assign(2, nullptr);
        tMats[colourSlot] = pick < group->randomCubeColorTList.size() ? group->randomCubeColorTList[pick] : nullptr;
        tMats[baiSlot] = materials[baiSlot];
    } else if (theme > kNoTheme && levelCfg.theme_path.size() > 1 && LevelManager::instance) {
        const auto& plates = LevelManager::instance->PlateMaterials();
        if (const auto found = plates.find(levelCfg.theme_path[1]); found != plates.end()) SetMat(found->second);
    }
}

void ItemObj::SetMat(const std::vector<std::string>& names) {
    if (!meshRenderer) return;
    if (const std::shared_ptr<Material> material = DrawMaterial(names)) {
        // Every slot gets the same material, and a renderer with no slots gets one.
        meshRenderer->materials.assign(std::max<size_t>(meshRenderer->materials.size(), 1), material);
        oMats = meshRenderer->materials;
    }
}

// Under the metal theme a block borrows mesh and materials from a template; under any other it
// draws one material for all its slots.
void CubeObj::SetMat(const std::vector<std::string>& names, const Game_LevelCfg& levelCfg) {
    const Ref<MeshRenderer> renderer = node->GetInChildren<MeshRenderer>(true);
    if (!renderer) return;
    if (!levelCfg.theme_path.empty() && levelCfg.theme_path[0] == kMetalTheme) {
        // The theme's one list entry names the block template by its place.
        const std::vector<Ref<Node>>& boxs = GameManager::instance ? GameManager::instance->boxs : kNoBoxs;
        // The text "0" gives the first template. Text that is no number also gives 0, and a
        // negative one is raised to 0.
        const size_t index = names.empty() ? 0 : static_cast<size_t>(std::max(0, std::atoi(names[0].c_str())));
        // A place past the end, or an empty one, leaves the block's look alone.
        if (index >= boxs.size() || !boxs[index]) return;
        if (const Ref<MeshRenderer> model = boxs[index]->GetInChildren<MeshRenderer>(true)) {
            // A wedge, a round or a half keeps its outline: only a whole cube, which collides as a box, takes the
            // metal block's mesh.
            const Ref<Collider> collider = node->Get<Collider>();
            if (!collider || collider->hulls.empty()) renderer->mesh = model->mesh;
            renderer->materials = model->materials;
        }
        return;
    }
    if (const std::shared_ptr<Material> material = DrawMaterial(names)) {
        renderer->materials.assign(std::max<size_t>(renderer->materials.size(), 1), material);
    }
}
