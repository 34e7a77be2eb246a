#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

/// A whole number from the environment, for a test whose run a longer check may lengthen; the fallback when unset.
inline int64_t FromEnvironment(const char* name, int64_t fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoll(value) : fallback;
}
