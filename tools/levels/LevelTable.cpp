/*
 * Gathers the results of many runs of a level and judges them against limits on how often each
 * player should win. Count files one run's answer in a tally, Faults turns a finished tally into
 * sentences, and Print lays out one row per tally, marking with "<" those for which Faults finds
 * something.
 */
#include "levels/LevelTable.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

/// The first levels teach the game: the bot never loses them.
constexpr int kTeachingLevels = 4;
/// Shares of the bot's runs that it wins: at least this on an ordinary level, and this range on a hard one.
constexpr double kOrdinaryLeast = 0.65, kHardLeast = 0.25, kHardMost = 0.65;
/// From this level on, taps at random win at most this share.
constexpr int kFirstGuardedLevel = 10;
constexpr double kRandomMost = 0.20;

// With no runs the share is 0 rather than a division by zero, so an unplayed level past the
// teaching ones is reported as won too seldom.
double Share(int wins, int runs) { return runs == 0 ? 0 : static_cast<double>(wins) / runs; }

// Rounding is for display only, as limits are compared with the exact share: 35 wins in 54 runs is
// 0.648, which prints as 65% yet falls under 0.65.
std::string Percent(double share) { return fmt::format("{:.0f}%", share * 100); }

}  // namespace

void LevelTable::Count(Tally& tally, LevelRun::Player player, int seed, const std::string& answer) {
    const bool bot = player == LevelRun::Player::Bot;
    // Only the bot's runs are counted, and random wins are divided by the same number, so both
    // players must play equally often. With 20 runs each, 5 random wins make 25%.
    if (bot) ++tally.runs;
    if (answer == "win") {
        ++(bot ? tally.botWins : tally.randomWins);
    } else if (answer == "stuck") {
        ++tally.stuck;
        tally.stuckRuns.push_back(fmt::format("seed {}, {}", seed, bot ? "bot" : "random"));
    } else if (answer != "full") {
        // Any other answer is kept as an error text. A bot run that failed has already been
        // counted, so it lowers the bot's share just as a loss does.
        tally.errors.push_back(answer);
    }
}

std::vector<std::string> LevelTable::Faults(const Tally& tally) {
    std::vector<std::string> faults;
    const LevelRun::Level& level = tally.level;
    const std::string title = fmt::format("level {} ({})", level.id, level.name);
    const double bot = Share(tally.botWins, tally.runs), random = Share(tally.randomWins, tally.runs);
    // The teaching rule comes first, so a hard level among the first four must still be won every
    // time.
    if (level.id <= kTeachingLevels) {
        if (tally.botWins < tally.runs)
            faults.push_back(fmt::format("{}: the bot won {}, not always", title, Percent(bot)));
    } else if (level.hard) {
        // Both ends are allowed: of 20 runs, 5 to 13 wins pass, while 4 or 14 are a fault.
        if (bot < kHardLeast || bot > kHardMost) {
            faults.push_back(fmt::format("{}: the bot won {}, outside {} to {} for a hard level", title, Percent(bot),
                                         Percent(kHardLeast), Percent(kHardMost)));
        }
    } else if (bot < kOrdinaryLeast) {
        faults.push_back(fmt::format("{}: the bot won {}, under {} for an ordinary level", title, Percent(bot),
                                     Percent(kOrdinaryLeast)));
    }
    // This check stands apart from the bot's, so one level can have both faults. Of 20 runs, 4
    // random wins pass and 5 do not.
    if (level.id >= kFirstGuardedLevel && random > kRandomMost) {
        faults.push_back(fmt::format("{}: random taps won {}, over {}", title, Percent(random), Percent(kRandomMost)));
    }
    // Stuck runs of both players share one count, hence the total of twice the bot's runs.
    if (tally.stuck > 0) {
        faults.push_back(fmt::format("{}: {} of {} runs were stuck with screws left ({})", title, tally.stuck,
                                     2 * tally.runs, fmt::join(tally.stuckRuns, "; ")));
    }
    for (const std::string& error : tally.errors) faults.push_back(fmt::format("{}: a run failed: {}", title, error));
    return faults;
}

std::string LevelTable::Print(const std::vector<Tally>& tallies) {
    std::string table = fmt::format("{:>5}  {:<18} {:>4}  {:>6} {:>7}  {:>4}  {:>6}  {:>5}\n", "level", "name", "hard",
                                    "screws", "colours", "bot", "random", "stuck");
    for (const Tally& tally : tallies) {
        const LevelRun::Level& level = tally.level;
        table +=
            fmt::format("{:>5}  {:<18} {:>4}  {:>6} {:>7}  {:>4}  {:>6}  {:>5}{}\n", level.id, level.name,
                        level.hard ? "yes" : "", level.screws, level.colours, Percent(Share(tally.botWins, tally.runs)),
                        Percent(Share(tally.randomWins, tally.runs)), tally.stuck, Faults(tally).empty() ? "" : "  <");
    }
    return table;
}
