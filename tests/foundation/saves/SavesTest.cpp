/*
 * Checks how the records are loaded, stored, cleared and defaulted, using an in-memory store.
 * Tests usually put text under a record's key, call LoadData, and then look at the live object
 * through Saved or GetData and at the stored text through Prefs. Text placed after loading would
 * not be seen by that load, so the order matters. Saving happens either directly on a record,
 * through the manager for all of them, or by a bus event that takes effect when frames run.
 */
#include "engine/storage/Prefs.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PassData.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/saves/ShopRecords.h"
#include "support/EngineTest.h"
#include "support/HandWrittenSaves.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The records on a store that lives in memory.
class Saves : public EngineTest {
protected:
    static DataSaveManager& Manager() { return DataSaveManager::instance(); }
    // The key is the record's name followed by 0.
    static Json Stored(const std::string& name) { return ParseJson(Prefs::GetString(name + "0")); }
    // Gives the names in the object's own order, which the tests on member order depend on.
    static std::vector<std::string> MembersOf(const Json& object) {
        std::vector<std::string> names;
        for (const auto& member : object.items()) names.push_back(member.key());
        return names;
    }
};

TEST_F(Saves, AFirstLaunchGivesFreshRecordsAndWritesNothing) {
    Manager().LoadData();
    const PlayerSaveData& player = Saved<PlayerSaveData>();
    EXPECT_EQ(player.level, 1);
    EXPECT_EQ(player.cur_round, 1);
    EXPECT_EQ(player.areaId, -1);
    EXPECT_THAT(player.skinUnlockList, ElementsAre(1));
    EXPECT_EQ(player.currentSkinId, 1);
    EXPECT_TRUE(player.openMusic && player.openSound && player.openVibrate && player.openRorate);
    EXPECT_EQ(player.first_login_time, "0");
    EXPECT_EQ(player.last_login_time, "0");
    EXPECT_THAT(DataSaveManager::dataNames(),
                ElementsAre("PlayerSaveData", "DailySiginSaveData", "ShopSaveData", "BuildHomeData",
                            "LevelRoundSaveData", "PassData", "PiggyBankData", "RaceSaveData", "WeeklyTaskSaveData",
                            "PuzzleData", "TurntableSaveData", "StarterPackData", "UnlimitSupplySaveData"));
    // Loading creates the objects in memory only; a key appears once something is saved.
    for (const std::string& name : DataSaveManager::dataNames()) EXPECT_FALSE(Prefs::HasKey(name + "0")) << name;
}

TEST_F(Saves, ARecordIsStoredAsIndentedJsonWithItsPropertiesFirst) {
    Manager().LoadData();
    PlayerSaveData& player = Saved<PlayerSaveData>();
    // 6 goes in before 1 on purpose: a sorted map would write 1 first and fail the check below.
    player.itemDic[6] = 25;
    player.itemDic[1] = 2;
    player.SaveData();
    EXPECT_THAT(Prefs::GetString("PlayerSaveData0"), HasSubstr("\n"));
    const Json stored = Stored("PlayerSaveData");
    EXPECT_THAT(
        MembersOf(stored),
        ElementsAre("ID", "IsModify", "noAd", "openMusic", "openSound", "openVibrate", "openRorate", "itemDic",
                    "itemUseDic", "itemPropUseCount", "collectUnlockList", "level", "areaId", "dailyPassDic",
                    "dailyRankingData", "skinUnlockList", "currentSkinId", "guideDic", "isByteLeftBarCollected",
                    "autoReview", "isFirstPlay", "interList", "systemUnlockDic", "first_login_time", "last_login_time",
                    "total_ad_num", "continuous_login_day", "total_login_day", "cur_round", "uname", "uid"));
    EXPECT_EQ(stored["ID"], 0);
    EXPECT_EQ(stored["itemDic"].dump(), R"({"6":25,"1":2})") << "maps keep their order";

    PassData& pass = Saved<PassData>();
    // The bank value is set through the dictionary under key 1 and is stored as the property
    // BankProgress, which must then read 12.
    pass.BankDic[1] = 12;
    pass.SaveData();
    const Json passStored = Stored("PassData");
    const std::vector<std::string> passMembers = MembersOf(passStored);
    // The first four names are properties, and the fifth is where the plain fields begin.
    EXPECT_THAT(std::vector(passMembers.begin(), passMembers.begin() + 5),
                ElementsAre("ID", "BankProgress", "StagingProgress", "IsModify", "PassStartTime"));
    EXPECT_EQ(passStored["BankProgress"], 12);
    // A time that was never set is written as the first day of year 1.
    EXPECT_EQ(passStored["PassStartTime"], "01/01/0001 00:00:00");
}

TEST_F(Saves, HandWrittenRecordsLoadAndAreWrittenBackAsTheyWere) {
    const Json records = HandWrittenSaves();
    std::vector<std::string> names;
    for (const auto& [name, members] : records.items()) {
        names.push_back(name);
        Prefs::SetString(name + "0", WriteJson(members));
    }
    // Compares order as well as content, and stops the test here, since a record missing from the
    // samples would go unchecked below.
    ASSERT_EQ(names, DataSaveManager::dataNames());
    Manager().LoadData();
    for (const auto& [name, members] : records.items()) {
        // Comparing text makes the order of members count too.
        EXPECT_EQ(WriteJson(Manager().GetData(name).ToJson(), true), WriteJson(members, true)) << name;
    }
    Manager().SaveData();
    // Checked again after saving, because a record might load correctly and still be written
    // differently.
    for (const auto& [name, members] : records.items()) EXPECT_EQ(Stored(name), members) << name;
}

