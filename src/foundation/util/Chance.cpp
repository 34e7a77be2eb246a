/*
 * Decides by a random roll whether a chance in percent comes true.
 */
#include "foundation/util/Chance.h"

#include "foundation/core/Logging.h"

bool Utils::CheckProbability(int percentage) {
    // The roll is 0 to 99, so 0 never succeeds and 100 always does.
    if (percentage >= 0 && percentage <= 100) return Random::Range(0, 100) < percentage;
    LogManager::LogError("百分比必须在0到100之间。");
    return false;
}
