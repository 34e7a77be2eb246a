#pragma once

#include "engine/scene/Fields.h"
#include "ui/badges/RedPointController.h"

/// A badge on a button. It shows while its key is set, or while a key below it is.
/// It starts active in its template, hides itself, and then keeps refreshing while hidden.
class RedPointItem : public Component {
public:
    RedPoint::Key myKey = RedPoint::Key::Not;
    int myID = 0;

    FIELDS(myKey, myID)

    /// Binds the widget to another key.
    void SetPoint(const RedPoint::Event& msg);
    virtual void onBadge_Update();

protected:
    void OnCreate() override;
    /// Whether the key has keys below it: such a badge shows while one of them is set.
    bool hasTree = false;
    /// For a badge that asks its feature: shows or hides it, and sets its key to match.
    void ShowAndSet(bool visible);
};

/// Badges that stay hidden: their entries tell the player what waits there in their own way.
class RedPoint_DailyRewardItem : public RedPointItem {
    void onBadge_Update() override {}
};
class RedPoint_RaceItem : public RedPoint_DailyRewardItem {};
class RedPoint_WeeklyTaskItem : public RedPoint_DailyRewardItem {};
class RedPoint_WeeklyTaskItem2 : public RedPoint_DailyRewardItem {};
