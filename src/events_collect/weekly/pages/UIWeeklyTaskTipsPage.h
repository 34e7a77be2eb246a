#pragma once

#include "ui/tips/UIAnimPage_1.h"

/// How the weekly tasks go, in three steps that pop in one after another.
class UIWeeklyTaskTipsPage : public UIAnimPage_1 {};
