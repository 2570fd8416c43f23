#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/model/HashedProgress.h"
#include "dungeon/model/StageParts.h"
#include "dungeon/stage/Described.h"
#include "platform/engine/Vector3.h"

namespace dungeon {

class Character;

// Waits until the hero's x reaches a point's x less the radius (only the
// horizontal position counts), then stays finished. The hero is checked
// every COOLDOWN seconds of updates and whenever IsFinished is asked.
//
// Cookies: radius, point x, point y, point z.
class WaitForDistanceTrigger final : public Trigger, public Described, public HashedProgress {
public:
    static constexpr float COOLDOWN = 0.1f;

    WaitForDistanceTrigger() = default;
    explicit WaitForDistanceTrigger(float radius) : radius_(radius) {}

    // Throws "ch is null" when asked before SetEnv.
    bool IsFinished() const override;
    void Update(float dt, int32_t waveOrder) override;
    void SetEnv(Environment& environment) override;
    void SetCookies(const std::vector<std::string>& cookies) override;
    std::string UnfinishedReason() const override { return "Hero is too far"; }
    std::string ToString() const override;
    // The time to the next check and whether the hero came near.
    void AddProgress(StateHasher& hasher) const override;

private:
    float radius_ = 0.0f;
    platform::engine::Vector3 spawnerPos_{};
    Character* ch_ = nullptr;
    float cooldownCount_ = COOLDOWN;
    // Latched by the first check that finds the hero near.
    mutable bool isFinished_ = false;
};

}  // namespace dungeon
