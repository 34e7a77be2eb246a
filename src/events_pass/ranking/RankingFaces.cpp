/*
 * Looks up an avatar's sprite by the icon path that SkinController gives, in the atlas held by
 * UIHomePage; without an atlas or a path the result is null.
 */
#include "events_pass/ranking/RankingFaces.h"

#include "events_pass/skins/SkinController.h"
#include "home/page/UIHomePage.h"

namespace RankingFaces {
namespace {

std::shared_ptr<Sprite> Face(const std::string& iconPath) {
    if (!UIHomePage::SkinAtlas || iconPath.empty()) return nullptr;
    return UIHomePage::SkinAtlas->GetSprite(iconPath);
}

}  // namespace

std::shared_ptr<Sprite> Random() { return Face(SkinController::instance().GetRandomSkinIconPath()); }

std::shared_ptr<Sprite> Worn() { return Face(SkinController::instance().CurrentSkinIconPath()); }

}  // namespace RankingFaces
