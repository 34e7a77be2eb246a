#pragma once

#include <memory>

#include "engine/render/Sprite.h"

/// The avatars that the ranking strip draws, from the avatar atlas that the home page holds.
namespace RankingFaces {

/// Any avatar; nothing while the home page holds no avatar atlas.
std::shared_ptr<Sprite> Random();
/// The avatar that the player wears.
std::shared_ptr<Sprite> Worn();

}  // namespace RankingFaces
