/*
 * Runs the game as a command loop: each non-empty line from standard input goes to one Driver, and
 * its answer goes out as one line of JSON. An exception that reaches main ends the loop with a
 * message on stderr and exit code 1.
 */
#include <fmt/format.h>

#include <iostream>

#include "drive/Driver.h"
#include "engine/FrameLoop.h"
#include "engine/core/Application.h"

int main(int count, char** arguments) {
    try {
        const Options options = Options::Parse({arguments + 1, arguments + count}, Driver::kExtraOptions);
        if (options.version) fmt::print("Unfasten {}\n", Application::Get().version);
        if (options.help) {
            fmt::print(
                "usage: unfasten-drive [options] < commands    (docs/driver.md lists the commands)\n{}"
                "  --seed N         seeds all chance (default: 1)\n"
                "  --now SECONDS    the device clock at the start, in Unix seconds\n",
                Options::Usage());
        }
        if (options.help || options.version) return 0;

        Driver driver(options);
        // Quitting is tested before the read, so a command that quits the game ends the loop
        // without waiting for another line.
        for (std::string line; !Application::Get().IsQuitting() && std::getline(std::cin, line);) {
            // The flush lets a program that talks over pipes read each answer before it sends its
            // next command.
            if (!line.empty()) std::cout << WriteJson(driver.Execute(line)) << '\n' << std::flush;
        }
        // Shutdown comes before the look at Failure, so a failure recorded while shutting down
        // also gives exit code 1.
        FrameLoop::Shutdown();
        if (!Application::Get().Failure().empty()) throw std::runtime_error(Application::Get().Failure());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "unfasten-drive: {}\n", error.what());
        return 1;
    }
}
