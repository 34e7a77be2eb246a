/*
 * Builds one endless sequence of scaling with turns laid over it, which Pause holds and Play
 * resumes.
 */
#include "ui/widgets/ShakeTips.h"

#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(ShakeTips);

void ShakeTips::OnEnable() {
    if (autoPlay) Play();
}

void ShakeTips::Play() {
    if (seq.IsActive()) return seq.Play();
    // Read only when building, since a paused node may be in mid-swell.
    const Vec3 scale = node->LocalScale();
    seq = Tweens::Sequence(this)
              .AppendInterval(downTime)
              .Append(Tweens::Scale(node, scale + scaleoffset, upTime))
              .AppendInterval(upTime)
              .Append(Tweens::Scale(node, scale, downTime))
              .AppendInterval(delayTime);

    const auto turn = [&, rest = node->LocalEuler().z](float at, float side, float seconds) {
        seq.Insert(at, Tweens::LocalRotate(node, kForward * (rest + side * angleoffset), seconds));
    };
    // With the defaults a turn starts every 0.15 seconds from 0 to 0.9 and the last ends at 1.05,
    // before the scaling ends at 1.2; then come 2 seconds of rest.
    turn(0, 0, downTime / 2);
    turn(downTime / 2, 1, upTime / 2);
    turn(downTime, -1, upTime / 2);
    turn(downTime + upTime / 2, 1, upTime / 2);
    turn(downTime + upTime, -1, upTime / 2);
    turn(1.5f * downTime + upTime, 1, upTime / 2);
    turn(2 * downTime + upTime, 0, downTime / 2);
    seq.SetLoops(Tween::kForever);
}
