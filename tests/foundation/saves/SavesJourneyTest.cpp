#include "engine/core/Files.h"
#include "engine/storage/Prefs.h"
#include "foundation/saves/DataSaveManager.h"
#include "support/GameTest.h"

namespace {

class SavesJourney : public GameTest {
protected:
    /// Every record, written by hand with all its members in their stored order.
    static Json HandWritten() { return ParseJson(ReadFile(ProjectFolder() / "tests/foundation/saves/records.json")); }

    static void ExpectTheGameHolds(const Json& records) {
        for (const auto& [name, members] : records.items()) {
            EXPECT_EQ(WriteJson(DataSaveManager::instance().GetData(name).ToJson(), true), WriteJson(members, true))
                << name;
        }
    }
};

TEST_F(SavesJourney, HandWrittenRecordsLoadAndSurviveRestartsUnchanged) {
    const Json records = HandWritten();
    std::vector<std::string> names;
    for (const auto& [name, members] : records.items()) names.push_back(name);
    ASSERT_EQ(names, DataSaveManager::dataNames());

    for (const auto& [name, members] : records.items()) GiveRecord(name, members);
    // A player who has already played today, so that start-up has nothing to count.
    GiveSetting("device_active", "1");
    Session([&] {
        Start();
        ExpectTheGameHolds(records);
    });
    Session([&] {
        Start();
        ExpectTheGameHolds(records);
    });

    Prefs::Open(Scratch() / "save");
    for (const auto& [name, members] : records.items()) {
        const std::string stored = Prefs::GetString(name + "0");
        EXPECT_THAT(stored, testing::HasSubstr("\n")) << name << " was not written by the game";
        EXPECT_EQ(WriteJson(ParseJson(stored), true), WriteJson(members, true));
    }
}

}  // namespace
