// Plays every level on many seeds with the driver's two players, prints how they fared, and fails when a level falls
// outside its band.
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include "drive/Driver.h"
#include "engine/core/Json.h"
#include "levels/LevelTable.h"
#include "levels/Processes.h"

namespace {

namespace fs = std::filesystem;
using LevelRun::Player;

// The usage text spells these out as 20 and 4, so a change here needs one there too.
constexpr int kSeeds = 20, kJobs = 4;

struct Settings {
    int seeds = kSeeds, jobs = kJobs;
    std::vector<int> only;  ///< the levels to play; all when empty
    // A flat list, each name followed by its value if it had one, in the order given.
    std::vector<std::string> gameOptions;
    bool help = false;
};

constexpr const char* kUsage =
    "usage: unfasten-levels [--seeds N] [--jobs N] [--GAME-OPTION VALUE...] [LEVEL...]\n"
    "Plays every level, or those named, with the bot and with random taps on N seeds (20), N games at once (4),\n"
    "prints how they fared and fails when a level falls outside its band.\n";

// Sorts the command line into this tool's options, the game's options and level ids: "--seeds 5
// --speed 2 3" gives 5 seeds, the game options "--speed" and "2", and level 3. Text that std::stoi
// cannot read as a number throws, which main turns into exit code 2.
Settings ReadArguments(int count, char** arguments) {
    Settings settings;
    for (int i = 1; i < count; ++i) {
        const std::string argument = arguments[i];
        // Moves the loop's own i on to the value, so that the loop does not take it for a level
        // next.
        const auto value = [&] {
            if (++i >= count) throw std::runtime_error(argument + " needs a value");
            return std::stoi(arguments[i]);
        };
        if (argument == "--help") {
            settings.help = true;
            return settings;
        }
        if (argument == "--seeds") {
            settings.seeds = value();
        } else if (argument == "--jobs") {
            settings.jobs = value();
        } else if (argument.starts_with("--")) {
            settings.gameOptions.push_back(argument);
            // An option unknown here takes the next argument whatever it is, so a level id placed
            // straight after a bare flag goes to the game as that flag's value.
            if (i + 1 < count) settings.gameOptions.emplace_back(arguments[++i]);
        } else {
            settings.only.push_back(std::stoi(argument));
        }
    }
    return settings;
}

/// The game's options on a save of its own, which goes when the run is done.
std::string OnAFreshSave(const Settings& settings, int seed, const std::function<std::string(const Options&)>& run) {
    // mkdtemp replaces the six X's in place, so from then on this string holds the real name, for
    // both the game and the remover. Runs going at once each get a folder of their own.
    std::string folder = (fs::temp_directory_path() / "unfasten-levels-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("cannot make a save folder");
    // The folder goes however the run ends.
    const std::unique_ptr<const std::string, void (*)(const std::string*)> remover(
        &folder, [](const std::string* made) { fs::remove_all(*made); });
    std::vector<std::string> arguments = settings.gameOptions;
    arguments.insert(arguments.end(), {"--save-dir", folder, "--seed", std::to_string(seed)});
    return run(Options::Parse(arguments, Driver::kExtraOptions));
}

// Even this short look at the game runs in a child, so that its singletons do not start in the
// parent, from which the later runs are forked. The rows travel as JSON text, which must fit in
// the 16384 bytes that a job may answer, and their columns are read back below by position.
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
    // A good answer is a JSON array and starts with "[", so it cannot be mistaken for an error.
    if (answer.starts_with("error")) throw std::runtime_error(answer);
    std::vector<LevelRun::Level> levels;
    for (const Json& row : Json::parse(answer)) {
        const int id = row[0];
        // Levels keep the survey's order and come once each, even if named twice; an id that
        // matches no level is passed over.
        if (settings.only.empty() || std::ranges::count(settings.only, id) > 0) {
            levels.push_back({id, row[1], row[2], row[3], row[4]});
        }
    }
    return levels;
}

/// Plays every level on every seed with both players, each run a game of its own, and counts how each ended.
void PlayAll(const Settings& settings, std::vector<LevelTable::Tally>& tallies) {
    struct Run {
        // Refers into the caller's vector, which must not grow or move while the runs are held.
        LevelTable::Tally& tally;
        Player player;
        int seed;
    };
    std::vector<Run> runs;
    std::vector<Processes::Job> jobs;
    for (LevelTable::Tally& tally : tallies) {
        for (int seed = 1; seed <= settings.seeds; ++seed) {
            for (const Player player : {Player::Bot, Player::Random}) {
                // Runs and jobs are filled in step, so that answer i belongs to run i.
                runs.push_back({tally, player, seed});
                // The loop's variables are copied because the job is called after the loops are
                // over. It runs in a child, where a change to the tally would be lost, so it only
                // returns text.
                jobs.emplace_back([&settings, id = tally.level.id, seed, player] {
                    return OnAFreshSave(settings, seed,
                                        [&](const Options& options) { return LevelRun::Play(options, id, player); });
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
    // Counting in job order, not in the order the runs ended, keeps the tallies' lists in the same
    // order from one time to the next.
    for (size_t i = 0; i < runs.size(); ++i) LevelTable::Count(runs[i].tally, runs[i].player, runs[i].seed, answers[i]);
}

}  // namespace

// Exits with 0 when every level keeps to its band, 1 when at least one does not, and 2 when the
// work itself could not be done.
int main(int count, char** arguments) {
    try {
        const auto start = std::chrono::steady_clock::now();
        const Settings settings = ReadArguments(count, arguments);
        if (settings.help) {
            fmt::print("{}", kUsage);
            return 0;
        }
        std::vector<LevelTable::Tally> tallies;
        for (const LevelRun::Level& level : Survey(settings)) tallies.push_back({level});
        PlayAll(settings, tallies);

        fmt::print("{}", LevelTable::Print(tallies));
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        // Two players for each seed and level: 20 seeds on 3 levels make 120 runs.
        fmt::print("{} runs on {} seeds in {:.0f} s, {} at once.\n", 2 * settings.seeds * tallies.size(),
                   settings.seeds, spent.count(), settings.jobs);
        bool allWell = true;
        for (const LevelTable::Tally& tally : tallies) {
            for (const std::string& fault : LevelTable::Faults(tally)) {
                fmt::print("{}\n", fault);
                allWell = false;
            }
        }
        return allWell ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "unfasten-levels: {}\n", error.what());
        return 2;
    }
}
