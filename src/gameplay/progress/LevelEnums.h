#pragma once

/// Why a level was lost. Stored and sent as an int.
enum class FailType { None, Time, FullNail };
/// What a revive does: open a box slot, or clear the spare bar. Stored and sent as an int.
enum class ReviveType { None, UnlockMatchObj, ClearNail };
/// How a level was left; the home page opens with it.
enum class LevelExitType { None, Win, Fail, Exit };
