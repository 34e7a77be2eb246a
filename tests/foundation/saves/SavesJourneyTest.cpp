/*
 * Plays two sessions of the game on the same save and checks that the records come through a
 * restart unchanged. The first session starts from hand-written records and writes what it holds
 * to a file; the second starts again and compares its records with that file. At the end the store
 * is opened directly, so that the stored text is checked as well as the loaded objects.
 */
#include "engine/storage/Prefs.h"
#include "foundation/saves/DataSaveManager.h"
#include "support/GameTest.h"
#include "support/HandWrittenSaves.h"

namespace {

class SavesJourney : public GameTest {
protected:
    static Json RecordsHeld() {
        Json records = Json::object();
        for (const std::string& name : DataSaveManager::dataNames()) {
            records[name] = DataSaveManager::instance().GetData(name).ToJson();
        }
        return records;
    }
    /// The ranking counts the day's total afresh at every start, so that member alone may differ.
    static std::string Comparable(const std::string& name, Json members) {
        // Only the player's record has this member; the others are compared whole.
        if (name == "PlayerSaveData") members["dailyRankingData"].erase("totalRankingPassNum");
        return WriteJson(members, true);
    }
};

TEST_F(SavesJourney, EveryRecordSurvivesARestartUnchanged) {
    const Json given = HandWrittenSaves();
    for (const auto& [name, members] : given.items()) GiveRecord(name, members);
    // A player who has already played today, so that start-up has nothing to count.
    GiveSetting("device_active", "1");
    const std::filesystem::path held = Scratch() / "held.json";
    Session([&] {
        Start();
        // Guards against an empty success: two sessions of default records would also match each
        // other.
        EXPECT_EQ(RecordsHeld()["PlayerSaveData"]["uname"], "Robin") << "the records given were loaded";
        WriteFile(held, WriteJson(RecordsHeld()));
    });
    Session([&] {
        Start();
        const Json before = ParseJson(ReadFile(held));
        const Json after = RecordsHeld();
        for (const auto& [name, members] : after.items()) {
            EXPECT_EQ(Comparable(name, members), Comparable(name, before[name])) << name;
        }
    });

    Prefs::Open(Scratch() / "save");
    const Json before = ParseJson(ReadFile(held));
    for (const auto& [name, members] : before.items()) {
        const std::string stored = Prefs::GetString(name + "0");
        // The game stores indented text, so a line break marks a record as its own writing.
        EXPECT_THAT(stored, testing::HasSubstr("\n")) << name << " was not written by the game";
        EXPECT_EQ(Comparable(name, ParseJson(stored)), Comparable(name, members)) << name;
    }
}

}  // namespace
