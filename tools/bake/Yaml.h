#pragma once

#include <string>

#include "engine/core/Json.h"

/// YAML as JSON, in its own order. Throws for bad syntax and for a key that a map has twice.
Json ParseYaml(const std::string& text);
