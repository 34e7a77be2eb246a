// The level state's own reset and slot registry, which the game does not call.
#include "engine/core/Names.h"
#include "foundation/core/Logging.h"
#include "foundation/settings/LevelGlobal.h"

// Level goes to -1 rather than its starting 0, so a cleared state differs from one that never
// loaded a level.
void LevelGlobal::Clear() {
    Level = -1;
    MatchColorList.clear();
    MatchColorTypeList.clear();
    MaxNailNum = CurrentNailNum = MaxMatchObjNum = CurrentMatchObjNum = 0;
    CurrentNailNumDic.clear();
    MatchSlotDic.clear();
    IsPropUseing = false;
}

void LevelGlobal::EnqueueMatchSlot(MatchColorType colour, MatchShapeType shape) {
    MatchSlotDic[colour].push_back(shape);
}

MatchShapeType LevelGlobal::DequeueMatchSlot(MatchColorType colour) {
    // find() adds no entry for an unknown colour, as operator[] would.
    const auto found = MatchSlotDic.find(colour);
    if (found == MatchSlotDic.end()) {
        FerolinLogger::LogError("Level", fmt::format("配置信息错误，没有色值为 {} 的空槽信息", EnumName(colour)));
        return MatchShapeType::Common;
    }
    const MatchShapeType last = found->second.back();
    found->second.pop_back();
    // Erasing the emptied colour lets the check above stand for a non-empty list; the shape was
    // copied out before its storage goes.
    if (found->second.empty()) MatchSlotDic.erase(found);
    return last;
}
