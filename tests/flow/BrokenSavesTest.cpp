#include "engine/core/Files.h"
#include "engine/storage/Prefs.h"
#include "foundation/saves/DataSaveManager.h"
#include "support/GameTest.h"
#include "support/HandWrittenSaves.h"

namespace {

/// One way to spoil a stored record: what is done, and the record it gives.
struct Breakage {
    std::string what;
    Json record;
};

constexpr int64_t kHuge = 2'147'483'647;
/// Members that the game writes but never reads back.
const std::set<std::string> kNotRead{"ID", "IsModify", "BankProgress", "StagingProgress"};

/// Where a value sits in a record, as JSON pointers, down into the first entry of every list and map.
void Leaves(const Json& value, const Json::json_pointer& at, std::vector<Json::json_pointer>& found) {
    if (value.is_object() || value.is_array()) {
        if (!value.empty()) {
            const std::string first = value.is_object() ? value.begin().key() : "0";
            Leaves(value.is_object() ? value.begin().value() : value.front(), at / first, found);
        }
        return;
    }
    found.push_back(at);
}

/// Each member left out and of the wrong type, and each number in it, however deep, negative and huge.
std::vector<Breakage> BreakagesOf(const Json& record) {
    std::vector<Breakage> breakages;
    for (const auto& [member, value] : record.items()) {
        if (kNotRead.contains(member)) continue;
        Json missing = record;
        missing.erase(member);
        breakages.push_back({member + " left out", missing});
        Json wrong = record;
        wrong[member] = value.is_string() ? Json(7) : Json("seven");
        breakages.push_back({member + " of the wrong type", wrong});
        std::vector<Json::json_pointer> leaves;
        Leaves(value, Json::json_pointer("/" + member), leaves);
        for (const Json::json_pointer& leaf : leaves) {
            const Json& old = record.at(leaf);
            for (const auto& [what, replacement] : std::vector<std::pair<std::string, Json>>{
                     {"negative", old.is_number() ? Json(-1) : Json()},
                     {"huge", old.is_number()   ? Json(kHuge)
                              : old.is_string() ? Json("99999999999999999999")
                                                : Json()},
                 }) {
                if (replacement.is_null()) continue;
                Json broken = record;
                broken[leaf] = replacement;
                breakages.push_back({leaf.to_string() + " " + what, broken});
            }
        }
    }
    return breakages;
}

/// A player with every record filled in, one of whose records has been spoilt in each way in turn.
class BrokenSaves : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    static Json StoredRecord(const std::string& name) {
        const std::string text = Prefs::GetString(name + "0");
        return text.empty() ? Json() : ParseJson(text);
    }
    /// Starts on these records and waits for the first screen; then, what each record holds as stored.
    Json StartOn(const Json& records) {
        for (const auto& [name, members] : records.items()) GiveRecord(name, members);
        GiveSetting("device_active", "1");
        Start();
        if (!driver->WaitUntil(
                [] { return Pages().IsShowView(UIConfig::UIHomePage) || Pages().IsShowView(UIConfig::UIGamePage); })) {
            ADD_FAILURE() << "no first screen";
        }
        Json stored = Json::object();
        for (const auto& [name, members] : records.items()) stored[name] = StoredRecord(name);
        return stored;
    }
};

TEST_P(BrokenSaves, TheGameStartsAndPlaysAndTheOtherRecordsAreKept) {
    const std::string spoilt = GetParam();
    const Json given = HandWrittenSaves();
    for (const Breakage& breakage : BreakagesOf(given[spoilt])) {
        SCOPED_TRACE(spoilt + ": " + breakage.what);
        Json records = given;
        records[spoilt] = breakage.record;
        Session([&] {
            const Json stored = StartOn(records);
            // The spoilt record may change what the others go on to hold, as the game plays on from it; but none of
            // them is lost: none is put aside as unreadable, and none starts again from nothing.
            for (const auto& [name, members] : stored.items()) {
                if (name == spoilt) continue;
                EXPECT_EQ(Prefs::GetString(name + "0_unreadable"), "") << name;
                if (!members.is_null()) EXPECT_NE(members, SaveDataFactory::Create(name)->ToJson()) << name;
            }
            if (spoilt != "PlayerSaveData") EXPECT_EQ(stored["PlayerSaveData"].value("uname", ""), "Robin");
            // Playable: a level loads, and a screw comes out.
            const Json level = Do("level 6");
            // Offers that the game opens over the level are closed, as a player would.
            for (int look = 0; look < 3; ++look) {
                driver->Wait(0.5);
                for (const Ref<UIBase>& page : Pages().ShownPages()) {
                    if (page->UiData->LayerType != LayerType::Scene && page->UiData->LayerType != LayerType::Sole)
                        Pages().CloseView(page->UiData->ID);
                }
            }
            const auto free =
                std::ranges::find_if(level["screws"], [](const Json& screw) { return screw["free"] == true; });
            ASSERT_NE(free, level["screws"].end());
            Do(fmt::format("pull {}", (*free)["id"].get<int>()));
            // An unreadable record is logged as one; nothing else may be.
            for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::HasSubstr(spoilt)) << error;
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Records, BrokenSaves, testing::ValuesIn(DataSaveManager::dataNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
