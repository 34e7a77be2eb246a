#pragma once

#include "engine/animation/Clip.h"
#include "engine/core/Signal.h"
#include "engine/scene/Fields.h"

/// Plays named clips on the nodes below it, on game time. It also stands in for skeletal art.
class Animator : public Component {
public:
    std::shared_ptr<ClipSet> clips;
    /// Started each time the animator is enabled.
    std::string autoPlay;
    float speed = 1;

    FIELDS(clips, autoPlay, speed)

    /// Tells the name of a clip that has reached its end. A looping clip has none.
    Signal<const std::string&> onComplete;

    /// Starts a clip from its beginning and poses the nodes at once. An unknown name logs an error.
    void Play(const std::string& name);
    /// The same, overriding whether the clip loops.
    void Play(const std::string& name, bool loop);
    /// Leaves the nodes as they stand.
    void Stop() { playing_ = nullptr; }

    bool IsPlaying() const { return playing_ != nullptr; }
    /// The clip started last, even if it has ended.
    const std::string& CurrentClip() const { return current_; }
    bool HasClip(const std::string& name) const { return Find(name) != nullptr; }
    /// Seconds; 0 for an unknown name.
    float Length(const std::string& name) const;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    const Clip* Find(const std::string& name) const;

    const Clip* playing_ = nullptr;
    std::string current_;
    float time_ = 0;
    bool loop_ = false;
};
