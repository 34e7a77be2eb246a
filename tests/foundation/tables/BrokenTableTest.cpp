/*
 * Starts the game on a copy of its assets in which one table is missing or spoilt, and expects
 * start-up to throw with a message that names the file. Each case supplies the table, its new
 * contents and the text to look for. A player record is stored before the start and compared
 * afterwards, so a failed start that touched the save would show.
 */
#include "engine/core/Files.h"
#include "engine/storage/Prefs.h"
#include "support/GameTest.h"

using testing::HasSubstr;

namespace {

struct Breakage {
    std::string table;     ///< the row class
    std::string contents;  ///< empty to leave the table out
    // A part of the exception's text is enough, as it is matched as a substring.
    std::string message;
};

void PrintTo(const Breakage& breakage, std::ostream* out) { *out << breakage.table; }

/// The game on assets of which one table is missing or unsound.
class BrokenTable : public GameTest, public testing::WithParamInterface<Breakage> {};

TEST_P(BrokenTable, StopsStartUpNamingTheFileAndRowAndLeavesTheSaveAlone) {
    const std::filesystem::path assets = Scratch() / "assets";
    ASSERT_EQ(Shell(fmt::format("cp -rs {} {}", (BuildFolder() / "assets").string(), assets.string())).status, 0);
    const std::filesystem::path table = assets / "Assets/Adr/Config" / (GetParam().table + ".json");
    // The copy is made of symbolic links, so the link has to go before the write, which would
    // otherwise follow it into the build folder's own table.
    std::filesystem::remove(table);
    if (!GetParam().contents.empty()) WriteFile(table, GetParam().contents);

    const std::string player = R"({"ID": 0, "level": 7})";
    GiveRecord("PlayerSaveData", ParseJson(player));
    EXPECT_THAT([&] { Start({"--assets", assets.string()}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(GetParam().message)));
    // Both sides are parsed, so spacing and key order do not matter.
    EXPECT_EQ(ParseJson(Prefs::GetString("PlayerSaveData0")), ParseJson(player));
    EXPECT_FALSE(Prefs::HasKey("device_active"));
    TakeErrors();
}

// The last argument names each test after its table, so two cases may not share a table.
INSTANTIATE_TEST_SUITE_P(
    , BrokenTable,
    testing::Values(Breakage{"Game_UserFakeCfg", "", "Assets/Adr/Config/Game_UserFakeCfg.json: the table is missing"},
                    Breakage{"Game_ShopCfg", R"({"game_shop": [{"id": 7, "RewardAmount": "x"}]})",
                             "Assets/Adr/Config/Game_ShopCfg.json: row 1 (id 7): RewardAmount: a list is expected"},
                    Breakage{"Game_SkinCfg", R"({"game_skin": [{"id": 1}, {"id": 1}]})",
                             "Assets/Adr/Config/Game_SkinCfg.json: row 2 repeats the id 1"},
                    Breakage{"Game_RankingCfg", R"({"ranking": []})",
                             "Game_RankingCfg.json: it holds no \"game_ranking\""}),
    [](const testing::TestParamInfo<Breakage>& info) { return info.param.table; });

}  // namespace
