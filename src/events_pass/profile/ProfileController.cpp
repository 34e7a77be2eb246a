#include "events_pass/profile/ProfileController.h"

#include "engine/core/Random.h"
#include "foundation/tables/ConfigData.h"

namespace {

constexpr int kFirstSkin = 1;

template <class Rows>
const auto& Draw(const Rows& rows) {
    return rows[Random::Range(0, static_cast<int>(rows.size()))];
}

}  // namespace

std::string ProfileController::GetRandomUserFakeName() const {
    const auto& rows = ConfigData::game_userfake->GetAll();
    if (rows.empty()) return {};
    const std::string first = Draw(rows)->Name1;
    return first + Draw(rows)->Name2;
}

int ProfileController::GetRandomUserFakeSkinId() const {
    const auto& rows = ConfigData::game_skin->GetAll();
    return rows.empty() ? kFirstSkin : Draw(rows)->id;
}
