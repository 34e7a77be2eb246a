#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// The command line of the game, and of the tools that run it.
struct Options {
    std::filesystem::path saveDir, assets;
    std::string service;
    glm::ivec2 size{540, 960};
    bool help = false, version = false;
    /// The values of the options that a tool adds, by name.
    std::map<std::string, std::string> extra;

    /// Throws, with a line for the user, for an unknown option or a bad value.
    static Options Parse(const std::vector<std::string>& arguments, const std::vector<std::string>& extraNames = {});
    static const char* Usage();
};
