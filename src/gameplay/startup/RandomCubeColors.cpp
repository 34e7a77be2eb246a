// Plain colours for blocks, loaded on request; the themes of the levels colour the blocks instead.
#include "engine/core/Random.h"
#include "foundation/assets/AdrResManager.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/startup/GameManager.h"

// White must stay first, and a colour must have the same place in both lists, because
// GetRandomCubeColor pairs them by position. White has no separate twin: the same name stands in
// both.
const std::vector<std::string> GameManager::randomColors{"bai", "cheng", "hong", "huang", "lan", "lv", "zi"};
const std::vector<std::string> GameManager::randomColorTs{"bai",   "cheng_t", "hong_t", "huang_t",
                                                          "lan_t", "lv_t",    "zi_t"};

Task GameManager::InitRandomCubeColors() {
    // Emptied first, so that a second call does not add every material again.
    randomCubeColorList.clear();
    randomCubeColorTList.clear();
    co_await LoadRandomCubeColors(randomColors, &randomCubeColorList);
    co_await LoadRandomCubeColors(randomColorTs, &randomCubeColorTList);
}

// The names are copied in, so they last across the waits; the target list is only pointed to and
// must outlive the task.
Task GameManager::LoadRandomCubeColors(std::vector<std::string> names, std::vector<std::shared_ptr<Material>>* list) {
    for (const std::string& name : names) {
        const std::string key = GlobalConfig::AdrUrl + "Material/Cube/" + name + ".mat";
        if (const std::shared_ptr<Material> material = co_await AdrResManager::Load<Material>(key))
            list->push_back(material);
    }
}

CubeColorPair GameManager::GetRandomCubeColor(bool isReverse) const {
    // The shorter list sets the limit, so a drawn place exists in both. Place 0, white, is left
    // out of the draw.
    const int count = static_cast<int>(std::min(randomCubeColorList.size(), randomCubeColorTList.size()));
    if (count < 2) return {};
    const auto other = static_cast<size_t>(Random::Range(1, count));
    CubeColorPair pair{{randomCubeColorList[0], randomCubeColorList[other]},
                       {randomCubeColorTList[0], randomCubeColorTList[other]}};
    // Both lists turn round together, so each colour still faces its twin.
    if (isReverse) {
        std::ranges::reverse(pair.colors);
        std::ranges::reverse(pair.colorTs);
    }
    return pair;
}
