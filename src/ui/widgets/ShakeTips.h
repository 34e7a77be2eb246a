#pragma once

#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

/// Swells and wiggles now and then, to draw the eye. Times are seconds.
class ShakeTips : public Component {
public:
    bool autoPlay = true;
    float scaleoffset = 0.2f, angleoffset = 10;
    float upTime = 0.3f, downTime = 0.3f, delayTime = 2;

    FIELDS(autoPlay, scaleoffset, angleoffset, upTime, downTime, delayTime)

    void Play();
    void Pause() { seq.Pause(); }

protected:
    void OnEnable() override;
    void OnDisable() override { Pause(); }

private:
    Tween seq;
};
