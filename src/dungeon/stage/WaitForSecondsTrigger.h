#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/model/HashedProgress.h"
#include "dungeon/model/StageParts.h"
#include "dungeon/stage/Described.h"

namespace skills {
class BattleRandom;
}

namespace dungeon {

// Waits a time: finished once the remaining time is below 0, so a wait of
// exactly 0 finishes at the first update with a positive dt.
//
// Cookies: base wait, amplitude, density (seconds, seconds, a count). The
// wait is drawn once, when the cookies are read: the base when amplitude and
// density are both 0, else one of `density` waits spread around the base
// (amplitude 2 and density 5: base - 1, base - 0.5, base, base + 0.5,
// base + 1).
class WaitForSecondsTrigger final : public Trigger, public Described, public HashedProgress {
public:
    // Null throws "battleRandom is null".
    explicit WaitForSecondsTrigger(skills::BattleRandom* battleRandom);

    bool IsFinished() const override { return waitTimeInSeconds_ < 0.0f; }
    void Update(float dt, int32_t waveOrder) override;
    void SetEnv(Environment&) override {}
    void SetCookies(const std::vector<std::string>& cookies) override;
    std::string UnfinishedReason() const override;
    std::string ToString() const override;
    // The time left to wait.
    void AddProgress(StateHasher& hasher) const override;
    // The time left to wait.
    float WaitTimeInSeconds() const { return waitTimeInSeconds_; }

    // Whether (amplitude, density) gives any wait to draw; without one the
    // trigger waits the base (logged).
    static bool HasWaitCandidates(float amplitude, int32_t density);
    // The index-th wait of (base, amplitude, density).
    static float WaitCandidate(float base, float amplitude, int32_t density, int32_t index);

private:
    float DrawWait(float base);

    skills::BattleRandom* battleRandom_;
    float waitTimeInSeconds_ = 0.0f;
    float waitTimeAmplitudeInSeconds_ = 0.0f;
    int32_t waitTimeDensity_ = 0;
};

}  // namespace dungeon
