#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "skills/kinds/DefaultRangerSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Character2 {

// Hero 2's projectile rain: a random number of copies of the configured
// ranged frame, each at a random time with a random velocity, aimed so that
// it crosses the pivot's height at one of evenly spread points in front of
// the hero. Every point is used once before any is used again. It may be
// cut short while channelled.
class Character2Skill5 : public DefaultRangerSkill {
public:
    // The tunables, from the configuration's extras. Each pair is [minimum,
    // maximum]; the counts and frames exclude their maximum.
    struct Info {
        std::vector<int32_t> numberOfProjectile;
        // Fire times in animation frames at 30 a second.
        std::vector<int32_t> frame;
        // x from velocity[0].x to velocity[1].x, y likewise, for a hero
        // facing right.
        std::vector<Vector2> velocity;
        // Where the rain is centred from the pivot; its y is the launch
        // height.
        Vector2 centerOffset{};
        // Width of the band of landing points.
        float amplitude = 0.0f;
        // Landing points in the band; below 1 counts as 1 and is logged.
        int32_t density = 1;

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no Info.
    explicit Character2Skill5(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The first ranged damage frame is the rain's template and is kept off
    // the timeline.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The ranged cast, the hero queues "Idle", then the whole rain goes on
    // the timeline.
    void OnCast(skills::Character& caster) override;
    bool IsInterruptibleWhileChanneling() const override { return true; }
    // A rain drop starts at its planned point with its planned velocity.
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;
    // Where the rain is centred: the hero's position.
    virtual Vector2 CenterPivot();

    // The launch point of a drop of that velocity: a landing point not used
    // yet (any once all are), led so that the drop reaches it. A vertical
    // speed of 0 gets no lead and is logged.
    Vector2 RandomPosition(float vx, float vy);

    const Info& SkillInfo() const { return info; }
    const std::vector<float>& LandingOffsets() const { return pos; }
    int32_t PositionsHandedOut() const { return counter; }
    // The planned launch point of each drop.
    const std::map<const EventFrame*, Vector2>& ProjectilePositions() const { return projectilePositionByEventFrame; }

private:
    // The rain's plan; none when a pair of the extras is short (logged).
    void PlanRain(skills::Character& caster);

    Info info;
    std::unique_ptr<EventFrame> sampleEventFrame;
    std::map<const EventFrame*, Vector2> projectilePositionByEventFrame;
    std::map<const EventFrame*, Vector2> projectileVelocityByEventFrame;
    std::vector<float> pos;
    std::vector<float> posToFill;
    int32_t counter = 0;
    bool reportedLevelRain = false;
};

}  // namespace skills::Character2
