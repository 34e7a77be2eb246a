#include "shop/noads/NoAdsAnimation.h"

namespace NoAdsAnimation {
namespace {

constexpr float kIdleSeconds = 2;

}  // namespace

Task Loop(Ref<Animator> skel) {
    while (skel) {
        skel->Play(kSmash, false);
        co_await Seconds(skel->Length(kSmash));
        // The idle clip starts from the rest pose, so it also undoes the smash.
        skel->Play(kIdle, true);
        co_await Seconds(kIdleSeconds);
    }
}

}  // namespace NoAdsAnimation
