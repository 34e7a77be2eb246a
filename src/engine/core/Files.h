#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Throws, naming the file, when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Makes the folders that are missing. Throws, naming the file, when it cannot be written.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
