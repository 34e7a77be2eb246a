/*
 * Loads the configuration tables asynchronously and runs one held action when all have been
 * parsed. Each table's callback fills its reader, publishes it in its field and then lowers a
 * shared count; the one that brings it to zero fires the action. A failure quits the application
 * without lowering the count.
 */
#include "foundation/tables/ConfigData.h"

#include "engine/core/Application.h"
#include "engine/core/Immortal.h"
#include "foundation/assets/AdrResManager.h"

namespace ConfigData {
namespace {

// Must equal the number of LOAD lines in Step1, now 23: if higher, the action never runs; if
// lower, it runs before the last table is in.
int mStep1Count = 23;
bool started = false;
Action mActStep1;

void Step1ConfigCheck() {
    if (--mStep1Count <= 0 && mActStep1) std::exchange(mActStep1, nullptr)();
}

template <class Reader>
void Init(Checked<Reader>& field, const char* member) {
    const std::string key = "Assets/Adr/Config/" + TypeName(typeid(typename Reader::Row)) + ".json";
    const auto stop = [key](const std::string& problem) { Application::Get().Quit(key + ": " + problem); };
    const auto parse = [=, &field](const std::shared_ptr<Asset>& asset) {
        try {
            // An asset that is not text makes the cast throw, which the catch below turns into a
            // quit.
            const Json table = ParseJson(dynamic_cast<TextAsset&>(*asset).text);
            if (!table.is_object() || !table.contains(member)) return stop(fmt::format("it holds no \"{}\"", member));
            Immortal<Reader>().Load(table[member]);
        } catch (const std::exception& error) {
            return stop(error.what());
        }
        // Set before the count drops, since the action may run inside Step1ConfigCheck and read
        // this table.
        field = &Immortal<Reader>();
        Step1ConfigCheck();
        AdrResManager::Release(key);
    };
    AdrResManager::LoadAssetAsync(key, parse, [stop] { stop("the table is missing"); });
}

}  // namespace

void Step1(Action action) {
    if (mStep1Count <= 0) return action();
    mActStep1 = std::move(action);
    if (std::exchange(started, true)) return;

#define LOAD(field) Init(field, #field)
    LOAD(game_build);
    LOAD(game_const);
    LOAD(game_giftpack);
    LOAD(game_global);
    LOAD(game_itemprop);
    LOAD(game_language);
    LOAD(game_level_item);
    LOAD(game_level);
    LOAD(game_pass);
    LOAD(game_puzzlereward);
    LOAD(game_puzzle);
    LOAD(game_racereward);
    LOAD(game_racerule);
    LOAD(game_ranking);
    LOAD(game_rewardbox);
    LOAD(game_shop);
    LOAD(game_skin);
    LOAD(game_turntablebox);
    LOAD(game_turntable);
    LOAD(game_unlimitsupply);
    LOAD(game_userfake);
    LOAD(game_weeklytaskreward);
    LOAD(game_weeklytask);
#undef LOAD
}

}  // namespace ConfigData
