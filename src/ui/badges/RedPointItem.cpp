/*
 * Shows or hides a badge's node from the controller's tree. A rebinding through SetPoint and each
 * RedPoint_Update look the key up again, so the widget keeps no on or off state of its own.
 */
#include "ui/badges/RedPointItem.h"

REGISTER_COMPONENT(RedPointItem);
REGISTER_COMPONENT(RedPoint_DailyRewardItem);
REGISTER_COMPONENT(RedPoint_RaceItem);
REGISTER_COMPONENT(RedPoint_WeeklyTaskItem);
REGISTER_COMPONENT(RedPoint_WeeklyTaskItem2);

void RedPointItem::OnCreate() {
    // Badges whose onBadge_Update is empty are hidden by this line alone.
    node->SetActive(false);
    Bus().Register(RedPoint_Update, this, [this] { onBadge_Update(); });
    SetPoint({.key = myKey, .id = myID});
}

void RedPointItem::SetPoint(const RedPoint::Event& msg) {
    if (msg.key == RedPoint::Key::Not) return;
    hasTree = RedPointController::HasChildren(msg.key);
    myKey = msg.key;
    myID = msg.id;
    onBadge_Update();
}

void RedPointItem::onBadge_Update() {
    const auto item = RedPointController::instance().GetItem(myKey, myID);
    // A parent's node can outlast its children, so its presence alone is not enough.
    node->SetActive(item && (!hasTree || item->GetCount() > 0));
}

void RedPointItem::ShowAndSet(bool visible) {
    node->SetActive(visible);
    RedPointController::instance().SetPoint(myKey, visible);
}
