#pragma once

#include <memory>

#include "foundation/core/Singleton.h"
#include "foundation/saves/BaseData.h"

namespace SaveDataFactory {

/// An unknown name logs an error and gives a plain BaseData.
std::unique_ptr<BaseData> Create(const std::string& name);

}  // namespace SaveDataFactory

inline namespace TovikGame {

/// Loads the save records once, and hands out the shared instances, which live for the whole run.
class DataSaveManager : public Singleton<DataSaveManager> {
public:
    /// The class names of the 13 records, in the order they are loaded and saved.
    static std::vector<std::string> dataNames();

    /// A record that cannot be read starts fresh; its text is kept under "<key>_unreadable".
    void LoadData();
    BaseData& GetData(const std::string& name);
    template <class T>
    T& GetData() {
        return dynamic_cast<T&>(GetData(TypeName(typeid(T))));
    }

    /// Writes every record; "EventId_SaveAllData" does the same.
    void SaveData();
    void SaveData(const std::string& name);
    /// Empties the whole store, without a flush.
    void ClearData();

private:
    static std::unique_ptr<BaseData> Load(const std::string& name);

    OrderedMap<std::unique_ptr<BaseData>> allDatas;
    std::vector<std::unique_ptr<BaseData>> retired;
};

}  // namespace TovikGame

/// The shared record of a class.
template <class T>
T& Saved() {
    return DataSaveManager::instance().GetData<T>();
}
