#pragma once

#include "engine/animation/Animator.h"

/// The hammer and the advert of the no-ads offers: the smash, then a while of the idle sway, over and over. The loop
/// ends with the task that runs it.
namespace NoAdsAnimation {

inline constexpr const char* kIdle = "anim_NoADs01";
inline constexpr const char* kSmash = "anim_NoADs02";

Task Loop(Ref<Animator> skel);

}  // namespace NoAdsAnimation