TEST_F(Saves, AStoredRecordKeepsTheDefaultsOfWhatItLeavesOut) {
    // Covers four cases at once: present members are taken, absent ones keep their defaults, the
    // unknown one is ignored, and a stored IsModify of true still loads as false.
    Prefs::SetString("PlayerSaveData0", R"({"IsModify": true, "level": 7, "openMusic": false, "unknown": [1]})");
    // The 13 can only be a day, so this text proves that the month is read first. The state is
    // stored as a number, and 2 becomes InBooking.
    Prefs::SetString("PassData0", R"({"PassStartTime": "11/13/2023 08:00:00", "PassState": 2})");
    Manager().LoadData();
    const PlayerSaveData& player = Saved<PlayerSaveData>();
    EXPECT_EQ(player.level, 7);
    EXPECT_FALSE(player.openMusic);
    EXPECT_TRUE(player.openVibrate);
    EXPECT_FALSE(player.IsModify());
    EXPECT_EQ(Saved<PassData>().PassState, PassState::InBooking);
    EXPECT_EQ(FormatDateTime(Saved<PassData>().PassStartTime, "yyyy-MM-dd HH:mm"), "2023-11-13 08:00");
}

TEST_F(Saves, AnUnreadableRecordStartsFreshAndItsTextIsKeptAside) {
    struct Case {
        std::string text, error;
    };
    // Four ways to be unreadable: broken syntax, text where a number belongs, an array instead of
    // an object, and a bare null, which has a message of its own.
    for (const Case& each : std::vector<Case>{
             {"{not json", "没找到对象：ShopSaveData,"},
             {R"({"orderList": {"4001": "one"}})", "没找到对象：ShopSaveData,orderList: 4001:"},
             {R"([{"orderList": {}}])", "没找到对象：ShopSaveData,"},
             {"null", "对象为空：ShopSaveData"},
         }) {
        // Must come before the keys are set, as it empties the whole store; it also drops the
        // record left from the round before.
        Manager().ClearData();
        // The key for set-aside text is already taken, so the new text has to go under the same
        // name with one more underscore, and the older copy stays.
        Prefs::SetString("ShopSaveData0_unreadable", "an older one");
        Prefs::SetString("ShopSaveData0", each.text);
        Manager().LoadData();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(each.error)));
        EXPECT_TRUE(Manager().GetData<ShopSaveData>().orderList.empty()) << each.text;
        EXPECT_EQ(Prefs::GetString("ShopSaveData0_unreadable"), "an older one");
        EXPECT_EQ(Prefs::GetString("ShopSaveData0_unreadable_"), each.text);
        // Loading leaves the bad text in place.
        EXPECT_EQ(Prefs::GetString("ShopSaveData0"), each.text) << "until the fresh record is saved";
    }
}

TEST_F(Saves, SavingAllWaitsForTheBusAndWritesEveryRecord) {
    Manager().LoadData();
    Saved<PlayerSaveData>().level = 9;
    Bus().Publish(EventId_SaveAllData);
    // Publishing only queues the event; the save runs when the frame below delivers it.
    EXPECT_FALSE(Prefs::HasKey("PlayerSaveData0"));
    Frames();
    // All records are written, although only the player's was changed.
    for (const std::string& name : DataSaveManager::dataNames()) EXPECT_EQ(Stored(name)["ID"], 0) << name;
    EXPECT_EQ(Stored("PlayerSaveData")["level"], 9);
}

TEST_F(Saves, ClearingEmptiesTheStoreAndRetiresTheRecordsHeldSoFar) {
    Manager().LoadData();
    PlayerSaveData& old = Saved<PlayerSaveData>();
    old.level = 30;
    old.SaveData();
    // A setting that belongs to no record, to show that clearing takes everything in the store.
    Prefs::SetString("language_id", "2");
    Manager().ClearData();
    EXPECT_FALSE(Prefs::HasKey("PlayerSaveData0"));
    EXPECT_FALSE(Prefs::HasKey("language_id"));
    // Code may still hold a reference from before the clearing. The object must remain usable, but
    // its save must write nothing.
    old.SaveData();
    EXPECT_FALSE(Prefs::HasKey("PlayerSaveData0")) << "a record from before must not come back";
    // The old object still exists, so a different address proves that a new one was made.
    EXPECT_NE(&Saved<PlayerSaveData>(), &old);
    EXPECT_EQ(Saved<PlayerSaveData>().level, 1);
}

TEST_F(Saves, AnUnknownNameGivesAPlainRecordThatIsNeverStored) {
    Manager().LoadData();
    BaseData& unknown = Manager().GetData("NoSuchData");
    // The dynamic type is compared, so a derived record would not pass.
    EXPECT_EQ(typeid(unknown), typeid(BaseData));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("无对应类型：NoSuchData,")));
    // The plain record is now among those held, so saving all reaches it too. It has no primary
    // key to build a store key from, which gives an error and no entry.
    Manager().SaveData();
    EXPECT_FALSE(Prefs::HasKey("BaseData0"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("BaseData-No PrimaryKey in Class")));
}

}  // namespace
