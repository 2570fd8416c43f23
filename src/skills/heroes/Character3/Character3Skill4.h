#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/routines/Routines.h"
#include "platform/json/JsonFwd.h"
#include "skills/heroes/Ancient/RelicEffects.h"
#include "skills/heroes/Character3/HidingWindow.h"
#include "skills/heroes/Character3/PinnedTrajectory.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills::Character3 {

// Skill 4: a gate opens where the gate effect plays; the hero vanishes for a
// while and a second gate opens where the skill's own moves and jump take
// the hero (kept inside the padded map); the first two hitboxes are pinned
// to the two gates, and each gate goes back to the effect pool once its
// explosion has grown. However the cast ends, the hero is shown again and a
// gate still waiting on the skill is put away.
class Character3Skill4 : public DefaultMeleeSkill {
public:
    struct Character3Skill4Info {
        float offsetXAxisFallingFromGate = 0.0f;
        float timeInSecondsUntilReachBiggestShape = 0.0f;
        float delayGate2InSeconds = 0.0f;
        float mapLeftPadding = 0.0f;
        float mapRightPadding = 0.0f;
        float invisibleStartTime = 0.0f;
        float invisibleDuration = 0.0f;

        static const platform::json::FieldTable<Character3Skill4Info>& JsonFields();
    };

    // Holds a hitbox at its gate every step.
    using StandStillTrajectory = PinnedTrajectory;

    // Fails with core::ArgumentError when the extras are no
    // Character3Skill4Info.
    explicit Character3Skill4(const Dependencies& dependencies);
    ~Character3Skill4() override;

    // --- Overrides, in slot order ---
    void OnCast(skills::Character& caster) override;
    void OnPerformTeleport(EventFrame&) override {}
    void OnUpdate(float dt) override;
    void OnProjectileCreated(Projectile& projectile) override;
    std::vector<VfxToPlay> ListAllVfxToPlay(EventFrame& ef) override;
    void OnVfxPlayed(EventFrame& ef, int32_t vfxId, platform::engine::SceneObject& vfx) override;
    void OnFinish(skills::Character& caster) override;
    void Interrupt() override;
    void OnDeath(skills::Character* attacker) override;

    // The offset, x toward the facing, that takes the caster d along its
    // facing, cut at the padded map.
    Vector3 AdjustTeleportPositionAccordingToMap(const skills::Character& caster, float moveDistanceOnX) const;
    Vector3 ClampToMap(Vector3 pos) const;
    // Waits that many seconds of scaled game time, then calls the action.
    static core::Routine WaitThenInvoke(float waitTime, std::function<void()> action);

    const Character3Skill4Info& Info() const { return info; }
    Vector3 TeleportRelativePos() const { return teleportRelativePos; }
    Vector3 TeleportAndLandOnGroundRelativePos() const { return teleportAndLandOnGroundRelativePos; }
    Vector3 CasterPosAfterTeleport() const { return casterPosAfterTeleport; }
    Vector3 Gate1Pos() const { return gate1Pos; }
    Vector3 Gate2Pos() const { return gate2Pos; }
    platform::engine::SceneObject* Gate2Vfx() const { return gate2Object.Get(); }
    int32_t ProjectilesCount() const { return projectilesCount; }
    const HidingWindow& Window() const { return window; }

private:
    void StartWaitThenInvoke(float waitTime, std::function<void()> action);
    // Shows the hero, stops the routines still waiting and puts away the
    // second gate; once.
    void Restore();

    Character3Skill4Info info;
    HidingWindow window;
    Vector3 teleportRelativePos{};
    Vector3 teleportAndLandOnGroundRelativePos{};
    Vector3 casterPosBeforeTeleport{};
    Vector3 casterPosAfterTeleport{};
    Vector3 gate1Pos{};
    Vector3 gate2Pos{};
    Ancient::HeldEffect gate1Vfx;
    // The second gate: its object from the start, the effect as it is held
    // from its showing on (shared with the routine that shows it; showing
    // starts the effect's life anew).
    platform::engine::ObjectHandle gate2Object;
    std::shared_ptr<Ancient::HeldEffect> gate2Vfx = std::make_shared<Ancient::HeldEffect>();
    int32_t projectilesCount = 0;
    std::vector<VfxToPlay> vfxToPlays;
    std::vector<core::RoutineHandle> routines;
    bool restored = false;
};

}  // namespace skills::Character3
