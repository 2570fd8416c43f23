#pragma once

#include <cstdint>
#include <memory>

#include "skills/kinds/DefaultRangerSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster9002 {

// Monster 9002's salvos: waveCount salvos, the first activateTime after the
// cast and then every interval, each a copy of the first two damage frames
// (the shot and its effect), all aimed around the spot fixed at the cast.
class Monster9002Skill2 : public DefaultRangerSkill {
public:
    struct Info {
        // Seconds to the first salvo, and between two.
        float activateTime = 0.0f;
        float interval = 0.0f;
        int32_t waveCount = 0;
        // The aim point's shift from the spot, and the width of its spread.
        float offsetX = 0.0f;
        float rangeX = 0.0f;

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no Info.
    explicit Monster9002Skill2(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The first damage frame is the shot, the second its effect; later
    // damage frames are dropped; other frames go to the ranged skill.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The ranged cast; the spot is the target's ground point now.
    void OnCast(skills::Character& caster) override;
    // The ranged update; the next salvo once its wait is over.
    void OnUpdate(float dt) override;
    // Toward a point of the spread around the spot: one draw a shot.
    Vector2 DirectionTowardNearestTarget(Vector3 pivotPosition, bool ignoreTargetY) override;

    // --- Added here ---
    // One salvo: a copy of the shot and one of its effect onto the timeline.
    virtual void Activate();

    const Info& GetInfo() const { return info; }
    Vector3 TargetPos() const { return targetPos; }
    int32_t WaveIndex() const { return waveIndex; }

private:
    Info info;
    std::unique_ptr<EventFrame> defaultProjectile;
    std::unique_ptr<EventFrame> effectProjectile;
    Vector3 targetPos;
    float interval = 0.0f;
    int32_t waveIndex = 0;
};

}  // namespace skills::Monster9002
