#pragma once

#include <map>
#include <vector>

enum class MatchColorType { None, xx1, xx2, xx3, xx4, xx5, xx6, xx7, xx8, xx9, xx10 };
enum class MatchShapeType { None, Common, Star };

/// The state of the level being played, which the level writes and the other features read.
struct LevelGlobal {
    static inline int Level = 0;  ///< id of the loaded level row
    /// The box colours of the level, one for each box of three screws. It stays whole during play.
    static inline std::vector<MatchColorType> MatchColorList;
    /// The palette of the level (shuffled when its colours are dealt at random).
    static inline std::vector<MatchColorType> MatchColorTypeList;
    static inline int MaxNailNum = 0;      ///< screws on the model at its load
    static inline int CurrentNailNum = 0;  ///< screws taken off so far
    /// For each colour, three times its boxes.
    static inline std::map<MatchColorType, int> CurrentNailNumDic;
    static inline int MaxMatchObjNum = 0;
    static inline int CurrentMatchObjNum = 0;  ///< boxes cleared so far
    static inline bool IsPropUseing = false;
    static inline bool IsGeneratePuzzleCube = false, IsCollectPuzzleCube = false;
    /// A second registry of box-slot shapes by colour, beside the one that loading fills; the game leaves it empty.
    static inline std::map<MatchColorType, std::vector<MatchShapeType>> MatchSlotDic;

    static int RemainNailNum() { return MaxNailNum > CurrentNailNum ? MaxNailNum - CurrentNailNum : 0; }

    static void InitLevel(int levelId, std::vector<MatchColorType> matchColorList,
                          std::vector<MatchColorType> matchColorTypeList) {
        Level = levelId;
        MatchColorList = std::move(matchColorList);
        MatchColorTypeList = std::move(matchColorTypeList);
    }
    static void InitNail(int maxNailNum, int maxMatchObjNum, const std::vector<MatchColorType>& matchColorList) {
        CurrentNailNum = 0;
        MaxNailNum = maxNailNum;
        CurrentMatchObjNum = 0;
        MaxMatchObjNum = maxMatchObjNum;
        CurrentNailNumDic.clear();
        for (const MatchColorType colour : matchColorList) AddCurrentNailNum(colour, 3);
    }
    static void AddCurrentNailNum(MatchColorType colour, int num) { CurrentNailNumDic[colour] += num; }
    static void AddCurrentMatchObjNum() { ++CurrentMatchObjNum; }
    /// An index outside the palette logs an error and answers the first colour.
    static MatchColorType GetMatchColorType(int index);

    // The game does not call these.
    /// Forgets the level: no row, no colours, no counts, no slots, no prop in use.
    static void Clear();
    static void EnqueueMatchSlot(MatchColorType colour, MatchShapeType shape);
    /// The shape registered last for the colour; a colour without one logs an error and answers Common.
    static MatchShapeType DequeueMatchSlot(MatchColorType colour);
};
