/*
 * Counts a wait down to below zero. SetCookies fixes the length once, drawing from evenly spaced
 * candidates when amplitude and density allow it, and Update then subtracts the elapsed time.
 */
#include "dungeon/stage/WaitForSecondsTrigger.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "dungeon/stage/StageCookies.h"
#include "skills/engine/BattleRandom.h"

namespace dungeon {

WaitForSecondsTrigger::WaitForSecondsTrigger(skills::BattleRandom* battleRandom) : battleRandom_(battleRandom) {
    core::NotNullReference::Check(battleRandom, "battleRandom");
}

void WaitForSecondsTrigger::Update(float dt, int32_t) {
    // Once negative, the value stays put, so the hashed progress stops changing too.
    if (waitTimeInSeconds_ >= 0.0f) waitTimeInSeconds_ -= dt;
}

void WaitForSecondsTrigger::SetCookies(const std::vector<std::string>& cookies) {
    const float base = StageCookies::Decimal(cookies, 0);
    waitTimeAmplitudeInSeconds_ = StageCookies::Decimal(cookies, 1);
    waitTimeDensity_ = StageCookies::Integer(cookies, 2);
    // Must come last: DrawWait reads the amplitude and density stored just above.
    waitTimeInSeconds_ = DrawWait(base);
}

bool WaitForSecondsTrigger::HasWaitCandidates(float amplitude, int32_t density) {
    if (amplitude == 0.0f && density == 0) return true;
    if (density <= 0) return false;
    // A density of 1 would make WaitCandidate divide by zero, except for amplitudes 0 and 1, whose
    // steps need no division.
    return density != 1 || amplitude == 0.0f || amplitude == 1.0f;
}

float WaitForSecondsTrigger::WaitCandidate(float base, float amplitude, int32_t density, int32_t index) {
    float step = 0.5f;
    if (amplitude == 0.0f) {
        step = 0.0f;
    } else if (amplitude != 1.0f) {
        step = amplitude / static_cast<float>(density - 1);
    }
    // Base 3, amplitude 4 and density 5 give step 1 and start 1, so index 3 is a wait of 4.
    const float start = base - amplitude * 0.5f;
    if (density == 1) return start + step;
    return start + static_cast<float>(index) * step;
}

float WaitForSecondsTrigger::DrawWait(float base) {
    const float amplitude = waitTimeAmplitudeInSeconds_;
    const int32_t density = waitTimeDensity_;
    // Returns before touching battleRandom_, so a fixed wait uses up no draw.
    if (amplitude == 0.0f && density == 0) return base;
    if (!HasWaitCandidates(amplitude, density)) {
        core::DLog::LogWarning(fmt::format(
            "WaitForSecondsTrigger: amplitude {0} and density {1} give no wait to draw, waiting the base {2}",
            amplitude, density, base));
        return base;
    }
    return WaitCandidate(base, amplitude, density, battleRandom_->RandomRangeInteger(0, density));
}

std::string WaitForSecondsTrigger::UnfinishedReason() const {
    return fmt::format("Wait time {0} is >= 0", waitTimeInSeconds_);
}

void WaitForSecondsTrigger::AddProgress(StateHasher& hasher) const { hasher.Add(waitTimeInSeconds_); }

std::string WaitForSecondsTrigger::ToString() const {
    return fmt::format("{0}: \n\t\t\t\t\tWaitTimeInSeconds: {1}", "WaitForSecondsTrigger", waitTimeInSeconds_);
}

}  // namespace dungeon
