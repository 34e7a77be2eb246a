#pragma once

#include <fmt/format.h>

#include <string>

enum class LogLevel { None, Error, Warning, Info, Debug };

/// Writes a message when the remote configuration's level reaches the message's.
namespace LogManager {

LogLevel CurrentLogLevel();
void Log(const std::string& message, LogLevel level = LogLevel::Debug);
void LogWarning(const std::string& message, LogLevel level = LogLevel::Warning);
void LogError(const std::string& message, LogLevel level = LogLevel::Error);

}  // namespace LogManager

/// The same, with the feature's tag in front.
namespace FerolinLogger {

inline constexpr const char* TAG = "FerolinLogger";

void Log(const std::string& msg);
void Log(const std::string& tag, const std::string& msg);
void LogWarning(const std::string& msg);
void LogWarning(const std::string& tag, const std::string& msg);
void LogError(const std::string& msg);
void LogError(const std::string& tag, const std::string& msg);

}  // namespace FerolinLogger
