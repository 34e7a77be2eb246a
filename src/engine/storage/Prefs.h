#pragma once

#include <filesystem>
#include <string>

/// The preferences store: numbers and texts by key, kept in "prefs.db". Before Open it lives in memory only.
/// Problems that the player must hear of go to Application::onNotice.
namespace Prefs {

/// Throws when the folder cannot be used, or another copy of the game is using it.
void Open(const std::filesystem::path& folder);

bool HasKey(const std::string& key);
/// A value of another type reads as absent.
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();

/// Asks for every change so far to be written. All that one frame flushes is one transaction.
void Flush();
/// At the end of a frame: writes, if a flush was asked for. What could not be written waits for the next flush.
void Commit();

}  // namespace Prefs
