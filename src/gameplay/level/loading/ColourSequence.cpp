/*
 * Turns a level's palette and box indexes into the list of box colours, and that list into the
 * colours for the screws. Build runs first, BreakRuns then edits the list in place, and ScrewPool
 * reads the result, so each box finds exactly three screws of its colour.
 */
#include "gameplay/level/loading/ColourSequence.h"

#include "foundation/core/Logging.h"
#include "foundation/util/Chance.h"

namespace ColourSequence {

std::vector<MatchColorType> Build(const std::vector<MatchColorType>& palette, const std::vector<int>& indexes,
                                  int levelId) {
    std::vector<MatchColorType> sequence;
    for (const int index : indexes) {
        if (index < 1 || index > std::ssize(palette)) {
            LogManager::LogError("配置错误，颜色溢出 level：" + std::to_string(levelId));
            break;
        }
        sequence.push_back(palette[static_cast<size_t>(index - 1)]);
    }
    return sequence;
}

// With red, red, red, blue the third red trades places with the blue, which gives red, red, blue,
// red.
void BreakRuns(std::vector<MatchColorType>& sequence) {
    MatchColorType previous = MatchColorType::None;
    int run = 0;
    for (size_t i = 0; i < sequence.size(); ++i) {
        if (sequence[i] != previous) {
            previous = sequence[i];
            run = 0;
            continue;
        }
        if (++run < 2) continue;
        LogManager::LogWarning("格子颜色连续两个相同，随机从后面抽取一个");
        // A run at the very end, or with only its own colour after it, has nothing to swap with
        // and stays.
        if (i + 1 == sequence.size()) continue;
        const auto other = std::find_if(sequence.begin() + static_cast<std::ptrdiff_t>(i) + 1, sequence.end(),
                                        [&](MatchColorType colour) { return colour != previous; });
        if (other == sequence.end()) continue;
        std::iter_swap(sequence.begin() + static_cast<std::ptrdiff_t>(i), other);
        // The swapped-in colour starts a new run of its own, so counting goes on from it.
        previous = sequence[i];
        run = 0;
    }
}

std::vector<MatchColorType> ScrewPool(const std::vector<MatchColorType>& sequence) {
    std::vector<MatchColorType> pool;
    for (const MatchColorType colour : sequence) pool.insert(pool.end(), 3, colour);
    return Utils::RandomSortList(pool);
}

}  // namespace ColourSequence
