#pragma once

#include <memory>
#include <string>

#include "engine/canvas/Image.h"
#include "foundation/core/Checked.h"
#include "foundation/core/Singleton.h"
#include "foundation/tables/SocialRows.h"

/// How an avatar unlocks (its row's `unlock_type`): past a level, tested at every win; or only when it is given, as an
/// avatar item or a puzzle's reward.
enum class SkinUnlockType { Level = 0, ByteLeftBar = 1 };

/// The player's avatars: which are unlocked, and which one is worn. The player record holds both.
class SkinController : public Singleton<SkinController> {
public:
    /// Every avatar row, by id.
    std::vector<Checked<Game_SkinCfg>> cfgList;

    void Init();
    bool IsUnlock(int id) const;
    /// Adds the avatar to the unlocked ones; the caller writes the record (or the next save of all records does).
    void SetUnlock(int id);
    /// Unlocks every avatar that the player's level has passed.
    void CheckUnlock();
    int CurrentSkinId() const;
    /// Wears the avatar and writes all records.
    void SetSkinId(int id);
    /// The picture of any avatar, locked or not; empty while the table has none.
    std::string GetRandomSkinIconPath() const;
    /// The picture of the worn avatar; empty when it has no row.
    std::string CurrentSkinIconPath() const;
};

/// Puts the avatar's picture on the image once the avatar atlas is there. An id without a row leaves the image
/// as it is.
void ShowSkinIcon(const Ref<Image>& image, int skinId);
/// The same by the picture's name; an empty name leaves the image as it is.
void ShowSkinSprite(const Ref<Image>& image, const std::string& iconPath);
