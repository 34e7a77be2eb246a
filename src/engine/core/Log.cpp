/*
 * Sends each line to the listeners and then, if printing is enabled, to the standard error stream.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

#include "engine/core/Immortal.h"

namespace Log {
namespace {

// Reached through Immortal, so that logging also works while static objects are being made or
// destroyed.
struct State {
    bool enabled = true;
    std::vector<std::function<void(Severity, const std::string&)>> listeners;
};

void Write(Severity severity, const char* prefix, const std::string& line) {
    // Listeners get the line without its prefix; the severity tells them the kind.
    for (const auto& listener : Immortal<State>().listeners) listener(severity, line);
    if (Immortal<State>().enabled) std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

}  // namespace

void Info(const std::string& line) { Write(Severity::Info, "", line); }
void Warning(const std::string& line) { Write(Severity::Warning, "warning: ", line); }
void Error(const std::string& line) { Write(Severity::Error, "error: ", line); }

bool IsEnabled() { return Immortal<State>().enabled; }
void SetEnabled(bool enabled) { Immortal<State>().enabled = enabled; }

// Nothing here removes a listener, so whatever it captures must last as long as logging does.
void Listen(std::function<void(Severity, const std::string&)> listener) {
    Immortal<State>().listeners.push_back(std::move(listener));
}

}  // namespace Log
