/*
 * Reads and writes whole files in binary mode, so that bytes pass unchanged.
 */
#include "engine/core/Files.h"

#include <fstream>
#include <sstream>

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Opening a directory as a stream can succeed, so it is refused separately.
    if (!file || std::filesystem::is_directory(path)) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushed before the check, since a full disk may show only then.
    file << bytes << std::flush;
    if (!file) throw std::runtime_error("cannot write " + path.string());
}
