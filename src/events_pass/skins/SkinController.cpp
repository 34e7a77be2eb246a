/*
 * Applies the avatar rules to the player record, where the unlocked ids and the worn id are read
 * and written directly. Init fills cfgList, which CheckUnlock and the random pick walk, so it has
 * to run before them. Changes go out as events, and two free functions put a picture on an image
 * when the atlas arrives.
 */
#include "events_pass/skins/SkinController.h"

#include "engine/core/Random.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/tables/ConfigData.h"

namespace {

constexpr int kFirstSkin = 1;

PlayerSaveData& Player() { return Saved<PlayerSaveData>(); }

}  // namespace

// A worn avatar that the table lacks (a spoilt save) goes back to the first, which every player owns.
void SkinController::Init() {
    cfgList = ConfigData::game_skin->GetAll();
    PlayerSaveData& player = Player();
    if (!ConfigData::game_skin->GetById(player.currentSkinId, false)) player.currentSkinId = kFirstSkin;
}

bool SkinController::IsUnlock(int id) const { return std::ranges::count(Player().skinUnlockList, id) > 0; }

void SkinController::SetUnlock(int id) {
    // An id already in the list is neither added twice nor announced again, so CheckUnlock can run
    // repeatedly.
    if (IsUnlock(id)) return;
    Player().skinUnlockList.push_back(id);
    Bus().Publish(EventId_Skin_SetUnlock, id);
}

void SkinController::CheckUnlock() {
    const int level = Player().level;
    for (const auto& skin : cfgList) {
        const bool byLevel = skin->unlock_type == static_cast<int>(SkinUnlockType::Level);
        // The level must be past the parameter: 10 unlocks at level 11, not at 10.
        if (byLevel && skin->unlock_param < level) SetUnlock(skin->id);
    }
}

int SkinController::CurrentSkinId() const { return Player().currentSkinId; }

// Takes any id as it comes; SkinItemChild::OnClick turns locked avatars away before it calls this.
void SkinController::SetSkinId(int id) {
    Player().currentSkinId = id;
    Bus().Publish(EventId_SaveAllData);
    Bus().Publish(EventId_Skin_SetCurrentSkinId, id);
}

std::string SkinController::GetRandomSkinIconPath() const {
    if (cfgList.empty()) return {};
    return cfgList[Random::Range(0, static_cast<int>(cfgList.size()))]->icon_path;
}

std::string SkinController::CurrentSkinIconPath() const {
    const auto row = ConfigData::game_skin->GetById(CurrentSkinId());
    return row ? row->icon_path : std::string();
}

void ShowSkinIcon(const Ref<Image>& image, int skinId) {
    if (const auto row = ConfigData::game_skin->GetById(skinId)) ShowSkinSprite(image, row->icon_path);
}

void ShowSkinSprite(const Ref<Image>& image, const std::string& iconPath) {
    if (iconPath.empty()) return;
    // Each call adds a reference to the avatar atlas, and ReleaseSpriteAtlasSkin returns one at a
    // time. The image is tested on arrival, which may be later than this call.
    ResLoader::LoadSpriteAtlasSkin([image, iconPath](const std::shared_ptr<SpriteAtlas>& atlas) {
        if (atlas && image) image->sprite = atlas->GetSprite(iconPath);
    });
}
