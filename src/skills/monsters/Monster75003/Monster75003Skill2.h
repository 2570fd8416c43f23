#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/engine/scene/ObjectHandle.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster75003 {

// Monster 75003's dash cut short: when the dash hitbox first hits, the
// dash stops and the skill's clock jumps ahead; at a set time the recovery
// animation plays. The eye trail of the monster's view is hidden while the
// skill runs and shown again however it ends.
class Monster75003Skill2 : public DefaultMeleeSkill {
public:
    struct Info {
        std::string recoveryAnimationName;
        // Seconds of the skill's clock.
        float playRecoveryAnimationAt = 0.0f;
        float whenDashHitFastforwardTo = 0.0f;

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    // The name of the eye-trail child of the monster's view.
    static constexpr const char* kEyesTrailName = "EyesTrail";

    // Fails with core::ArgumentError when the extras are no Info.
    explicit Monster75003Skill2(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The first damage frame is the dash hitbox; every frame goes on.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The melee cast; the eye trail is found and hidden.
    void OnCast(skills::Character& caster) override;
    // The melee finish; the eye trail shows again.
    void OnFinish(skills::Character& caster) override;
    // The base records; the dash hitbox's first new hits skip to the damage
    // phase.
    void OnProjectileHitTargetsForFirstTime(Projectile& projectile,
                                            std::span<skills::Character* const> hitTargets) override;
    // The melee interruption; the eye trail shows again.
    void Interrupt() override;
    // The melee update; the recovery animation once the clock reaches
    // playRecoveryAnimationAt, then "Idle" queued.
    void OnUpdate(float dt) override;

    // The dash stops and the clock jumps to whenDashHitFastforwardTo.
    void SkipToDamagePhase();

    const Info& GetInfo() const { return info; }
    bool Hited() const { return hited; }
    bool IsRecoveryAnimationPlayed() const { return isRecoveryAnimationPlayed; }

private:
    void ShowEyesTrail();

    Info info;
    bool hited = false;
    // The dash hitbox's frame; identity only.
    const EventFrame* eventFrame = nullptr;
    bool isRecoveryAnimationPlayed = false;
    platform::engine::ObjectHandle eyesTrail;
};

}  // namespace skills::Monster75003
