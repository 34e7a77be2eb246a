#pragma once

#include <string>

#include "foundation/core/JsonMapper.h"

/// The base of the save records. A feature changes its record and calls SaveData.
class BaseData {
public:
    virtual ~BaseData() = default;

    /// Completes the storage key; always 0.
    int ID = 0;

    /// Writes the record and flushes. All that one frame saves reaches the disk together.
    void SaveData();
    void ToLog(const std::string& desc);

    /// Queues the record for the batch save, which no feature uses.
    void AutoSave();
    void Saved() { modify = false; }
    bool IsModify() const { return modify; }

    /// After the player's data is cleared, features still hold their old records. Those must not write again.
    void Retire() { retired = true; }

    std::string ClassName() const { return TypeName(typeid(*this)); }
    Json ToJson();
    /// Throws for a member of the wrong type.
    virtual void ReadFields(const Json&) {}

protected:
    /// Computed members, stored between "ID" and "IsModify" and never read back.
    virtual Json Properties() { return Json::object(); }
    virtual Json WriteFields() const { return Json::object(); }

private:
    bool modify = false;
    bool retired = false;
};

/// A record whose stored members are those that `T` lists with JSON_MEMBERS.
template <class T>
class SaveRecord : public BaseData {
public:
    void ReadFields(const Json& json) override;

protected:
    Json WriteFields() const override;
};
