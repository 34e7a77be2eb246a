#pragma once

/// Why a level was lost.
enum class FailType { None, Time, FullNail };
/// What a revive does: open a box slot, or clear the spare bar.
enum class ReviveType { None, UnlockMatchObj, ClearNail };
enum class LevelExitType { None, Win, Fail, Exit };
