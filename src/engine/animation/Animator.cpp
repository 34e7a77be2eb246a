/*
 * Moves the time of one playing clip on each update and poses the nodes through Clip::Sample.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"

REGISTER_COMPONENT(Animator);

// The result points into the clip vector, so that vector must not change while a clip plays.
const Clip* Animator::Find(const std::string& name) const {
    if (!clips) return nullptr;
    const auto found = std::ranges::find(clips->clips, name, &Clip::name);
    return found == clips->clips.end() ? nullptr : &*found;
}

float Animator::Length(const std::string& name) const { return HasClip(name) ? Find(name)->length : 0; }

void Animator::Play(const std::string& name) { Play(name, HasClip(name) && Find(name)->loop); }

void Animator::Play(const std::string& name, bool loop) {
    if (!HasClip(name)) return Log::Error(node->Path() + " has no clip " + name);
    playing_ = Find(name);
    current_ = name;
    time_ = 0;
    loop_ = loop;
    playing_->Sample(*node, 0);
}

void Animator::OnEnable() {
    if (!autoPlay.empty()) Play(autoPlay);
}

void Animator::OnUpdate() {
    if (!playing_) return;
    const Clip& clip = *playing_;
    time_ += Time::Delta() * speed;
    // With a length of 2, a time of 2.1 wraps to 0.1. A length of 0 would make fmod return NaN.
    if (loop_ && clip.length > 0) time_ = std::fmod(time_, clip.length);
    clip.Sample(*node, time_);
    if (loop_ || time_ < clip.length) return;

    // The next clip starts before the signal, so a handler that calls Play has the last word.
    clip.next.empty() ? Stop() : Play(clip.next);
    onComplete(clip.name);
}
