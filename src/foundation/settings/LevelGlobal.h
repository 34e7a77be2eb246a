#pragma once

#include <map>

enum class MatchColorType { None, xx1, xx2, xx3, xx4, xx5, xx6, xx7, xx8, xx9, xx10 };
enum class MatchShapeType { None, Common, Star };

/// The state of the level being played, which the level writes and the other features read.
struct LevelGlobal {
    static inline int MaxNailNum = 0;      ///< screws on the model at its load
    static inline int CurrentNailNum = 0;  ///< screws taken off so far
    static inline std::map<MatchColorType, int> CurrentNailNumDic;
    static inline int MaxMatchObjNum = 0;
    static inline int CurrentMatchObjNum = 0;  ///< boxes cleared so far
    static inline bool IsGeneratePuzzleCube = false, IsCollectPuzzleCube = false;
};
