/*
 * Keeps the books of one bake. Steps claim a key for each output; quick outputs are written at
 * once, slow ones are queued as jobs, and failures are collected instead of ending the run. Finish
 * then runs the jobs on several threads, saves their recipes for the next bake and, if nothing
 * went wrong, deletes outputs that are no longer claimed. Keys and jobs are not locked, so Write,
 * Link and Make belong in the steps and not inside a queued job.
 */
#include "bake/Bakery.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "bake/Yaml.h"
#include "engine/core/Files.h"

namespace fs = std::filesystem;

Bakery::Bakery(fs::path project, fs::path assets) : project_(std::move(project)), assets_(std::move(assets)) {
    for (const fs::path& file : Sources("content/parts", ".yaml")) {
        Attempt(file.lexically_relative(project_), [&] { parts.Add(ParseYaml(ReadFile(file))); });
    }
}

std::vector<fs::path> Bakery::Sources(const std::string& folder, const std::string& extension) const {
    std::vector<fs::path> files;
    if (!fs::exists(project_ / folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(project_ / folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the bake and its problem list the same
    // from run to run.
    std::ranges::sort(files);
    return files;
}

std::string Bakery::NameOf(const fs::path& file, const std::string& folder) const {
    return file.lexically_relative(project_ / folder).replace_extension();
}

void Bakery::ForEachEntry(const std::string& folder,
                          const std::function<void(const std::string&, const std::string&, const Json&)>& bake) {
    for (const fs::path& file : Sources(folder, ".yaml")) {
        const std::string where = file.lexically_relative(project_);
        // Joining with an empty path adds a closing slash, so "shop/daily.yaml" gives "shop/" and
        // a file at the top gives "". Either can be put straight before a name.
        const std::string subfolder = fs::path(NameOf(file, folder)).parent_path() / "";
        // A file that cannot be parsed is one problem; inside it, a bad entry is a problem of its
        // own and the other entries still bake.
        Attempt(where, [&] {
            const Json entries = ParseYaml(ReadFile(file));
            for (const auto& [name, entry] : entries.items()) {
                Attempt(where + ": " + name, [&] { bake(subfolder, name, parts.FillConstants(entry)); });
            }
        });
    }
}

// Reserves the key for one maker, so two sources cannot silently overwrite each other, and creates
// the folder for the output.
fs::path Bakery::Claim(const std::string& key) {
    if (!keys_.insert(key).second) throw std::runtime_error(key + " is made twice");
    const fs::path path = assets_ / key;
    fs::create_directories(path.parent_path());
    return path;
}

void Bakery::Write(const std::string& key, const std::string& bytes) {
    const fs::path path = Claim(key);
    // An output with the same bytes is left alone and keeps its modification time.
    if (!fs::exists(path) || ReadFile(path) != bytes) WriteFile(path, bytes);
}

void Bakery::Link(const std::string& key, const fs::path& target) {
    if (!fs::exists(target)) throw std::runtime_error(target.string() + " is not installed");
    const fs::path path = Claim(key);
    if (!fs::is_symlink(path)) fs::create_symlink(target, path);
}

void Bakery::Make(const std::string& key, const std::string& recipe, std::function<void(const fs::path&)> make) {
    Claim(key);
    jobs_.push_back({key, std::hash<std::string>()(recipe), std::move(make)});
}

void Bakery::Attempt(const std::string& where, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        // Jobs fail on worker threads, so the list needs the lock.
        const std::lock_guard lock(mutex_);
        problems_.push_back((where.empty() ? "" : where + ": ") + error.what());
    }
}

void Bakery::Finish() {
    const fs::path ledger = assets_.string() + ".recipes";
    // A ledger that does not parse yields a value without keys instead of an exception, and then
    // each job counts as changed.
    const nlohmann::json before =
        fs::exists(ledger) ? nlohmann::json::parse(ReadFile(ledger), nullptr, false) : nullptr;
    nlohmann::json made = nlohmann::json::object();
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The shared counter hands each index to exactly one worker; a worker ends when its number
        // is past the last job.
        for (size_t index = next++; index < jobs_.size(); index = next++) {
            const Job& job = jobs_[index];
            Attempt(job.key, [&] {
                const bool current = before.contains(job.key) && before[job.key] == job.recipe;
                if (!current || !fs::exists(assets_ / job.key)) job.make(assets_ / job.key);
                const std::lock_guard lock(mutex_);
                // Reached only when the job did not throw, so a failed one is missing from the
                // ledger and runs again next time.
                made[job.key] = job.recipe;
            });
        }
    };
    {
        // hardware_concurrency may report 0, hence at least one worker. The threads join at the
        // end of this block, so the code below needs no lock.
        std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1U));
        for (std::jthread& worker : workers) worker = std::jthread(work);
    }
    WriteFile(ledger, made.dump());
    // After a failure some keys may never have been claimed, and their good files would be deleted
    // below. The ledger is already saved, so finished work is not repeated.
    if (!problems_.empty()) return;

    // Only what an earlier bake listed is removed, so a mistyped folder loses nothing.
    const fs::path listing = assets_.string() + ".keys";
    std::ifstream earlier(listing);
    for (std::string key; std::getline(earlier, key);) {
        if (!keys_.contains(key)) fs::remove(assets_ / key);
    }
    std::string keys;
    for (const std::string& key : keys_) keys += key + "\n";
    WriteFile(listing, keys);
}

void RunProgram(const std::vector<std::string>& command, const std::string& input) {
    const int file = memfd_create("input", MFD_CLOEXEC);
    // pwrite leaves the file offset at 0, which the child shares; after a plain write it would
    // start reading at the end.
    const bool written = pwrite(file, input.data(), input.size(), 0) == std::ssize(input);
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, file, STDIN_FILENO);
    pid_t child = 0;
    // Stays -1 if the input was not fully written or the program did not start, so both count as
    // failures like a non-zero exit.
    int status = -1;
    if (written && posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0) {
        waitpid(child, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(file);
    if (status != 0) throw std::runtime_error(command[0] + " failed");
}
