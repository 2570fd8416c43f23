#pragma once

#include <cstdint>
#include <memory>

#include "skills/engine/projectiles/Projectile.h"
#include "skills/heroes/ShotTrajectory.h"
#include "skills/kinds/DefaultRangerSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Ancient {

// A relic's wave volley: its ranged frame fires several times, each shot
// waving up or down along a sine of a drawn height and period; successive
// shots start the other way.
class Ancient7009Skill : public DefaultRangerSkill {
public:
    struct SkillInfo {
        // The range of the wave's height.
        float minAmplitude = 0.0f;
        float maxAmplitude = 0.0f;
        // The range of the wave's period, in seconds.
        float minPeriod = 0.0f;
        float maxPeriod = 0.0f;
        // Evenly spaced candidates in each range.
        int32_t randomDensity = 0;
        // Shots: as many as whole numbers i >= 0 below it.
        float projectileCount = 0.0f;
        // Seconds between two shots.
        float interval = 0.0f;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // Keeps the shot's horizontal flight and puts it on the wave around the
    // height it started at.
    class CurveTrajectory final : public ShotTrajectory {
    public:
        CurveTrajectory(float amplitude, float period, int directionFactor)
            : amplitude(amplitude), period(period), directionFactor(directionFactor) {}

        // A period of 0 keeps the shot on its starting height.
        void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;

        float Amplitude() const { return amplitude; }
        float Period() const { return period; }
        int DirectionFactor() const { return directionFactor; }

    private:
        float amplitude;
        float period;
        int directionFactor;
        float elapsed = 0.0f;
        bool inited = false;
        Vector3 originPos;
    };

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Ancient7009Skill(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // A damage frame is replaced by its shots, interval apart.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;

    const SkillInfo& Info() const { return info; }

private:
    SkillInfo info;
    Direction projectileUpDownDirection = Direction::Right;
};

}  // namespace skills::Ancient
