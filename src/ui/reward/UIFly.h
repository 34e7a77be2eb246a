#pragma once

#include <deque>

#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "ui/pages/UIData.h"

/// The data of a page that plays a fly between two places, with the callbacks that UIFly has itself.
struct UIFlyVo : UIVo {
    Vec3 startPos{0}, endPos{0};
    Action onOneStepStart, onOneStepComplete, onStepStart, onStepComplete;
};

/// A handful of icons that hop out of one place and fly to another. Positions are world positions on the canvas.
class UIFly : public Component {
public:
    Ref<Node> itemTemplate, startPoint;
    float randomDelta = 0.9f;  ///< spread of the first hop
    int maxCount = 10;
    float minDuration = 0.06f, maxDuration = 0.08f;  ///< seconds between two icons

    FIELDS(itemTemplate, startPoint, randomDelta, maxCount, minDuration, maxDuration)

    /// For the first icon, and for each later one. All four are cleared when the flight ends.
    Action onOneStepStart, onOneStepComplete, onStepStart, onStepComplete;

    /// Ignored while a flight plays.
    void Play(Vec3 start, Vec3 end, Action cb = nullptr);
    void StopPlay();
    void SetMaxCount(int num) { maxCount = num; }
    bool IsPlaying() const { return playing; }

protected:
    void OnCreate() override { itemTemplate->SetActive(false); }

private:
    Task Launch(Vec3 start, Vec3 end);
    void Land(const Ref<Node>& icon, int index);
    void Close();

    bool playing = false;
    Action onEnd;
    TaskHandle launching;
    std::vector<Ref<Node>> itemList;
    std::deque<Ref<Node>> pool;
};
