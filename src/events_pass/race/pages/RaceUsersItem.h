#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tween.h"
#include "events_pass/skins/SkinFrameItem.h"
#include "foundation/saves/RaceSaveData.h"

/// One racer's balloon on the race page: its name, level and avatar, its place badge, and its height, which climbs
/// one mark for each level that the racer has finished.
class RaceUsersItem : public Component {
public:
    /// 1 is the player, 2 to 5 the opponents.
    int id = 0;
    Ref<Node> balloonRect;
    Ref<Label> nameText, levelText;
    Ref<Image> skinImg;
    /// The frame round the avatar: the player's own follows the pass, an opponent's is drawn at the start.
    Ref<SkinFrameItem> skinFrameItem;
    /// Badge i shows place i + 1.
    std::vector<Ref<Node>> rankObjs;
    /// Where a racer stands before its first level, and where it flies in from.
    Ref<Node> startPoint, outSidePoint;

    FIELDS(id, balloonRect, nameText, levelText, skinImg, skinFrameItem, rankObjs, startPoint, outSidePoint)

    void Init(const std::vector<Ref<Node>>& marks);
    void UpdateUI();
    void MoveToTarget();
    void PlayStartMove(float delay);

    const RaceUserInfo* Racer() const { return raceUserInfo; }
    /// The height in the balloon's column that the racer's finished levels earn.
    float TargetHeight() const;

protected:
    void OnDisable() override;

private:
    void ShowAvatar(int skinId);
    Vec3 InColumn(const Ref<Node>& point) const;

    const RaceUserInfo* raceUserInfo = nullptr;
    std::vector<Ref<Node>> points;
    Tween move;
};
