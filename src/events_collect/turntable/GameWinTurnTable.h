#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "events_collect/turntable/ItemTurn.h"

/// Holds the two wheels side by side and slides the shown one to the middle, with its own buttons.
class GameWinTurnTable : public ASceneComponent {
public:
    Ref<Node> pointLeft, pointMiddle, pointRight;
    std::vector<Ref<ItemTurn>> itemTurns;     ///< by wheel type
    std::vector<Ref<CanvasGroup>> btnGroups;  ///< by wheel type
    float moveTime = 0.5f;                    ///< seconds

    FIELDS(pointLeft, pointMiddle, pointRight, itemTurns, btnGroups, moveTime)

    void Init(int type);
    void SetType(int type, bool anim);
    void UpdateItemChild();
    int Type() const { return type; }

private:
    int type = 0;
};
