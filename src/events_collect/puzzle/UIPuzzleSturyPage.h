#pragma once

#include "ui/tips/UIAnimPage_1.h"

/// How the puzzle collection works, in three steps that pop in one after another.
class UIPuzzleSturyPage : public UIAnimPage_1 {};
