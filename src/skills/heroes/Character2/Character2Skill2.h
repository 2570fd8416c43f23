#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "av/effects/KeyframeCurve.h"
#include "skills/heroes/FrameOrderedModifierSelection.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/kinds/projectiles/DefaultRangerProjectile.h"
#include "skills/kinds/trajectories/CasterFollowingTrajectory.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Character2 {

class Character2Skill2;

// The leap strike's tunables, from its configuration's extras; absent keys
// keep these values.
struct Character2Skill2Info {
    // Seconds of the skill's clock.
    float invisibleStartTime = 0.0f;
    float invisibleDuration = 0.0f;
    // Read with the record; the flight does not follow it.
    av::KeyframeCurve animationCurve;
    // Launch velocity of the arc for a hero facing right.
    Vector2 startVelocity{};
    // Vertical acceleration of the arc; negative pulls down.
    float gravity = 0.0f;

    static const platform::json::FieldTable<Character2Skill2Info>& JsonFields();
};

// The melee half of the leap strike: its hitboxes use the melee machinery,
// and their hits keep the status effect of their frame as the leap strike
// chooses it.
class Character2Skill2Melee final : public DefaultMeleeSkill {
public:
    // The owner outlives its companion.
    Character2Skill2Melee(const Dependencies& dependencies, Character2Skill2& skill2);

    void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override;

private:
    Character2Skill2& _skill2;
};

// Flies a shot along a ballistic arc from where it stood at its first
// update, never below the ground, and carries the caster along with it
// horizontally. The caster's facing is read at every update, so a turn
// mirrors the rest of the arc about the start.
class CurveTrajectory final : public CasterFollowingTrajectory {
public:
    // The caster owns the skill that owns the shot; the environment outlives
    // both.
    CurveTrajectory(Character& character, const skills::Environment& environment, const Character2Skill2Info& info);

    void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;

private:
    Vector3 startVelocity;
    float gravity;
    Character& character;
    const skills::Environment& environment;
    float elapsedTime = 0.0f;
    Vector2 startPos{};
    Vector2 previousPos{};
};

// The life of a shot that never runs out by time.
class EndOfTrajectoryLifeCycle final : public DefaultRangerProjectile::LifeCycle {
public:
    bool End() const override { return false; }
};

// Hero 2's leap strike. A ranged frame launches a shot on an arc that
// carries the hero, who turns invisible for a while; everything of the
// strike (its effects, camera effects, bone effects and melee hitboxes) is
// held back at the cast. The first contact of the shot with a wall or a
// target moves the timeline to the strike: the hero reappears where the shot
// landed, lowered by the shot's spawn height, on the second update after the
// contact, and the held-back frames play from the strike's moment. Damage
// frame k keeps the k-th status effect of the skill (defence effects always).
// The hero is shown again however the cast ends.
class Character2Skill2 final : public DefaultRangerSkill {
public:
    // The smallest int: no random sound chosen yet.
    static constexpr int32_t kSfxNotChosen = std::numeric_limits<int32_t>::min();
    // The animation frame the strike begins at.
    static constexpr int32_t kStrikeFrame = 20;
    // Seconds held back: a frame this far ahead never fires within a cast.
    static constexpr float kHoldBack = 9999.0f;

    // Extras that are no Character2Skill2Info, or a configuration without a
    // move frame, are logged and leave the skill without its companion.
    explicit Character2Skill2(const Dependencies& dependencies);
    // A cast that goes with its battle shows its hero again.
    ~Character2Skill2() override;

    // --- Overrides, in slot order ---
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    void OnCast(skills::Character& caster) override;
    void OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const> hitObstacles) override;
    // One sound index per cast; a frame without that index is logged and
    // stays silent.
    void PlaySfxRandomly(EventFrame& ef) override;
    void Interrupt() override;
    void OnUpdate(float dt) override;
    std::vector<std::shared_ptr<Projectile>> OnLaunchProjectiles(EventFrame& ef) override;
    // A ranged contact enters the strike; the hit is always dealt.
    bool ShouldIgnoreThisHit(EventFrame& ef, Projectile& projectile,
                             std::span<skills::Character* const> hitCharacters) override;
    void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override;
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;
    void OnFinish(skills::Character& caster) override;
    void OnDeath(skills::Character* attacker) override;

    // Moves the timeline to the strike, from the shot's position.
    void SkipToDamagePhase(Projectile& projectile, EventFrame& ef);

    const Character2Skill2Info& Info() const { return info; }
    bool HasCompanion() const { return dms != nullptr; }
    bool IsInvisible() const { return isInvisible; }
    bool IsSkippedToDamageFrame() const { return isSkippedToDamageFrame; }
    Vector3 Displacement() const { return displacement; }
    float ActiveFrameStartAt() const { return activeFrameStartAt; }
    int32_t SfxIndex() const { return sfxIndex; }

private:
    // Shows the hero again if this cast hid it and has not shown it since.
    void ShowCasterIfHidden();
    void TurnCasterVisibility(skills::Character& caster, bool on);

    Character2Skill2Info info;
    std::unique_ptr<Character2Skill2Melee> dms;
    // The damage frames in the order they were added, positions of the
    // status effects.
    FrameOrderedModifierSelection selection;
    bool isInvisible = false;
    bool isFinish = false;
    float activeFrameStartAt = 0.0f;
    bool isSkippedToDamageFrame = false;
    float offsetOnY = 0.0f;
    Vector3 displacement{};
    bool displaceForDamagePhase = false;
    int32_t sfxIndex = kSfxNotChosen;
    int32_t counter = 0;
    // Taken at the cast; the hero is found by it whenever it is shown again.
    std::optional<int32_t> casterId;
    bool hiddenByThisCast = false;
    bool reportedMissingCompanion = false;
};

}  // namespace skills::Character2
