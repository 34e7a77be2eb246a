#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "bake/Parts.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

/// One run of the bake: where it reads and writes, what it has made so far, and what went wrong.
class Bakery {
public:
    /// The game's own assets have keys below this; the engine's lie beside it.
    static inline const std::string kGameRoot = "Assets/Adr/";

    Bakery(std::filesystem::path project, std::filesystem::path assets);

    /// The files with that extension below a folder of the project, in order of their paths.
    std::vector<std::filesystem::path> Sources(const std::string& folder, const std::string& extension) const;
    /// A file's path below a folder of the project, without its extension.
    std::string NameOf(const std::filesystem::path& file, const std::string& folder) const;
    /// Calls `bake` for each named entry of each YAML file below the folder, with constants filled in.
    void ForEachEntry(
        const std::string& folder,
        const std::function<void(const std::string& subfolder, const std::string& name, const Json&)>& bake);
    const std::filesystem::path& Project() const { return project_; }
    const std::filesystem::path& AssetsFolder() const { return assets_; }

    void Write(const std::string& key, const std::string& bytes);
    void Link(const std::string& key, const std::filesystem::path& target);
    /// For slow work: `make` runs later, beside others, and only if `recipe` differs from the last bake's.
    void Make(const std::string& key, const std::string& recipe,
              std::function<void(const std::filesystem::path&)> make);

    /// Runs `work`, and records an exception as a problem of `where`.
    void Attempt(const std::string& where, const std::function<void()>& work);
    /// Runs the slow work and removes what no source makes any more.
    void Finish();
    const std::vector<std::string>& Problems() const { return problems_; }
    const std::set<std::string>& Keys() const { return keys_; }

    Parts parts;
    /// By "Atlas/name": what the engine's sprite index will say.
    std::map<std::string, Json> sprites;
    /// By row class: rows that a step has generated, to follow those in data/.
    std::map<std::string, std::vector<Json>> generatedRows;

private:
    struct Job {
        std::string key;
        size_t recipe;
        std::function<void(const std::filesystem::path&)> make;
    };

    std::filesystem::path Claim(const std::string& key);

    std::filesystem::path project_, assets_;
    std::set<std::string> keys_;
    std::vector<Job> jobs_;
    std::vector<std::string> problems_;
    std::mutex mutex_;
};

/// Runs a program with `input` on its standard input. Throws when it fails.
void RunProgram(const std::vector<std::string>& command, const std::string& input);
