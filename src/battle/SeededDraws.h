#pragma once

#include <cstdint>

#include "platform/engine/Random.h"
#include "skills/engine/BattleRandom.h"

namespace platform::engine {
class MonotonicClock;
}

namespace battle {

// The seeded draws of one battle. Every draw counts one more and takes one
// value from a generator seeded with the battle seed plus that count, so the
// n-th draw of a battle depends only on the seed and n, whatever is drawn
// elsewhere in between. The battle is given its seed; it never reads a clock.
class SeededDraws final : public skills::BattleRandom {
public:
    explicit SeededDraws(int32_t randomSeed = 0) { InitRandomSeed(randomSeed); }

    // Keeps the seed; the count goes on from where it is.
    void InitRandomSeed(int32_t randomSeed);
    // Back to no draw taken, at the start of a battle.
    void ResetCount() { count_ = 0; }
    int32_t RandomSeed() const { return randomSeed_; }
    int32_t Count() const { return count_; }

    // In [min, max], both ends included.
    float RandomRange(float min, float max) override;
    // In [min, max); min when max <= min.
    int32_t RandomRange(int32_t min, int32_t max) { return RandomRangeInteger(min, max); }
    int32_t RandomRangeInteger(int32_t min, int32_t max) override;
    // rate >= a draw in [0, 1].
    bool RandomHit(float rate) override { return rate >= RandomRange(0.0f, 1.0f); }
    platform::engine::Vector2 InsideUnitCircle() override;
    platform::engine::Vector3 InsideUnitSphere();
    platform::engine::Vector3 OnUnitSphere() override;
    // The next value of the generator as the last draw left it: no count, no
    // re-seed.
    float ValueInCurrentState() override { return generator_.Value(); }
    // The generator as the last draw left it, for draws that continue from
    // it: no count, no re-seed.
    platform::engine::Random& GeneratorInCurrentState() { return generator_; }

#ifdef GAME_DEVELOPER_TOOLS
    // A deliberate fault for the replay check's own test: while a clock is
    // set, every battle's draws also take its microseconds, so no two runs
    // draw alike. Null (the default) turns it off.
    static void MixClockIntoDraws(const platform::engine::MonotonicClock* clock);
#endif

private:
    // Counts the draw and reseeds for it.
    platform::engine::Random& Next();

    int32_t randomSeed_ = 0;
    int32_t count_ = 0;
    platform::engine::Random generator_;
};

// The number of battle steps processed since the battle started.
class FrameCounter {
public:
    int32_t GetCurrentFrame() const { return frame_; }
    void Advance() { ++frame_; }
    void Reset() { frame_ = 0; }

private:
    int32_t frame_ = 0;
};

}  // namespace battle
