#pragma once

#include "engine/animation/Animator.h"
#include "engine/canvas/Label.h"
#include "foundation/inventory/Items.h"
#include "ui/controls/AButton.h"

/// One of the three chests on the week's points bar: shut with its threshold while empty, shaking once filled,
/// open once claimed. A tap claims a filled chest, and previews an empty one.
class WeeklyTaskBoxItem : public Component {
public:
    enum State { Empty, Filled, Claimed };

    int id = 1;  ///< the chest's number, 1 to 3
    Ref<Node> openObj, closeObj, collectObj, bubblePoint, light;
    Ref<Label> numText;
    Ref<AButton> button;
    Ref<Animator> anim;

    FIELDS(id, openObj, closeObj, collectObj, bubblePoint, light, numText, button, anim)

    void Init();
    State GetState() const { return state; }

protected:
    void OnCreate() override;

private:
    void OnBtnClick();

    State state = Empty;
    std::vector<RewardInfo> rewardInfos;
};
