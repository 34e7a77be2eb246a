/*
 * Drives the item controller through adding and using items and checks the effects: counts, the
 * stored record, bus events, tracking, weekly tasks, piggy coins and avatars. The fixture installs
 * a small table, loads the records, initialises the controller and then attaches listeners that
 * append to vectors, which the tests compare and clear. Bus events arrive when frames run, so they
 * are read through a helper that runs them first. A separate fixture loads the full tables and
 * requests the icons of every row.
 */
#include "foundation/inventory/ItemController.h"

#include "engine/storage/Prefs.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/tables/ConfigData.h"
#include "support/EngineTest.h"
#include "support/LoadTables.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

namespace {

/// The inventory on a fresh record, with a small item table and listeners on all that it sets off.
class Inventory : public EngineTest {
protected:
    Inventory() {
        itemTable.Load(Json::parse(R"([
            {"id": 1, "type": 1}, {"id": 2, "type": 1}, {"id": 3, "type": 1}, {"id": 4, "type": 1},
            {"id": 5, "type": 1}, {"id": 6, "type": 1}, {"id": 10, "type": 1},
            {"id": 1004, "type": 2, "param": "4"}])"));
        // Puts the fixture's small table in place of the game's, so the ids and types the tests
        // rely on are those above.
        ConfigData::game_itemprop = &itemTable;
        DataSaveManager::instance().LoadData();
        items.Init();
        items.onTrack.Add(
            &self, [this](const std::string& name, const Json& properties) { tracked.emplace_back(name, properties); });
        items.onTaskItemUsed.Add(&self, [this](int num, int id) { tasks.emplace_back(num, id); });
        items.onPiggyCoinsAdded.Add(&self, [this](int coins) { piggyCoins.push_back(coins); });
        items.onAvatarAdded.Add(&self, [this](int avatar) { avatars.push_back(avatar); });
        // The payload is the item's id alone; a listener has to ask the controller for the new
        // count.
        Bus().Register(EventID_Item_UpdateNum, &self, [this](const Payload& id) { announced.push_back(id.As<int>()); });
    }

    /// What the store holds of the player's record.
    static Json Stored() {
        // An absent record gives a null Json, which lets a test tell "never saved" from "saved
        // with zeros".
        const std::string text = Prefs::GetString("PlayerSaveData0");
        return text.empty() ? Json() : ParseJson(text);
    }
    /// Delivers the events, then hands over those announced.
    std::vector<int> Announced() {
        Frames();
        // Emptying the vector here means that each call returns only what was announced since the
        // last one.
        return std::exchange(announced, {});
    }

