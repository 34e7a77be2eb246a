/*
 * Turns a record into JSON and hands it to the store, unless the record is retired.
 */
#include "foundation/saves/BaseData.h"

#include "foundation/core/Logging.h"
#include "foundation/saves/StoreDataService.h"

void BaseData::SaveData() {
    if (!retired) StoreDataService::UpdateData(*this);
}

void BaseData::ToLog(const std::string& desc) { FerolinLogger::Log(desc + "：" + WriteJson(ToJson(), true)); }

// Queue first, then mark: AutoUpdateData skips a marked record, which keeps it from being queued
// twice.
void BaseData::AutoSave() {
    StoreDataService::AutoUpdateData(*this);
    modify = true;
}

Json BaseData::ToJson() {
    Json json{{"ID", ID}};
    json.update(Properties());
    json["IsModify"] = modify;
    json.update(WriteFields());
    return json;
}
