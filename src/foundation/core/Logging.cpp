/*
 * Filters messages by the configured level and hands the rest to the engine's log. The
 * FerolinLogger functions only build the text and go through the same filter.
 */
#include "foundation/core/Logging.h"

#include "engine/core/Log.h"
#include "foundation/settings/BMSConfig.h"

// Read anew for each message, so a changed configuration counts from the next one.
LogLevel LogManager::CurrentLogLevel() { return static_cast<LogLevel>(BMSConfig::data.LOGLEVEL); }

void LogManager::Log(const std::string& message, LogLevel level) {
    // Levels rise from None to Debug. At Warning, errors and warnings pass with their default
    // levels, but plain messages, which default to Debug, do not.
    if (CurrentLogLevel() >= level) ::Log::Info(message);
}

void LogManager::LogWarning(const std::string& message, LogLevel level) {
    if (CurrentLogLevel() >= level) ::Log::Warning(message);
}

void LogManager::LogError(const std::string& message, LogLevel level) {
    if (CurrentLogLevel() >= level) ::Log::Error(message);
}

void FerolinLogger::Log(const std::string& msg) { LogManager::Log(fmt::format("{} - {}", TAG, msg)); }
void FerolinLogger::LogWarning(const std::string& msg) { LogManager::LogWarning(fmt::format("{} - {}", TAG, msg)); }
void FerolinLogger::LogError(const std::string& msg) { LogManager::LogError(fmt::format("{} - {}", TAG, msg)); }

// Both tags appear: tag "Shop" gives "FerolinLogger - Shop - " and the message.
void FerolinLogger::Log(const std::string& tag, const std::string& msg) { Log(tag + " - " + msg); }
void FerolinLogger::LogWarning(const std::string& tag, const std::string& msg) { LogWarning(tag + " - " + msg); }
void FerolinLogger::LogError(const std::string& tag, const std::string& msg) { LogError(tag + " - " + msg); }
