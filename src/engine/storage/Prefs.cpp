/*
 * Serves reads and writes of preferences from a map in memory and copies changes to an SQLite file
 * in batches. Open locks the folder and loads the table into the map; from then on setters touch
 * only the map and note the changed keys. Flush merely raises a flag, and Commit acts on it by
 * writing the noted keys in one transaction. The database handle, the map and the flags live in
 * one store that is shared by all functions and has no locking of its own.
 */
#include "engine/storage/Prefs.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>

#include <map>
#include <set>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/Immortal.h"

namespace Prefs {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// `changed` holds keys only. Whether a key is written or deleted is decided at commit time, by
// whether `values` still has it.
struct Store {
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database{nullptr, &sqlite3_close};
    std::map<std::string, Value> values;
    std::set<std::string> changed;
    bool flushAsked = false, failing = false;
};

struct SqlError : std::runtime_error {
    // The low byte of an extended SQLite code is its primary code, so 266, a failed read, compares
    // as SQLITE_IOERR, 10.
    explicit SqlError(int result) : runtime_error(sqlite3_errstr(result)), code(result & 0xFF) {}
    int code;
};

Store& TheStore() { return Immortal<Store>(); }

int Checked(int result) {
    // Stepping through a statement reports a row or the end with codes of their own, which are
    // successes too.
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw SqlError(result);
    return result;
}

void Execute(const char* sql) { Checked(sqlite3_exec(TheStore().database.get(), sql, nullptr, nullptr, nullptr)); }

Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Checked(sqlite3_prepare_v2(TheStore().database.get(), sql, -1, &statement, nullptr));
    return {statement, &sqlite3_finalize};
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

void Load(const fs::path& file) {
    Store& store = TheStore();
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(file.c_str(), &database);
    // SQLite usually hands out a handle even when opening fails, and it must still be closed. The
    // store therefore owns it before the result is checked.
    store.database.reset(database);
    Checked(opened);
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");

    // Open may load a second time after a first load broke off midway, and rows from that first
    // attempt must not stay.
    store.values.clear();
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Checked(sqlite3_step(rows.get())) == SQLITE_ROW) {
        Value& value = store.values[ColumnText(rows.get(), 0)];
        switch (sqlite3_column_type(rows.get(), 1)) {
            case SQLITE_INTEGER: value = sqlite3_column_int(rows.get(), 1); break;
            case SQLITE_FLOAT: value = static_cast<float>(sqlite3_column_double(rows.get(), 1)); break;
            // Text lands here, and so does a NULL, which ColumnText turns into an empty string.
            default: value = ColumnText(rows.get(), 1);
        }
    }
}

// Takes the first number whose name is free, so files set aside earlier are never overwritten. The
// database must be closed before this runs.
fs::path MoveAside(const fs::path& file) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.unreadable-{}", file.string(), number);
    }
    // The write-ahead log and its index belong to the old database. Left behind, they would sit
    // beside the new file under the names that SQLite looks for.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
    }
    return aside;
}

// Writes the key's present state: a key that is gone from the map is deleted from the table. Runs
// inside the transaction that Commit opens.
void Write(const std::string& key) {
    const auto entry = TheStore().values.find(key);
    const bool deleted = entry == TheStore().values.end();
    const Statement statement =
        Prepare(deleted ? "DELETE FROM prefs WHERE key = ?1" : "INSERT OR REPLACE INTO prefs VALUES(?1, ?2)");
    const auto bindText = [&](int place, const std::string& text) {
        // SQLITE_STATIC makes SQLite use the text without copying it. The key and the map entry
        // both outlive the statement, which ends with this function.
        sqlite3_bind_text(statement.get(), place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    };
    bindText(1, key);
    if (!deleted) {
        if (const int* number = std::get_if<int>(&entry->second)) sqlite3_bind_int(statement.get(), 2, *number);
        if (const float* real = std::get_if<float>(&entry->second)) sqlite3_bind_double(statement.get(), 2, *real);
        if (const auto* text = std::get_if<std::string>(&entry->second)) bindText(2, *text);
    }
    Checked(sqlite3_step(statement.get()));
}

template <class T>
T Get(const std::string& key, const T& fallback) {
    const auto entry = TheStore().values.find(key);
    const T* value = entry == TheStore().values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(const std::string& key, const Value& value) {
    const auto [entry, added] = TheStore().values.try_emplace(key, value);
    // Setting a value equal to the stored one marks nothing, so it causes no write. A change of
    // type alone, such as from 1 to 1.0, does count.
    if (added || std::exchange(entry->second, value) != value) TheStore().changed.insert(key);
}

}  // namespace

void Open(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // The lock is held until the process ends, however it ends.
    const int lock = open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    if (lock < 0) throw std::runtime_error("cannot use the save folder " + folder.string());
    // LOCK_NB makes a second process fail at once instead of waiting for the first to end.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error("the game is already running with the save folder " + folder.string());
    }

    const fs::path file = folder / "prefs.db";
    try {
        Load(file);
    } catch (const SqlError& error) {
        // The statement was finalized while the exception unwound, so the handle can close here,
        // before the file is renamed.
        TheStore().database.reset();
        // A full disk or a missing right says nothing about the file, which then stays where it is.
        if (error.code != SQLITE_CORRUPT && error.code != SQLITE_NOTADB && error.code != SQLITE_ERROR) {
            throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), error.what()));
        }
        const fs::path aside = MoveAside(file);
        // An error from this second load is not caught here and leaves Open as it is.
        Load(file);
        Log::Error("The saved game could not be read. It is kept as " + aside.string());
        Application::Get().onNotice({Notice::Kind::SaveUnreadable, aside});
    }
}

bool HasKey(const std::string& key) { return TheStore().values.contains(key); }
int GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
float GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }
std::string GetString(const std::string& key, const std::string& fallback) { return Get(key, fallback); }
void SetInt(const std::string& key, int value) { Set(key, value); }
void SetFloat(const std::string& key, float value) { Set(key, value); }
void SetString(const std::string& key, const std::string& value) { Set(key, value); }

void DeleteKey(const std::string& key) {
    if (TheStore().values.erase(key)) TheStore().changed.insert(key);
}

void DeleteAll() {
    // The map is emptied first, and the keys of its old contents are then noted for deletion.
    for (const auto& [key, value] : std::exchange(TheStore().values, {})) TheStore().changed.insert(key);
}

void Flush() { TheStore().flushAsked = true; }

void Commit() {
    Store& store = TheStore();
    // The request is used up even if the write then fails, so a retry needs another Flush. Without
    // a database the changed keys simply stay noted.
    if (!std::exchange(store.flushAsked, false) || store.changed.empty() || !store.database) return;
    try {
        Execute("BEGIN IMMEDIATE");
        for (const std::string& key : store.changed) Write(key);
        Execute("COMMIT");
        // Cleared only after the commit has succeeded, so a failed transaction keeps all its keys
        // for the next attempt.
        store.changed.clear();
        store.failing = false;
    } catch (const SqlError& error) {
        // Called directly, not through Execute: if BEGIN itself failed there is nothing to roll
        // back, and the resulting error must not throw from this handler.
        sqlite3_exec(store.database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error(std::string("The game could not be saved: ") + error.what());
        // Only the first of a row of failures raises a notice, while each one is logged. A
        // successful commit resets this.
        if (!std::exchange(store.failing, true)) Application::Get().onNotice({Notice::Kind::SaveFailed, error.what()});
    }
}

}  // namespace Prefs
