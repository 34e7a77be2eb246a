#pragma once

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "support/EngineTest.h"

/// Every save record, written by hand with all its members in their stored order, by class name.
inline Json HandWrittenSaves() { return ParseJson(ReadFile(ProjectFolder() / "tests/foundation/saves/records.json")); }
