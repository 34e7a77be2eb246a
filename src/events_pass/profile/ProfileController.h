#pragma once

#include <string>

#include "foundation/core/Singleton.h"

/// The player's shown name and avatar, and the made-up names and avatars of the race's opponents.
class ProfileController : public Singleton<ProfileController> {
public:
    void Init();

    /// The name the player typed, or "UserID" and the player's number while there is none.
    std::string UserId() const;
    /// Stores the name, writes the record at once and publishes "EventId_Profile_UpdateUserId" with it.
    void SetUserId(const std::string& name);

    /// The worn avatar's picture name.
    std::string Head() const;
    /// The month and year of the first launch, as "03/2025".
    std::string LoignT() const;
    /// The name of the player's region, or a placeholder while none is chosen.
    std::string Country() const;
    int CurLev() const;

    /// A first half and a second half, each of a row drawn on its own, joined without a space.
    std::string GetRandomUserFakeName() const;
    /// Any avatar, locked or not; the first avatar while the table has none.
    int GetRandomUserFakeSkinId() const;
};
