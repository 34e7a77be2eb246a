/*
 * Creates, loads, saves and clears the shared instance of each save record. RecordClasses ties a
 * class name to a way to construct it, and the same name is the key in allDatas and the start of
 * the storage key. GetData loads a record when it is first asked for; LoadData merely does so for
 * all the names in advance. A record whose stored text fails to load is replaced by one with
 * defaults, after the text has been copied aside.
 */
#include "foundation/saves/DataSaveManager.h"

#include "engine/storage/Prefs.h"
#include "foundation/core/Logging.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/saves/BuildHomeData.h"
#include "foundation/saves/PassData.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/saves/PrizeRecords.h"
#include "foundation/saves/RaceSaveData.h"
#include "foundation/saves/ShopRecords.h"
#include "foundation/saves/StoreDataService.h"
#include "foundation/saves/TaskRecords.h"

// The mapping of every record is compiled here alone, which keeps the features' files quick to build.
template <class T>
void SaveRecord<T>::ReadFields(const Json& json) {
    // The cast holds because each record derives from SaveRecord of itself, as PassData does from
    // SaveRecord<PassData>.
    JsonMapper::Read(json, static_cast<T&>(*this));
}

template <class T>
Json SaveRecord<T>::WriteFields() const {
    return JsonMapper::Write(static_cast<const T&>(*this));
}

// The two definitions above are visible only here, so other files that use a record rely on these
// instantiations. A new record needs a line here and an entry in RecordClasses.
template class SaveRecord<PlayerSaveData>;
template class SaveRecord<DailySiginSaveData>;
template class SaveRecord<ShopSaveData>;
template class SaveRecord<BuildHomeData>;
template class SaveRecord<LevelRoundSaveData>;
template class SaveRecord<PassData>;
template class SaveRecord<PiggyBankData>;
template class SaveRecord<RaceSaveData>;
template class SaveRecord<WeeklyTaskSaveData>;
template class SaveRecord<PuzzleData>;
template class SaveRecord<TurntableSaveData>;
template class SaveRecord<StarterPackData>;
template class SaveRecord<UnlimitSupplySaveData>;

namespace {

struct RecordClass {
    std::string name;
    std::unique_ptr<BaseData> (*create)();
};

template <class... T>
std::vector<RecordClass> ClassesOf() {
    return {{TypeName(typeid(T)), []() -> std::unique_ptr<BaseData> { return std::make_unique<T>(); }}...};
}

std::vector<RecordClass> RecordClasses() {
    return ClassesOf<PlayerSaveData, DailySiginSaveData, ShopSaveData, BuildHomeData, LevelRoundSaveData, PassData,
                     PiggyBankData, RaceSaveData, WeeklyTaskSaveData, PuzzleData, TurntableSaveData, StarterPackData,
                     UnlimitSupplySaveData>();
}

// The fresh record's next save overwrites the key, so the text is copied first. An absent key
// reads as the text itself and ends the search, as does an equal copy; a different text there is
// kept, and "_" is added to the name until a place is found.
void KeepUnreadable(const std::string& key) {
    const std::string text = Prefs::GetString(key);
    std::string aside = key + "_unreadable";
    while (Prefs::GetString(aside, text) != text) aside += "_";
    Prefs::SetString(aside, text);
}

}  // namespace

std::unique_ptr<BaseData> SaveDataFactory::Create(const std::string& name) {
    for (const RecordClass& each : RecordClasses()) {
        if (each.name == name) return each.create();
    }
    LogManager::LogError(fmt::format("无对应类型：{},{}", name, "there is no such record class"));
    return std::make_unique<BaseData>();
}

std::vector<std::string> DataSaveManager::dataNames() {
    std::vector<std::string> names;
    std::ranges::transform(RecordClasses(), std::back_inserter(names), &RecordClass::name);
    return names;
}

void DataSaveManager::LoadData() {
    // Unregistering first keeps a second LoadData from leaving two handlers for the event.
    Bus().unRegister(this);
    Bus().Register(EventId_SaveAllData, this, [this] { SaveData(); });
    for (const std::string& name : dataNames()) GetData(name);
}

std::unique_ptr<BaseData> DataSaveManager::Load(const std::string& name) {
    std::unique_ptr<BaseData> record = SaveDataFactory::Create(name);
    const BaseData& made = *record;
    // An unknown name ends here, before GetTablekey would log a second error for the plain base.
    if (typeid(made) == typeid(BaseData)) return record;
    const std::string key = StoreDataService::GetTablekey(made);
    if (!StoreDataService::IsDataExit(key)) return record;
    try {
        if (StoreDataService::GetDataRefl(key, *record)) return record;
        FerolinLogger::LogError("对象为空：" + name);
    } catch (const std::exception& error) {
        LogManager::LogError(fmt::format("没找到对象：{},{}", name, error.what()));
    }
    KeepUnreadable(key);
    // A new instance, because a read that threw midway may have filled some members of the first.
    return SaveDataFactory::Create(name);
}

BaseData& DataSaveManager::GetData(const std::string& name) {
    // Loading on first use means that asking too early can never put a fresh record over a stored one.
    std::unique_ptr<BaseData>& record = allDatas[name];
    // The lookup above adds an empty entry for a new name, which is filled here. An unknown name
    // keeps its plain BaseData, so the error is logged only on the first request.
    if (!record) record = Load(name);
    return *record;
}

void DataSaveManager::SaveData() {
    for (const auto& [name, record] : allDatas) record->SaveData();
}

void DataSaveManager::SaveData(const std::string& name) {
    // The check keeps the subscript from adding a null entry for a record that was not loaded.
    if (allDatas.contains(name)) allDatas[name]->SaveData();
}

// Moving the pointers leaves the objects where they are, so references handed out earlier stay
// valid, though their SaveData now does nothing. The next GetData makes a new instance, which
// holders of an old reference must ask for.
void DataSaveManager::ClearData() {
    Prefs::DeleteAll();
    for (auto& [name, record] : allDatas) retired.emplace_back(std::move(record))->Retire();
    allDatas.clear();
}