    TConfig<Game_ItemPropCfg> itemTable;
    ItemController& items = ItemController::instance();
    std::vector<std::pair<std::string, Json>> tracked;
    std::vector<std::pair<int, int>> tasks;
    std::vector<int> piggyCoins, avatars, announced;
};

TEST_F(Inventory, AddingCountsWhatIsHeldAndEverAddedSavesAndAnnounces) {
    EXPECT_TRUE(items.IsInit());
    items.AddItem(ItemId::Nutsert, 25);
    EXPECT_THAT(announced, IsEmpty()) << "the bus delivers on its next drain";
    EXPECT_THAT(Announced(), ElementsAre(6));
    EXPECT_EQ(Stored()["itemDic"], Json({{"6", 25}}));
    EXPECT_EQ(Stored()["itemUseDic"], Json({{"6", 25}}));

    // A negative amount also goes through AddItem and lowers both counts, here from 25 to 20.
    items.AddItem(6, -5);
    EXPECT_EQ(items.GetItemCount(6), 20);
    EXPECT_EQ(items.GetItemUseCount(ItemId::Nutsert), 20);
    // An item that was never added counts as 0.
    EXPECT_EQ(items.Has(ItemId::BreakItem), 0);
    EXPECT_THAT(tracked, IsEmpty());
}

TEST_F(Inventory, UsingNeedsEnoughAndCountsPropsForTheWeeklyTasks) {
    // Nothing is held yet, so the use is refused before anything changes: no event and no save.
    EXPECT_FALSE(items.UseItem(ItemId::AddSpareItem, 1));
    EXPECT_THAT(Announced(), IsEmpty());
    EXPECT_TRUE(Stored().is_null()) << "nothing saved";

    // One item with the tracking event its use sends, empty for none, and whether its use is
    // reported to the weekly tasks.
    struct Case {
        ItemId item;
        std::string event;
        bool counted;
    };
    for (const Case& each : std::vector<Case>{{ItemId::UniversalCard, "Ticket_use", true},
                                              {ItemId::AddSpareItem, "Prop01_cost", true},
                                              {ItemId::BreakItem, "Prop02_cost", true},
                                              {ItemId::ClearNail, "Prop03_cost", true},
                                              {ItemId::UnlockBox, "", false}}) {
        const int id = static_cast<int>(each.item);
        items.AddItem(each.item, 1);
        // Adding can be tracked and is announced too, so both lists are emptied to leave only what
        // the use causes.
        tracked.clear();
        Announced();
        // One is held and two are asked for. The refusal must take nothing, or the next use would
        // fail.
        EXPECT_FALSE(items.UseItem(each.item, 2, "Revive")) << id;
        EXPECT_TRUE(items.UseItem(each.item, 1, "Revive")) << id;
        EXPECT_EQ(items.GetItemCount(each.item), 0);
        // A missing key would read as null, which is not equal to 0, so this does prove that the
        // entry remains.
        EXPECT_EQ(Stored()["itemDic"][std::to_string(id)], 0) << "an entry stays";
        EXPECT_THAT(Announced(), ElementsAre(id));
        using Uses = std::vector<std::pair<int, int>>;
        const Uses expected = each.counted ? Uses{{1, id}} : Uses();
        // Exactly one pair of amount and id is expected, so the refused use above must not have
        // reported either.
        EXPECT_EQ(tasks, expected) << id;
        tasks.clear();
        if (each.event.empty()) {
            EXPECT_THAT(tracked, IsEmpty());
        } else {
            ASSERT_EQ(tracked.size(), 1U) << id;
            EXPECT_EQ(tracked[0].first, each.event);
        }
    }
    EXPECT_EQ(tracked.size(), 0U);
    items.AddItem(ItemId::UniversalCard, 1);
    tracked.clear();
    items.UseItem(ItemId::UniversalCard, 1, "Revive");
    // The third argument of UseItem comes back as the scene.
    EXPECT_THAT(tracked, ElementsAre(Pair("Ticket_use", Json({{"item", 1}, {"scene", "Revive"}}))));
}

TEST_F(Inventory, SomeItemsSetOffTheirFeatures) {
    items.AddItem(ItemId::Pigge, 3);
    // Removing coins must not reach the piggy bank listener, neither as -3 nor as a second 3.
    items.AddItem(ItemId::Pigge, -3);
    EXPECT_THAT(piggyCoins, ElementsAre(3)) << "only coins that are added feed the piggy bank";

    // Row 1004 has type 2 and param "4", so the listener gets avatar 4 and not the item's id. A
    // second copy reports it again and still counts.
    items.AddItem(1004, 1);
    items.AddItem(1004, 1);
    EXPECT_THAT(avatars, ElementsAre(4, 4));
    EXPECT_EQ(items.GetItemCount(1004), 2);

    // An empty fourth argument is tracked as "Purchase"; any other text, such as "Race", is passed
    // on as the path.
    items.AddItem(ItemId::UniversalCard, 1, "", "");
    items.AddItem(ItemId::UniversalCard, 1, "", "Race");
    EXPECT_THAT(tracked, ElementsAre(Pair("Ticket_get", Json({{"path", "Purchase"}})),
                                     Pair("Ticket_get", Json({{"path", "Race"}}))));
}

TEST_F(Inventory, AnItemWithoutARowIsStillCounted) {
    // The table above has no row 999. The lookup logs an error, but the amount is kept and
    // announced, so nothing is lost to the player.
    items.AddItem(999, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Game_ItemPropCfg 不存在当前 id:999")));
    EXPECT_EQ(items.GetItemCount(999), 2);
    EXPECT_THAT(Announced(), ElementsAre(999));
}

TEST_F(Inventory, PropUsesAreCountedAndSaved) {
    items.AddPropItemUseCount();
    items.AddPropItemUseCount();
    EXPECT_EQ(items.GetPropItemUseCount(), 2);
    // The counter is in the store right after the calls, with no frame run in between.
    EXPECT_EQ(Stored()["itemPropUseCount"], 2);
    EXPECT_EQ(ItemController::GetItemCountDesc(ItemId::Coin, 12), "x12");
}

// Kept apart from the small table, because this check needs the rows the game really uses.
class ItemIcons : public EngineTest {};

TEST_F(ItemIcons, EveryItemOfTheTableHasBothItsIcons) {
    LoadTables();
    std::vector<std::string> missing;
    int shown = 0;
    for (const Game_ItemPropCfg& row : ConfigData::game_itemprop->list()) {
        for (const bool isBig : {false, true}) {
            // The sprite is handed to a callback, which gets null when there is none. The id and
            // size are captured by value, since the loop variables have moved on if the callback
            // runs later.
            ItemController::LoadItemIcon(
                row.id,
                [&, id = row.id, isBig](const std::shared_ptr<Sprite>& sprite) {
                    sprite ? void(++shown) : missing.push_back(fmt::format("{} {}", id, isBig ? "large" : "small"));
                },
                isBig);
        }
    }
    // Every row is asked for twice, small and large.
    const int expected = 2 * static_cast<int>(ConfigData::game_itemprop->list().size());
    // Each answer raises one of the two tallies, so their sum tells when all are in. The limit of
    // 300 frames turns an answer that never comes into a failure instead of a hang.
    for (int frame = 0; shown + static_cast<int>(missing.size()) < expected && frame < 300; ++frame) {
        Frames();
    }
    EXPECT_THAT(missing, IsEmpty());
    // Needed besides the empty list: a callback that never ran leaves nothing in missing but keeps
    // shown too low.
    EXPECT_EQ(shown, expected);
}

}  // namespace
