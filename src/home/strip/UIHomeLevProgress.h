#pragma once

#include <array>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/Sprite.h"
#include "ui/pages/ASceneComponent.h"

/// The level strip of the home page: five slots for a block of five levels, a bar that fills through them, a mark
/// over special levels, and a highlight on the level to play next. It redraws on "EventId_Home_UpdateProgress".
class UIHomeLevProgress : public ASceneComponent {
public:
    static constexpr int kSlots = 5;

    /// The five slot numbers. Each has a first child label with the look of a level still ahead.
    std::vector<Ref<Label>> levText;
    /// False for a strip outside the home page: a slot with a mark then shows no number.
    bool isInHome = true;

    FIELDS(levText, isInHome)

    /// The slot of the level to play next: by the level in the first round, by the round's place in replays.
    static int getProgressIndex();

    void InitEvent() override;
    Task UpdateProgress();
    /// Numbers the slots for the block in which slot `curIndex` is the level to play next.
    void ResetInfo(int curIndex);
    void CleanList();
    /// Nothing calls it.
    std::vector<int> getCurProgressId(int& setIndex) const;

    /// The level number in slot 4, as last drawn.
    int curMaxLev = kSlots;

protected:
    void OnDestroy() override;

private:
    /// True when the bar already shows slot `index` as the current one.
    bool AlreadyShows(int index) const;
    void LoadAtlas();
    void ShowMarks();
    /// Lights the slots that the bar has passed, one at a time.
    void LightPassedSlot(int& slot);

    Ref<Image> progress;
    Ref<Node> levObj, logo, highLight;
    std::shared_ptr<SpriteAtlas> spriteAtlas;
    /// Per slot, the sprite of its level's mark, or nothing.
    std::array<std::string, kSlots> progressLev;
    std::vector<Ref<Node>> logoList;
    /// Counts the redraws, so that an older one that is still waiting gives way to the newest.
    int redraws = 0;
};
