// The art of the collection: the puzzle block's look, the piece that flies from it, and the pictures' sprites.
#include "events_collect/puzzle/PuzzleController.h"
#include "foundation/assets/AdrResManager.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/settings/GlobalConfig.h"

namespace {

constexpr int kEmptyFrame = 0, kFinishedPicture = 10;

const std::string kMaterialKey = GlobalConfig::AdrUrl + "Material/Box/box_PuzzleCube.mat";
const std::string kTemplateKey = ResLoader::TemplateKey("Levels/Box_PuzzleSlice");

/// Asks for the asset unless it is cached, then waits for the cache to fill; throws once the time is up.
template <class T>
Async<std::shared_ptr<T>> LoadCached(std::shared_ptr<T>* cache, std::string key, int timeoutInSeconds,
                                     std::string what) {
    // The cache is a raw pointer written when the load ends, so what it points to must outlive the
    // load. Key and label are taken by value because the coroutine can outlast the caller's
    // arguments.
    if (*cache) co_return *cache;
    // A failed load or a wrong type leaves the cache null, so the wait below runs out. An asset
    // that arrives after that still fills the cache for the next call.
    AdrResManager::LoadAssetAsync(
        key, [cache](const std::shared_ptr<Asset>& asset) { *cache = std::dynamic_pointer_cast<T>(asset); });
    if (!co_await Until([cache] { return *cache != nullptr; }, static_cast<float>(timeoutInSeconds))) {
        throw std::runtime_error(fmt::format("Failed to load {} within {} seconds.", what, timeoutInSeconds));
    }
    co_return *cache;
}

}  // namespace

Async<std::shared_ptr<Material>> PuzzleController::GetPuzzleMat(int timeoutInSeconds) {
    return LoadCached(&puzzleMat, kMaterialKey, timeoutInSeconds, "puzzleMat");
}

Async<std::shared_ptr<Template>> PuzzleController::GetPuzzleTemplate(int timeoutInSeconds) {
    return LoadCached(&puzzleTemplate, kTemplateKey, timeoutInSeconds, "puzzleTemplate");
}

// Each picture has its own atlas: with UI "cat" and index 3 the atlas is puzzle_cat and the sprite
// puzzle_cat_3. The callback isn't called when the atlas fails to load, so the caller keeps what
// it shows. The sprite name is copied, as cfg may be gone by then.
void PuzzleController::GetPuzzleImage(const Game_PuzzleCfg& cfg, int puzzleIndex, SpriteCallback callback) {
    const std::string atlas = "puzzle_" + cfg.UI;
    const std::string key = GlobalConfig::AdrUrl + "AtlasDynamic/Puzzle/" + atlas + SpriteAtlas::kExtension;
    const std::string sprite = fmt::format("puzzle_{}_{}", cfg.UI, puzzleIndex);
    AdrResManager::LoadAssetAsync(key, [callback = std::move(callback), sprite](const std::shared_ptr<Asset>& asset) {
        const auto loaded = std::dynamic_pointer_cast<SpriteAtlas>(asset);
        if (loaded && callback) callback(loaded->GetSprite(sprite));
    });
}

void PuzzleController::GetPuzzleBgImage(const Game_PuzzleCfg& cfg, bool isFinish, SpriteCallback callback) {
    GetPuzzleImage(cfg, isFinish ? kFinishedPicture : kEmptyFrame, std::move(callback));
}
