#pragma once

#include "ui/tips/UIAnimPage_1.h"

/// How the race goes, in three steps that pop in one after another.
class UIRaceTipsPage : public UIAnimPage_1 {};
