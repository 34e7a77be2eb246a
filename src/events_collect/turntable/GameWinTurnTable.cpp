/*
 * Sets up the prize wheels and places them around the shown one, whose index in the list is also
 * its type.
 */
#include "events_collect/turntable/GameWinTurnTable.h"

#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(GameWinTurnTable);

void GameWinTurnTable::Init(int /*type*/) {
    for (const Ref<ItemTurn>& wheel : itemTurns) wheel->Init();
}

void GameWinTurnTable::SetType(int type_, bool anim) {
    type = type_;
    // Ends a slide still running, which would otherwise pull the wheel against its new position.
    for (const Ref<ItemTurn>& wheel : itemTurns) Tweens::Kill(wheel->node, true);
    for (int i = 0; i < static_cast<int>(itemTurns.size()); ++i) {
        const Ref<Node>& wheel = itemTurns[i]->node;
        // With type 1, wheel 0 goes left and wheel 1 to the middle; with type 0, wheel 1 waits on
        // the right.
        const Ref<Node>& point = i == type ? pointMiddle : i > type ? pointRight : pointLeft;
        if (anim) {
            Tweens::LocalMove(wheel, point->LocalPosition(), moveTime);
        } else {
            wheel->SetLocalPosition(point->LocalPosition());
        }
        if (i == type) itemTurns[i]->OnEnter();
    }
    for (int i = 0; i < static_cast<int>(btnGroups.size()); ++i) btnGroups[i]->node->SetActive(i == type);
}

void GameWinTurnTable::UpdateItemChild() {
    for (auto wheel = itemTurns.rbegin(); wheel != itemTurns.rend(); ++wheel) (*wheel)->UpdateItemChild();
}
