#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>

#include "platform/memory/RecycledBlocks.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/modifiers/StatChange.h"
#include "skills/engine/status/TimedModifier.h"

// The knocks: a knockback pushes the fighter along the ground or through the
// air, a knockdown throws it up in an arc and lets it bounce; two weight
// modifiers shift how hard the fighter is to knock. The caster is read when a
// knock is made (its place and facing), in the step of the hit.
namespace skills {

class BuffMakers;
class ModifierEntity;

class KnockbackModifier : public TimedModifier {
public:
    class DashInfo {
    public:
        virtual ~DashInfo() = default;
        virtual float Distance() const = 0;
        virtual float Duration() const = 0;
        // A hero skill knocks the target to a chosen point by replacing the
        // distance before the hit is processed.
        virtual void AdjustDistance(float newValue) = 0;
    };

    class KnockbackInfo {
    public:
        virtual ~KnockbackInfo() = default;
        virtual float SuccessRate() const = 0;
        virtual const KnockbackModifier::DashInfo& DashInfo() const = 0;
        virtual float Level() const = 0;
        virtual bool ShouldInterruptTargetSkill() const = 0;
        virtual bool ShouldKnockbackTowardProjectile() const = 0;
        virtual bool ShouldUseCasterPositionForKnockbackDirection() const = 0;
        virtual bool AlwaysKnockbackAccordingToCasterFacingDirection() const = 0;
    };

    KnockbackModifier(std::unique_ptr<const KnockbackInfo> knockbackInfo, Vector3 collidedProjectilePosition,
                      const ModifierEntity& caster, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Knockback; }
    // Not supported: a knock has no status icon. Fails with a
    // NotImplementedError.
    float Duration() const override;
    float TimeRemaining() const override;
    bool IsBuff() const override { return false; }
    void Update(float dt) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    // A fighter clamped to the ground stays knocked until it lands.
    bool IsFinish() const override;

    // The target's basic stats clamp it to the ground.
    bool IsTargetARunningMonster() const;

private:
    void ChooseMovingDirection(Character& character);
    void Push(Character& character);
    void PlayVfx();

    std::unique_ptr<const KnockbackInfo> info;
    Vector3 collidedProjectilePosition;
    float casterX;
    float casterFacing;
    ModifierEntity& target;
    Direction movingDirection = Direction::Right;
    // Never handed back: the effect ends with its particles, which last as
    // long as the push.
    platform::engine::SceneObject* vfx = nullptr;
};

class KnockdownModifier : public TimedModifier {
public:
    class KnockdownInfo {
    public:
        virtual ~KnockdownInfo() = default;
        virtual float SuccessRate() const = 0;
        virtual float Level() const = 0;
        virtual float Height() const = 0;
        virtual float DurationReachMaxHeight() const = 0;
        virtual float DurationLandGround() const = 0;
        virtual float Distance() const = 0;
        virtual float Duration() const = 0;
        virtual bool ShouldUseCasterPositionForKnockdownDirection() const = 0;
        virtual float FloatingDuration() const = 0;
        virtual bool ShouldPerformBouncing() const = 0;
        virtual bool ShouldUseCasterFacingDirectionForKnockdownDirection() const = 0;
        virtual bool ShouldUserProjectileVelocityForKnockdownDirection() const = 0;
    };

    // With bouncing, two bounce records follow the given one: an eighth of
    // its height and distance at half its times, then a sixteenth at a sixth.
    KnockdownModifier(std::unique_ptr<const KnockdownInfo> knockdownInfo, Vector3 collidedProjectilePosition,
                      Vector3 collidedProjectileVelocity, const ModifierEntity& caster, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Knockdown; }
    // Not supported, as for the knockback.
    float Duration() const override;
    float TimeRemaining() const override;
    bool IsBuff() const override { return false; }
    void Update(float dt) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    // The bounces do not lengthen it: a bounce not started by then never
    // happens.
    bool IsFinish() const override;

