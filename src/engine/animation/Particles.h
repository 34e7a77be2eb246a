#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

/// Sprites thrown from a node, in its own space and units. It plays each time it is enabled.
/// A pair of numbers is a range from which each particle draws its own value.
class Particles : public Graphic {
public:
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<Color> colors;
    int burst = 0;       ///< thrown at the start
    float rate = 0;      ///< thrown each second after that
    float duration = 0;  ///< seconds for which `rate` lasts; at 0, for ever
    float delay = 0;
    Vec2 area{0};  ///< size of the box that they start in
    Vec2 life{1};  ///< seconds
    Vec2 speed{0};
    Vec2 direction{0, 360};  ///< degrees, anticlockwise from the right
    Vec2 size{20};
    Vec2 spin{0};  ///< degrees a second; a particle that spins also starts at any angle
    float endScale = 1;
    float gravity = 0;
    float drag = 0;    ///< share of the speed lost each second
    float fadeIn = 0;  ///< share of its life
    float fadeOut = 0.3f;
    bool flutter = false;  ///< tumbles like paper
    bool additive = false;

    FIELDS_AFTER(Graphic, sprites, colors, burst, rate, duration, delay, area, life, speed, direction, size, spin,
                 endScale, gravity, drag, fadeIn, fadeOut, flutter, additive)

    /// Clears the particles and starts again.
    void Play();
    /// Throws no more; those in the air live on.
    void Stop() { emitting_ = false; }
    size_t Count() const { return particles_.size(); }

protected:
    void OnEnable() override { Play(); }
    void OnUpdate() override;
    void Build(const View& view, std::vector<Quad>& quads) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float life, size, angle, spin;
        int sprite;
        Color color;
        float age = 0;
    };

    void Emit();

    std::vector<Particle> particles_;
    /// Its own chance, so that looks never change what the rules draw.
    Dice dice_{static_cast<uint64_t>(Id())};
    float time_ = 0, owed_ = 0;
    bool emitting_ = false;
};
