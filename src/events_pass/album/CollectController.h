#pragma once

#include <vector>

#include "events_pass/album/CollectTypes.h"
#include "foundation/core/IController.h"
#include "foundation/core/Singleton.h"

/// The album: one picture for each level of the list, unlocked by winning that level. The unlocked ids live in the
/// player record and only ever grow.
class CollectController : public Singleton<CollectController>, public IController {
public:
    void Init() override;
    ControllerType GetControllerType() const override { return ControllerType::Collect; }

    bool IsUnlock(int id) const;
    /// Unlocks the picture of a level once. The save-all of the win writes it.
    void SetUnlock(int levelId);
    /// Counts every level won, those beyond the list included.
    int GetCurrentUnlockNum() const;
    int GetMaxNum() const;
    /// The album's rows: the levels in the order of play, two to a row, 0 in the free slot of an odd last row.
    static std::vector<CollectItemData> GetRows();
};
