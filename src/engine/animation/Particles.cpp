/*
 * Throws particles, moves them and turns each into a quad. Play resets the clock and the count
 * owed, OnUpdate throws whole particles from that count and ages them, and Build draws those still
 * alive.
 */
#include "engine/animation/Particles.h"

#include "engine/core/Time.h"

REGISTER_COMPONENT(Particles);

void Particles::Play() {
    particles_.clear();
    // The clock starts below zero and nothing is thrown until it reaches 0, the burst included.
    time_ = -delay;
    owed_ = static_cast<float>(burst);
    emitting_ = !sprites.empty();
}

void Particles::Emit() {
    const auto draw = [this](Vec2 range) { return dice_.Range(range.x, range.y); };
    const auto pick = [this](const auto& list) { return dice_.Range(0, static_cast<int>(list.size())); };
    const float heading = glm::radians(draw(direction));
    particles_.push_back({
        .position = area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})},
        .velocity = Vec2(std::cos(heading), std::sin(heading)) * draw(speed),
        .life = draw(life),
        .size = draw(size),
        .angle = spin == Vec2(0) ? 0 : draw({0, 360}),
        .spin = draw(spin),
        .sprite = pick(sprites),
        .color = colors.empty() ? kWhite : colors[pick(colors)],
    });
}

void Particles::OnUpdate() {
    const float seconds = Time::Delta();
    time_ += seconds;
    if (emitting_ && time_ >= 0) {
        // Fractions carry over between frames: a rate of 40 at 0.016 seconds owes 0.64, then 1.28,
        // which throws one and keeps 0.28.
        if (duration <= 0 || time_ <= duration) owed_ += rate * seconds;
        for (; owed_ >= 1; owed_ -= 1) Emit();
    }
    for (Particle& particle : particles_) {
        // The exponential makes the slowing from drag the same however the time is cut into
        // frames.
        particle.velocity = particle.velocity * std::exp(-drag * seconds) - Vec2(0, gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Runs before Build can see the particles, so a life of 0 is never divided by there.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Build(const View& view, std::vector<Quad>& quads) {
    for (const Particle& particle : particles_) {
        Sprite& sprite = *sprites[particle.sprite];
        const float lived = particle.age / particle.life;
        // The weaker of the two fades wins. With fadeOut 0.3, a particle at 0.85 of its life has
        // 0.15 / 0.3 = 0.5.
        const float alpha = std::min(fadeIn > 0 ? lived / fadeIn : 1, fadeOut > 0 ? (1 - lived) / fadeOut : 1);
        // Size is the width, and the height keeps the sprite's shape: 40 by 20 at size 20 gives 20
        // by 10, halved to 10 by 5.
        Vec2 half = sprite.size / sprite.size.x * particle.size * glm::mix(1.0f, endScale, lived) / 2.0f;
        if (flutter) half.y *= std::cos(glm::radians(particle.angle * 2));

        const Color tint = particle.color * color.WithAlpha(color.a * Clamp01(alpha));
        // Uses the largest size a particle can draw or grow to, so one sharpness serves them all.
        const float sharpness = view.pixelsPerUnit * size.y * std::max(endScale, 1.0f) / sprite.size.x;
        Quad& quad = quads.emplace_back(Quad::Of({-half, half}, sprite.Region(sharpness), tint));
        quad.additive = additive;
        const Quat turn = AngleAxis(particle.angle, kForward);
        // Turning before adding the position spins the particle about its own centre.
        for (Vec3& corner : quad.corners) corner = view.facing * (turn * corner + Vec3(particle.position, 0));
    }
}
