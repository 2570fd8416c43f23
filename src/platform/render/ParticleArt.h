#pragma once

#include <cmath>
#include <string>

#include "platform/engine/Vector2.h"
#include "platform/json/JsonFwd.h"

namespace platform::render {

// What a particle effect or a trail draws: copies of one picture. An
// effect's particles are born evenly over its duration (all at once for a
// burst), fly out from the effect's place at their speed within the spread
// about straight up, fall by the gravity (rise when it is negative), shrink
// to half and fade out over their lifetime. In world units and degrees.
struct ParticleArt {
    std::string picture;
    int count = 8;
    float speed = 2.0f;
    float spread = 360.0f;
    float size = 0.3f;
    float gravity = 0.0f;
    bool burst = false;
    int sortingOrder = 40;
};

// An "art" field of a particle effect or a trail: a picture's name, or
// {"picture", "count", "speed", "spread", "size", "gravity", "burst",
// "sortingOrder"}. Throws platform::Error naming the field at fault.
ParticleArt ReadParticleArt(const json::Json& field);

// One particle at one moment: from the effect's place, its size and opacity.
struct Particle {
    engine::Vector2 offset;
    float size = 0.0f;
    float alpha = 0.0f;
};

// The effect's timing, as its particle system keeps it.
struct ParticleTiming {
    float duration = 1.0f;
    float startDelay = 0.0f;
    float lifetime = 1.0f;
    bool looping = false;
};

// Calls visit(Particle) for every particle alive when the effect is `age`
// seconds old. Where each flies is a fixed spread of its number and cycle,
// not a draw of any generator: the same age shows the same particles.
template <class Visit>
void ForEachParticle(const ParticleArt& art, const ParticleTiming& timing, float age, Visit visit) {
    if (art.count <= 0 || !(timing.lifetime > 0.0f)) return;
    const float period = timing.duration > 0.0f ? timing.duration : timing.lifetime;
    const float since = age - timing.startDelay;
    if (since < 0.0f) return;
    // A looping effect's particles of the last few cycles may still be alive.
    const int lastCycle = timing.looping ? static_cast<int>(std::floor(since / period)) : 0;
    const int cycles = timing.looping ? static_cast<int>(std::ceil(timing.lifetime / period)) + 1 : 1;
    for (int cycle = lastCycle; cycle > lastCycle - cycles && cycle >= 0; --cycle) {
        for (int i = 0; i < art.count; ++i) {
            const float born = period * (static_cast<float>(cycle) + (art.burst ? 0.0f : static_cast<float>(i) / art.count));
            const float own = since - born;
            if (own < 0.0f || own >= timing.lifetime) continue;
            const float share = own / timing.lifetime;
            // Golden-ratio steps spread the directions and speeds evenly.
            const float turn = std::fmod(static_cast<float>(i) * 0.618034f + static_cast<float>(cycle) * 0.381966f, 1.0f);
            const float pace = std::fmod(static_cast<float>(i) * 0.754878f + static_cast<float>(cycle) * 0.569840f, 1.0f);
            const float radians = (90.0f + art.spread * (turn - 0.5f)) * 3.14159265f / 180.0f;
            const float speed = art.speed * (0.6f + 0.4f * pace);
            visit(Particle{{std::cos(radians) * speed * own, std::sin(radians) * speed * own - 0.5f * art.gravity * own * own},
                           art.size * (1.0f - 0.5f * share), 1.0f - share * share});
        }
    }
}

}  // namespace platform::render
