// The benchmark: runs the game in a few processes, drawing offscreen at 540 × 960, prints a table of its figures
// against their limits and, as its last line, the figures as one JSON object. It measures; it does not judge.
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "bench/Phases.h"
#include "engine/FrameLoop.h"

namespace {

namespace fs = std::filesystem;

/// Runs a phase in a child process on a fresh save, and answers its figures.
Json InAProcessOfItsOwn(const std::function<Json(const std::string&)>& phase, const char* name) {
    // mkdtemp overwrites the six X's in place, so from then on `folder` holds the real path, which
    // the child inherits through fork.
    std::string folder = (fs::temp_directory_path() / "unfasten-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("cannot make a save folder");
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
    // Text still buffered at the fork would exist in both processes and come out twice, since the
    // child flushes its own copy before it ends.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        int status = 0;
        std::string answer;
        try {
            answer = WriteJson(phase(folder));
            // Shutting down inside the try, before anything is written, means that an exception
            // here replaces the figures with an error instead of following them into the pipe.
            FrameLoop::Shutdown();
        } catch (const std::exception& error) {
            answer = WriteJson(Json{{"error", error.what()}});
            status = 1;
        }
        [[maybe_unused]] const ssize_t written = write(pipeEnds[1], answer.data(), answer.size());
        close(pipeEnds[1]);
        std::fflush(nullptr);
        // Leaves without running the static destructors and exit handlers that the child has from
        // its parent; since _exit flushes nothing either, the flush above is needed.
        _exit(status);
    }
    // The read loop ends only when no write end is open any more; were the parent to keep this
    // one, it would wait for ever.
    close(pipeEnds[1]);
    std::string answer;
    char buffer[4096];
    // The pipe is emptied before waitpid: a child whose answer overfills the pipe blocks in write
    // until somebody reads, so waiting first could leave both stuck.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    fs::remove_all(folder);
    // A child that dies before it writes, from a signal for example, leaves the answer empty.
    // Failure is told from the answer alone; the exit status is collected but not looked at.
    Json figures = answer.empty() ? Json{{"error", "the process ended without an answer"}} : Json::parse(answer);
    if (figures.contains("error")) throw std::runtime_error(fmt::format("{}: {}", name, figures["error"].dump()));
    return figures;
}

struct Row {
    const char* key;
    const char* what;
    double value;
    double limit;  ///< 0 for none
};

}  // namespace

int main() {
    try {
        // The final 0 keeps a value that the environment already has, so a caller can choose
        // another video driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        const Json start = InAProcessOfItsOwn(Phases::Start, "start");
        const Json levels = InAProcessOfItsOwn(Phases::Levels, "levels");
        const Json home = InAProcessOfItsOwn(Phases::Home, "home");

        // Most time limits are multiples of this, so they scale with the machine: a floor of 0.5
        // ms allows 7 ms for a level frame and 50 ms for a level load.
        const double floor = levels["floor_ms"];
        const int draws = std::max(levels["draws"].get<int>(), home["draws"].get<int>());
        const double peak =
            std::max({start["peak_mb"].get<double>(), levels["peak_mb"].get<double>(), home["peak_mb"].get<double>()});
        const std::vector<Row> rows{
            {"floor_ms", "a clear and one full-screen textured quad", floor, 0},
            {"level_frame_ms", "the largest level, turning, with its HUD", levels["level_frame_ms"], 14 * floor},
            {"home_frame_ms", "the home page, every button, a finished house", home["home_frame_ms"], 12 * floor},
            {"update_p99_ms", "game and physics while the bot plays it", levels["update_p99_ms"], 3 * floor},
            {"draws", "the most draw calls in a frame", static_cast<double>(draws), 150},
            {"level_load_ms", "loading the largest level", levels["level_load_ms"], 100 * floor},
            {"start_s", "launch to a playable level 1, at 60 frames a second", start["start_s"], 1.5},
            {"rss_mb", "peak memory", peak, 300},
            {"rss_growth_mb", "growth from the 20th to the 120th level load", levels["rss_growth_mb"], 10},
        };
        fmt::print("The largest level is {}, with {} screws; the bot's game of {} frames ended: {}.\n\n",
                   levels["largest_level"].get<int>(), levels["largest_screws"].get<int>(),
                   levels["bot_frames"].get<int>(), levels["bot"].get<std::string>());
        fmt::print("{:<15} {:>10} {:>10}  {}\n", "figure", "measured", "at most", "what");
        Json all = Json::object();
        for (const Row& row : rows) {
            // A limit of 0 prints as a blank column and can never be marked as over.
            const std::string limit = row.limit > 0 ? fmt::format("{:.2f}", row.limit) : "";
            const char* mark = row.limit > 0 && row.value > row.limit ? "  OVER" : "";
            fmt::print("{:<15} {:>10.2f} {:>10}  {}{}\n", row.key, row.value, limit, row.what, mark);
            // Values keep three decimals, 12.34567 becoming 12.346, while draws stays a whole
            // number. The std::string makes this a comparison of text rather than of pointers.
            all[row.key] = row.key == std::string("draws") ? Json(draws) : Json(std::round(row.value * 1000) / 1000);
        }
        std::cout << WriteJson(all) << std::endl;
        // Figures over their limits still end in 0; only an exception, such as a phase that
        // failed, gives 1.
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "unfasten-bench: {}\n", error.what());
        return 1;
    }
}
