#pragma once

#include "foundation/saves/BaseData.h"

/// Keeps the save records in the preferences, each as indented JSON under its class name and its id.
namespace StoreDataService {

bool HasSetting(const std::string& key);
inline bool IsDataExit(const std::string& key) { return HasSetting(key); }
void DeleteData(const std::string& key);
std::string GetString(const std::string& key);
void SetString(const std::string& key, const std::string& value);
void SaveDatas();

/// The class name and the id. A plain BaseData has none: that logs an error and gives the empty text.
std::string GetTablekey(const BaseData& record);
void UpdateData(BaseData& record);
/// Like UpdateData, without the flush.
void InsertData(BaseData& record);
void RemoveData(const BaseData& record);
/// Fills a fresh record from the stored text. False when that holds no object; throws when it cannot be read.
bool GetDataRefl(const std::string& key, BaseData& record);

template <class T>
T GetData(const std::string& key) {
    T record;
    GetDataRefl(key, record);
    return record;
}
/// The record of type T stored under another id.
template <class T>
T GetData(const T&, const std::string& _primaryKeyValue) {
    return GetData<T>(TypeName(typeid(T)) + _primaryKeyValue);
}

// The batch save: what is queued is written once a second.
void AutoUpdateData(BaseData& record);
void Update(float elapsedSeconds);
void UpdateAll();

}  // namespace StoreDataService

/// Plain values in the preferences. Nothing here flushes; an absent key reads as 0 or as the empty text.
namespace LocalStorageUtil {

int GetCacheInt(const std::string& key);
void SetCacheInt(const std::string& key, int value);
float GetCacheFloat(const std::string& key);
void SetCacheFloat(const std::string& key, float value);
std::string GetCacheStr(const std::string& key);
void SetCacheStr(const std::string& key, const std::string& value);
void DeleteCache(const std::string& key);

}  // namespace LocalStorageUtil
