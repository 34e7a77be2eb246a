#pragma once

#include <string>

#include "engine/core/Math.h"

/// A shader pair from "Shaders/<name>.glsl", compiled on first use.
class Program {
public:
    /// Makes it current. `features` are macro names, separated by blanks, that the source may test.
    static const Program& Use(const std::string& name, const std::string& features = "");

    const Program& Set(const char* uniform, const Vec4& value) const;
    /// For a sampler, the texture unit that it reads.
    const Program& Set(const char* uniform, int value) const;
    const Program& Set(const char* uniform, const Mat4& value) const;

private:
    unsigned handle_ = 0;
};
