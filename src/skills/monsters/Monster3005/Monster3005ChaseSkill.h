#pragma once

#include <cstdint>
#include <optional>

#include "skills/kinds/DefaultMeleeSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster3005 {

// Monster 3005's chase: it flies at a random enemy near it for the length of
// the skill, wobbling up and down along a sine of a drawn height and period.
class Monster3005ChaseSkill : public DefaultMeleeSkill {
public:
    struct SkillInfo {
        // Units per second.
        float speed = 3.0f;
        // The range of the wobble's height.
        float minAmplitude = 0.0f;
        float maxAmplitude = 0.0f;
        // The range of the wobble's period, in seconds.
        float minPeriod = 0.0f;
        float maxPeriod = 0.0f;
        // Evenly spaced candidates in each range.
        int32_t randomDensity = 1;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // The radius of the square the target is picked in.
    static constexpr float kTargetSearchRadius = 777.0f;

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster3005ChaseSkill(const Dependencies& dependencies);
    // See DefaultSkill; the restart reads the extras of the next cast's
    // record.
    void ReleaseCast();
    void RestartCast(const Dependencies& d);

    // --- Overrides, in slot order ---
    // The melee cast, then the wobble is drawn (height, then period) and the
    // target picked: a random living enemy, or the caster itself with none.
    void OnCast(skills::Character& caster) override;
    // The melee update, then a step of the chase while the target lives.
    void OnUpdate(float dt) override;

    const SkillInfo& Info() const { return info; }
    float Amplitude() const { return amplitude; }
    float Period() const { return period; }
    // The chased fighter's id; none before the cast.
    std::optional<int32_t> TargetId() const { return targetId; }

private:
    void CacheData();
    void FindTarget();
    // The target still has a health component and is alive.
    bool IsTargetValid() const;
    // Toward the target at the info's speed, facing the way it goes, with
    // the wobble's change over the step; a period of 0 has no wobble.
    void ProcessMove(float dt);

    SkillInfo info;
    std::optional<int32_t> targetId;
    float amplitude = 0.0f;
    // Seconds.
    float period = 0.0f;
};

}  // namespace skills::Monster3005
