/*
 * Reads and stores the player's shown name, and draws made-up names and avatars from the config
 * tables. A new name is saved before it is published, so a listener that asks UserId already gets
 * it.
 */
#include "events_pass/profile/ProfileController.h"

#include "engine/core/Random.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/tables/ConfigData.h"

namespace {

constexpr int kFirstSkin = 1;

template <class Rows>
const auto& Draw(const Rows& rows) {
    // Rows must not be empty, which both callers check first. The upper bound is exclusive: four
    // rows give an index from 0 to 3.
    return rows[Random::Range(0, static_cast<int>(rows.size()))];
}

}  // namespace

void ProfileController::Init() { Saved<PlayerSaveData>(); }

std::string ProfileController::UserId() const {
    const PlayerSaveData& player = Saved<PlayerSaveData>();
    return player.uname.empty() ? "UserID" + player.uid : player.uname;
}

void ProfileController::SetUserId(const std::string& name) {
    PlayerSaveData& player = Saved<PlayerSaveData>();
    player.uname = name;
    player.SaveData();
    Bus().Publish(EventId_Profile_UpdateUserId, name);
}

std::string ProfileController::GetRandomUserFakeName() const {
    const auto& rows = ConfigData::game_userfake->GetAll();
    if (rows.empty()) return {};
    // The halves come from two separate draws, so ten rows can give up to a hundred names.
    const std::string first = Draw(rows)->Name1;
    return first + Draw(rows)->Name2;
}

int ProfileController::GetRandomUserFakeSkinId() const {
    const auto& rows = ConfigData::game_skin->GetAll();
    return rows.empty() ? kFirstSkin : Draw(rows)->id;
}
