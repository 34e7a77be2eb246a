/*
 * Stores records in the preferences as text and reads them back. UpdateData writes and flushes at
 * once; InsertData leaves the flush to the caller. For the batch save, AutoUpdateData fills a
 * queue that Update empties through UpdateAll as time passes.
 */
#include "foundation/saves/StoreDataService.h"

#include "engine/storage/Prefs.h"
#include "foundation/core/Logging.h"

namespace StoreDataService {
namespace {

// Not owned: a queued record must stay alive until UpdateAll has written it.
std::vector<BaseData*> Datas;
float timer = 0;

}  // namespace

bool HasSetting(const std::string& key) { return Prefs::HasKey(key); }
void DeleteData(const std::string& key) { Prefs::DeleteKey(key); }
std::string GetString(const std::string& key) { return Prefs::GetString(key); }
void SetString(const std::string& key, const std::string& value) { Prefs::SetString(key, value); }
void SaveDatas() { Prefs::Flush(); }

std::string GetTablekey(const BaseData& record) {
    // The plain base, which stands in for a record of an unknown name, has no key and is never stored.
    if (typeid(record) == typeid(BaseData)) {
        LogManager::LogError(record.ClassName() + "-No PrimaryKey in Class");
        return "";
    }
    // For PassData with ID 0 this gives "PassData0".
    return record.ClassName() + std::to_string(record.ID);
}

void InsertData(BaseData& record) {
    if (const std::string key = GetTablekey(record); !key.empty()) SetString(key, WriteJson(record.ToJson(), true));
}

void RemoveData(const BaseData& record) {
    if (const std::string key = GetTablekey(record); !key.empty()) DeleteData(key);
}

void UpdateData(BaseData& record) {
    InsertData(record);
    SaveDatas();
}

// Empty text becomes a null JSON, which is still passed to ReadFields before the result is false.
// Errors from parsing or reading go through to the caller.
bool GetDataRefl(const std::string& key, BaseData& record) {
    const std::string text = GetString(key);
    const Json json = text.empty() ? Json() : ParseJson(text);
    record.ReadFields(json);
    return !json.is_null();
}

void AutoUpdateData(BaseData& record) {
    if (!record.IsModify()) Datas.push_back(&record);
}

void Update(float elapsedSeconds) {
    timer += elapsedSeconds;
    if (timer <= 1) return;
    // Subtracting keeps the remainder: 0.9 s and then 0.3 s make 1.2, so a batch is written and
    // 0.2 counts towards the next.
    timer -= 1;
    UpdateAll();
}

void UpdateAll() {
    for (; !Datas.empty(); Datas.pop_back()) {
        // The mark is cleared before the write, so the stored "IsModify" is false and the record
        // can be queued again later.
        Datas.back()->Saved();
        Datas.back()->SaveData();
    }
}

}  // namespace StoreDataService

namespace LocalStorageUtil {

int GetCacheInt(const std::string& key) { return Prefs::GetInt(key); }
void SetCacheInt(const std::string& key, int value) { Prefs::SetInt(key, value); }
float GetCacheFloat(const std::string& key) { return Prefs::GetFloat(key); }
void SetCacheFloat(const std::string& key, float value) { Prefs::SetFloat(key, value); }
std::string GetCacheStr(const std::string& key) { return Prefs::GetString(key); }
void SetCacheStr(const std::string& key, const std::string& value) { Prefs::SetString(key, value); }
void DeleteCache(const std::string& key) { Prefs::DeleteKey(key); }

}  // namespace LocalStorageUtil
