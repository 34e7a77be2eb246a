#pragma once

#include <exception>
#include <functional>
#include <string>

/// The engine's log. Listeners hear every line, even while printing is switched off.
namespace Log {

enum class Severity { Info, Warning, Error };

void Info(const std::string& line);
void Warning(const std::string& line);
void Error(const std::string& line);

/// On from the start, until the game switches it off.
bool IsEnabled();
void SetEnabled(bool enabled);
void Listen(std::function<void(Severity, const std::string&)> listener);

}  // namespace Log

/// Runs a callback so that an exception is logged and ends only that call. False when it threw.
template <class F>
bool Guarded(F&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string("Unhandled exception: ") + error.what());
        return false;
    }
}
