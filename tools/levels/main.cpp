// Plays every level on many seeds with the driver's two players, prints how they fared, and fails when a level falls
// outside its band.
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "drive/Driver.h"
#include "engine/core/Json.h"
#include "levels/LevelTable.h"
#include "levels/Processes.h"

namespace {

namespace fs = std::filesystem;
using LevelRun::Player;

constexpr int kSeeds = 20, kJobs = 4;

struct Settings {
    int seeds = kSeeds, jobs = kJobs;
    std::vector<int> only;  ///< the levels to play; all when empty
    std::vector<std::string> gameOptions;
};

Settings ReadArguments(int count, char** arguments) {
    Settings settings;
    for (int i = 1; i < count; ++i) {
        const std::string argument = arguments[i];
        const auto value = [&] {
            if (++i >= count) throw std::runtime_error(argument + " needs a value");
            return std::stoi(arguments[i]);
        };
        if (argument == "--seeds") {
            settings.seeds = value();
        } else if (argument == "--jobs") {
            settings.jobs = value();
        } else if (argument.starts_with("--")) {
            settings.gameOptions.push_back(argument);
            if (i + 1 < count) settings.gameOptions.emplace_back(arguments[++i]);
        } else {
            settings.only.push_back(std::stoi(argument));
        }
    }
    return settings;
}

/// The game's options on a save of its own, which goes when the run is done.
std::string OnAFreshSave(const Settings& settings, int seed, const std::function<std::string(const Options&)>& run) {
    std::string folder = (fs::temp_directory_path() / "unfasten-levels-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("cannot make a save folder");
    std::vector<std::string> arguments = settings.gameOptions;
    arguments.insert(arguments.end(), {"--save-dir", folder, "--seed", std::to_string(seed)});
    const std::string answer = run(Options::Parse(arguments, Driver::kExtraOptions));
    fs::remove_all(folder);
    return answer;
}

std::vector<LevelRun::Level> Survey(const Settings& settings) {
    const std::string answer =
        Processes::RunAll({[&] {
                              return OnAFreshSave(settings, 1, [](const Options& options) {
                                  Json rows = Json::array();
                                  for (const LevelRun::Level& level : LevelRun::Survey(options)) {
                                      rows.push_back({level.id, level.name, level.hard, level.screws, level.colours});
                                  }
                                  return rows.dump();
                              });
                          }},
                          1)
            .at(0);
    if (answer.starts_with("error")) throw std::runtime_error(answer);
    std::vector<LevelRun::Level> levels;
    for (const Json& row : Json::parse(answer)) {
        const int id = row[0];
        if (settings.only.empty() || std::ranges::count(settings.only, id) > 0) {
            levels.push_back({id, row[1], row[2], row[3], row[4]});
        }
    }
    return levels;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        const auto start = std::chrono::steady_clock::now();
        const Settings settings = ReadArguments(count, arguments);
        std::vector<LevelTable::Tally> tallies;
        for (const LevelRun::Level& level : Survey(settings)) tallies.push_back({level});

        struct Run {
            size_t tally;
            int seed;
            Player player;
        };
        std::vector<Run> runs;
        std::vector<Processes::Job> jobs;
        for (size_t i = 0; i < tallies.size(); ++i) {
            for (int seed = 1; seed <= settings.seeds; ++seed) {
                for (const Player player : {Player::Bot, Player::Random}) {
                    runs.push_back({i, seed, player});
                    const int id = tallies[i].level.id;
                    jobs.emplace_back([&settings, id, seed, player] {
                        return OnAFreshSave(settings, seed, [&](const Options& options) {
                            return LevelRun::Play(options, id, player);
                        });
                    });
                }
            }
        }
        // The count of runs done goes over itself on a terminal, and is left out of a log.
        const bool terminal = isatty(STDERR_FILENO) != 0;
        const std::vector<std::string> answers = Processes::RunAll(jobs, settings.jobs, [&](size_t finished) {
            if (terminal) fmt::print(stderr, "\r{} of {} runs", finished, jobs.size());
        });
        if (terminal) fmt::print(stderr, "\n");
        for (size_t i = 0; i < runs.size(); ++i) LevelTable::Count(tallies[runs[i].tally], runs[i].player, answers[i]);

        fmt::print("{}", LevelTable::Print(tallies));
        std::vector<std::string> faults;
        for (const LevelTable::Tally& tally : tallies)
            std::ranges::move(LevelTable::Faults(tally), std::back_inserter(faults));
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        fmt::print("{} runs on {} seeds in {:.0f} s, {} at once.\n", runs.size(), settings.seeds, spent.count(),
                   settings.jobs);
        for (const std::string& fault : faults) fmt::print("{}\n", fault);
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "unfasten-levels: {}\n", error.what());
        return 2;
    }
}
