#include "events_pass/ranking/RankingFaces.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "events_pass/skins/SkinController.h"
#include "home/page/UIHomePage.h"

namespace RankingFaces {
namespace {

/// The atlas draws this many faces, "face_1" upward.
constexpr int kFaces = 6;

std::shared_ptr<Sprite> Face(int number) {
    if (!UIHomePage::SkinAtlas) return nullptr;
    return UIHomePage::SkinAtlas->GetSprite(fmt::format("face_{}", number));
}

}  // namespace

std::shared_ptr<Sprite> Random() { return Face(::Random::Range(1, kFaces + 1)); }

// Avatars count from 1; any id past the drawn faces wears one of them in turn.
std::shared_ptr<Sprite> Worn() {
    const int id = SkinController::instance().CurrentSkinId();
    return Face((std::max(id, 1) - 1) % kFaces + 1);
}

}  // namespace RankingFaces