    // The given record, then the bounces.
    std::span<const std::unique_ptr<const KnockdownInfo>> KnockdownInfos() const {
        return {knockdownInfos.data(), recordCount};
    }

private:
    void ChooseMovingDirection(Character& character);
    static void Throw(Character& character, const KnockdownInfo& record);

    // The thrown record and its two bounces, held in place.
    std::array<std::unique_ptr<const KnockdownInfo>, 3> knockdownInfos;
    std::size_t recordCount = 1;
    Vector3 collidedProjectilePosition;
    Vector3 collidedProjectileVelocity;
    float casterX;
    float casterFacing;
    ModifierEntity& target;
    std::size_t count = 0;
    Character* character = nullptr;
};

// A plain knockdown record answering its constructor values. A bouncing
// knockdown makes two at every hit, in the memory of ended ones.
class DefaultKnockdownInfo : public KnockdownModifier::KnockdownInfo,
                             public platform::memory::RecycledObject<DefaultKnockdownInfo> {
public:
    DefaultKnockdownInfo(float successRate, float level, float height, float durationReachMaxHeight,
                         float durationLandGround, float distance, float duration,
                         bool shouldUseCasterPositionForKnockdownDirection,
                         bool shouldUseCasterFacingDirectionForKnockdownDirection,
                         bool shouldUserProjectileVelocityForKnockdownDirection, float floatingDuration,
                         bool shouldPerformBouncing);

    float SuccessRate() const override { return successRate; }
    float Level() const override { return level; }
    float Height() const override { return height; }
    float DurationReachMaxHeight() const override { return durationReachMaxHeight; }
    float DurationLandGround() const override { return durationLandGround; }
    float Distance() const override { return distance; }
    float Duration() const override { return duration; }
    bool ShouldUseCasterPositionForKnockdownDirection() const override { return useCasterPosition; }
    float FloatingDuration() const override { return floatingDuration; }
    bool ShouldPerformBouncing() const override { return shouldPerformBouncing; }
    bool ShouldUseCasterFacingDirectionForKnockdownDirection() const override { return useCasterFacing; }
    bool ShouldUserProjectileVelocityForKnockdownDirection() const override { return useProjectileVelocity; }

private:
    float successRate;
    float level;
    float height;
    float durationReachMaxHeight;
    float durationLandGround;
    float distance;
    float duration;
    bool useCasterPosition;
    bool useCasterFacing;
    bool useProjectileVelocity;
    float floatingDuration;
    bool shouldPerformBouncing;
};

// Shifts one of the fighter's knock weights, which a knock's level must
// beat: a positive weight makes the fighter harder to knock, a negative one
// easier. The weight is given back when the modifier is replaced or ends.
class KnockWeightModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        virtual float Weight() const = 0;
    };

    float Duration() const override;
    bool IsBuff() const override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    std::vector<std::any> Cookies() const override;

protected:
    KnockWeightModifier(std::unique_ptr<const Info> info, ModifierEntity& target, FighterStat stat);

private:
    std::unique_ptr<const Info> info;
    ModifierEntity& target;
    FighterStat stat;
    StatChange weight;
};

class KnockbackWeightModifier : public KnockWeightModifier {
public:
    KnockbackWeightModifier(std::unique_ptr<const Info> info, ModifierEntity& target)
        : KnockWeightModifier(std::move(info), target, FighterStat::KnockbackWeight) {}
    ModifierType Type() const override { return ModifierType::KnockbackWeight; }
};

class KnockdownWeightModifier : public KnockWeightModifier {
public:
    KnockdownWeightModifier(std::unique_ptr<const Info> info, ModifierEntity& target)
        : KnockWeightModifier(std::move(info), target, FighterStat::KnockdownWeight) {}
    ModifierType Type() const override { return ModifierType::KnockdownWeight; }
};

// The buff kinds this family builds, registered with the buff factory.
void RegisterKnockBuffs(BuffMakers& makers);

}  // namespace skills
