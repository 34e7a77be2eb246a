/*
 * Reaches the level manager for callers that cannot know whether it exists yet, and lists the
 * level's screws.
 */
#include "gameplay/level/loading/LevelStage.h"

#include "foundation/assets/ResLoader.h"
#include "gameplay/level/physics/ItemObj.h"

namespace LevelStage {

void WithLevelManager(std::function<void(const Ref<LevelManager>&)> ready) {
    // With a manager in place the callback runs before this function returns; otherwise it runs
    // when the template arrives, and not at all if that fails.
    if (LevelManager::instance) return ready(LevelManager::instance);
    ResLoader::LoadLevelMgr([ready = std::move(ready)](const std::shared_ptr<Template>& made) {
        if (!made) return;
        const Ref<LevelManager> level = made->Instantiate()->Get<LevelManager>();
        level->InitLevelMgr();
        ready(level);
    });
}

std::vector<Ref<NailObj>> AllNails() {
    std::vector<Ref<NailObj>> nails;
    if (!LevelManager::instance) return nails;
    for (const Ref<ItemObj>& item : LevelManager::instance->itemObjs) {
        // Takes nailObjs, which keeps pulled screws, so numbers do not shift during play.
        if (item) nails.insert(nails.end(), item->nailObjs.begin(), item->nailObjs.end());
    }
    return nails;
}

}  // namespace LevelStage
