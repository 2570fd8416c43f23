/*
 * Holds the settings of each status effect as a small record: a constructor stores the arguments,
 * and const getters hand them back through the info interface of the matching modifier. The
 * records run no timers and deal no damage; they only carry numbers, flags and paths to whoever
 * reads them through that interface. Three do a little more: the blood bond splits its joint text,
 * the knockback owns a nested push record, and the devour can be filled from a buff config.
 * Constructor arguments are often neighbouring floats in an order that differs between records, so
 * check the signature at every call.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/SkillEnums.h"
#include "platform/memory/RecycledBlocks.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/modifiers/ActionLockModifiers.h"
#include "skills/engine/modifiers/CooldownModifiers.h"
#include "skills/engine/modifiers/DamageOverTimeModifiers.h"
#include "skills/engine/modifiers/DriftModifiers.h"
#include "skills/engine/modifiers/HealingModifiers.h"
#include "skills/engine/modifiers/HinderingModifiers.h"
#include "skills/engine/modifiers/HoldingModifiers.h"
#include "skills/engine/modifiers/KnockModifiers.h"
#include "skills/engine/modifiers/MitigationModifiers.h"
#include "skills/engine/modifiers/MovementSpeedModifiers.h"
#include "skills/engine/modifiers/StackingModifiers.h"
#include "skills/engine/modifiers/StatModifiers.h"

// The parameter records of the status effects a hit, a buff or a battle
// command puts on a fighter. Each answers the values it was built with,
// unchecked; only the silence's duration and the dash's distance can be
// replaced afterwards. The knockdown, curse and freeze records are the skill
// engine's own (DefaultKnockdownInfo, DefaultCursedInfo, DefaultFreezeInfo).
namespace skills {

// Naming these two types is enough here, since one is used only by reference and the other only
// inside a weak_ptr. The constructor that reads the config's fields therefore sits in the source
// file, which includes the full definition.
class DevourBuffConfig;
class Projectile;

// The getters are overrides, while SetDuration is declared by this class without override. Code
// that wants to change the duration should therefore hold the record as a DefaulSilentInfo.
class DefaulSilentInfo : public SilentModifier::Info {
public:
    DefaulSilentInfo(float successRate, float duration, bool playVfx)
        : successRate(successRate), duration(duration), playVfx(playVfx) {}
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    bool PlayVfx() const override { return playVfx; }
    // Replaces the duration rather than adding to it: a record built with 2 and set to 3 answers
    // 3. Duration() returns by value, so a reader that fetched the 2 earlier keeps it.
    void SetDuration(float value) { duration = value; }

private:
    float successRate;
    float duration;
    bool playVfx;
};

// Has no success rate, so nothing in this record expresses a chance for the cooldown change to
// fail.
class DefaultActiveSkillCooldownModifierInfo : public ActiveSkillCooldownModifier::Info {
public:
    // The ratio comes first and the duration second: (0.5, 4) answers Ratio() 0.5 and Duration()
    // 4. Both are floats, so swapped arguments compile without complaint.
    DefaultActiveSkillCooldownModifierInfo(float ratio, float duration) : ratio(ratio), duration(duration) {}
    float Duration() const override { return duration; }
    float Ratio() const override { return ratio; }

private:
    float ratio;
    float duration;
};

// The bonus is a plain float kept with its sign, so a negative one comes back negative.
class DefaultAttackInfo : public AttackModifier::AttackInfo {
public:
    DefaultAttackInfo(float successRate, float duration, float bonus, bool shouldPlayVfx)
        : successRate(successRate), duration(duration), bonus(bonus), shouldPlayVfx(shouldPlayVfx) {}
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float Bonus() const override { return bonus; }
    bool ShouldPlayVfx() const override { return shouldPlayVfx; }

private:
    float successRate;
    float duration;
    float bonus;
    bool shouldPlayVfx;
};

// The damage type given to the constructor is answered by ShowDamageType(), not by a DamageType()
// getter as in the blood bond, bubble and poison records.
class DefaultBleedInfo : public BleedModifier::Info {
public:
    // The interval comes before the damage scale here, while the blood bond takes the damage scale
    // first. Copying an argument list from one to the other swaps the two floats silently.
    DefaultBleedInfo(float successRate, float duration, float interval, float damageScale,
                     config::DamageType damageType)
        : successRate(successRate),
          duration(duration),
          interval(interval),
          damageScale(damageScale),
          damageType(damageType) {}
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float Interval() const override { return interval; }
    float DamageScale() const override { return damageScale; }
    config::DamageType ShowDamageType() const override { return damageType; }

private:
    float successRate;
    float duration;
    float interval;
    float damageScale;
    config::DamageType damageType;
};

// Refers to the caster's projectile without keeping it alive.
class DefaultBloodBondInfo : public BloodBondModifier::Info {
public:
    // jointNamesRaw split on every comma, empty names kept, nothing trimmed;
    // no joints when it is absent or empty.
    DefaultBloodBondInfo(float successRate, float duration, float damageScale, float interval,
                         bool isLifeCycleDependOnParentSkill, std::vector<Vector3> path,
                         std::weak_ptr<Projectile> casterProjectile, const std::optional<std::string>& jointNamesRaw,
                         config::DamageType damageType);
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float DamageScale() const override { return damageScale; }
    float Interval() const override { return interval; }
    // Builds a new copy of the whole list at each call, so a caller that walks the points should
    // fetch it once and keep the result. Changing that copy leaves the record as it was.
    std::vector<Vector3> Path() const override { return path; }
    // The caller has to lock() the result and handle an empty pointer, because the projectile may
    // be gone by the time the bond is read. Holding this record or the returned weak_ptr does not
    // extend the projectile's life.
    std::weak_ptr<Projectile> CasterProjectile() const override { return casterProjectile; }
    bool IsLifeCycleDependOnParentSkill() const override { return isLifeCycleDependOnParentSkill; }
    // Also a fresh copy per call. The names keep the order they had in the raw text, and an empty
    // list means that no joint text was given.
    std::vector<std::string> JointNames() const override { return jointNames; }
    config::DamageType DamageType() const override { return damageType; }

private:
    float successRate;
    float duration;
    float damageScale;
    float interval;
    bool isLifeCycleDependOnParentSkill;
    std::vector<Vector3> path;
    std::weak_ptr<Projectile> casterProjectile;
    // The one field not copied straight from an argument: it starts empty and is filled in the
    // constructor's body, after the other fields are set.
    std::vector<std::string> jointNames;
    config::DamageType damageType;
};

// Combines timed damage with a floating motion. The direction mode is BubbleModifier's own enum, a
// different type from the one the devour record uses.
class DefaultBubbleInfo : public BubbleModifier::Info {
public:
    // The effect path is taken by value and moved into the field, so a caller passing a temporary
    // string or moving one in avoids a second copy of the text.
    DefaultBubbleInfo(float successRate, float duration, float damageInterval, float damageScale, bool shouldPlayVfx,
                      std::string fxPath, config::DamageType damageType, Vector2 floatSpeed,
                      BubbleModifier::DirectionMode directionMode)
        : successRate(successRate),
          duration(duration),
          damageInterval(damageInterval),
          damageScale(damageScale),
          shouldPlayVfx(shouldPlayVfx),
          fxPath(std::move(fxPath)),
          damageType(damageType),
          floatSpeed(floatSpeed),
          directionMode(directionMode) {}
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float DamageInterval() const override { return damageInterval; }
    float DamageScale() const override { return damageScale; }
    bool ShouldPlayVfx() const override { return shouldPlayVfx; }
    // Answers the stored path even when ShouldPlayVfx() is false, so a reader must check the flag
    // itself and can't take a non-empty path as a request to play.
    std::string FxPath() const override { return fxPath; }
    config::DamageType DamageType() const override { return damageType; }
    Vector2 FloatSpeed() const override { return floatSpeed; }
    BubbleModifier::DirectionMode DirectionMode() const override { return directionMode; }

private:
    float successRate;
    float duration;
    float damageInterval;
    float damageScale;
    bool shouldPlayVfx;
    std::string fxPath;
    config::DamageType damageType;
    Vector2 floatSpeed;
    BubbleModifier::DirectionMode directionMode;
};

// Carries no damage type, unlike the bleed, bubble and poison records, so a reader gets no type
// for the burn's damage from here.
class DefaultBurnInfo : public BurnModifier::BurnInfo {
public:
    DefaultBurnInfo(float successRate, float duration, float interval, float damageScale, bool playVfx)
        : successRate(successRate), duration(duration), interval(interval), damageScale(damageScale), playVfx(playVfx) {}
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float Interval() const override { return interval; }
    float DamageScale() const override { return damageScale; }
    // The constructor's playVfx is answered under the name ShouldPlayVfx(), while the silence,
    // shackle and stun records answer theirs as PlayVfx(). The getter names have to match the base
    // interfaces, or override fails to compile.
    bool ShouldPlayVfx() const override { return playVfx; }

private:
    float successRate;
    float duration;
    float interval;
    float damageScale;
    bool playVfx;
};

// One success rate and one duration cover both halves of the effect, the movement speed change and
// the burn. The record has no way to give the two halves different lengths.
class DefaultColdBurnInfo : public ColdBurnModifier::Info {
public:
    // The movement speed bonus stands between the duration and the burn's interval and scale. All
    // five leading arguments are floats, so a misplaced one is not caught by the compiler.
    DefaultColdBurnInfo(float successRate, float duration, float movementSpeedBonus, float burnInterval,
                        float burnDamageScale, bool shouldPlayVfx)
        : successRate(successRate),
          duration(duration),
          movementSpeedBonus(movementSpeedBonus),
          burnInterval(burnInterval),
          burnDamageScale(burnDamageScale),
          shouldPlayVfx(shouldPlayVfx) {}
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float MovementSpeedBonus() const override { return movementSpeedBonus; }
    float BurnInterval() const override { return burnInterval; }
    float BurnDamageScale() const override { return burnDamageScale; }
    bool ShouldPlayVfx() const override { return shouldPlayVfx; }

private:
    float successRate;
    float duration;
    float movementSpeedBonus;
    float burnInterval;
    float burnDamageScale;
    bool shouldPlayVfx;
};

// Bonus and raw bonus are two independent inputs: neither is computed from the other, and the
// record does not add them up. Code that makes this record has to supply both, with 0 for a part
// it does not want.
class DefaultDamageReductionInfo : public DamageReductionModifier::Info {
public:
    DefaultDamageReductionInfo(float successRate, float duration, float bonus, float rawBonus, bool playVfx)
        : successRate(successRate), duration(duration), bonus(bonus), rawBonus(rawBonus), playVfx(playVfx) {}
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float Bonus() const override { return bonus; }
    float RawBonus() const override { return rawBonus; }
    bool ShouldPlayVfx() const override { return playVfx; }

private:
    float successRate;
    float duration;
    float bonus;
    float rawBonus;
    bool playVfx;
};

// The push of a knockback; it travels inside a DefaultKnockBackInfo.
// Made in the memory of an ended one, as every knockback a hit carries makes
// one.
class DefaultDashInfo : public KnockbackModifier::DashInfo, public platform::memory::RecycledObject<DefaultDashInfo> {
public:
    // Distance first, then duration. Only the distance can change later; the duration is fixed for
    // the life of the record.
    DefaultDashInfo(float distance, float duration) : distance(distance), duration(duration) {}
    float Distance() const override { return distance; }
    float Duration() const override { return duration; }
    // Sets the distance outright: 4 adjusted to 6 becomes 6, not 10. Being an override, it can be
    // called through the KnockbackModifier::DashInfo reference that the knockback record hands
    // out.
    void AdjustDistance(float newValue) override { distance = newValue; }

private:
    float distance;
    float duration;
};

// Owns its push record.
class DefaultKnockBackInfo : public KnockbackModifier::KnockbackInfo {
public:
    // Takes over the push record, which must not be null, because both DashInfo() overloads and
    // WithDashDistance() dereference it without a check. The last four arguments are all bools, so
    // their order has to be watched at the call.
    DefaultKnockBackInfo(float successRate, std::unique_ptr<KnockbackModifier::DashInfo> dashInfo,
                         float knockbackLevel, bool shouldInterruptTargetSkill, bool shouldKnockbackTowardProjectile,
                         bool shouldUseCasterPositionForKnockbackDirection,
                         bool alwaysKnockbackAccordingToCasterFacingDirection)
        : successRate(successRate),
          dashInfo(std::move(dashInfo)),
          knockbackLevel(knockbackLevel),
          shouldInterruptTargetSkill(shouldInterruptTargetSkill),
          shouldKnockbackTowardProjectile(shouldKnockbackTowardProjectile),
          shouldUseCasterPositionForKnockbackDirection(shouldUseCasterPositionForKnockbackDirection),
          alwaysKnockbackAccordingToCasterFacingDirection(alwaysKnockbackAccordingToCasterFacingDirection) {}
    float SuccessRate() const override { return successRate; }
    // Chosen when the knockback is const, and gives read access only; a non-const knockback picks
    // the overload below. The reference is valid only as long as this record lives, since the
    // record owns what it points to.
    const KnockbackModifier::DashInfo& DashInfo() const override { return *dashInfo; }
    // The very record the knockback pushes by, so a skill can change its
    // distance before the hit lands.
    KnockbackModifier::DashInfo& DashInfo() { return *dashInfo; }
    // The same record pushing by another distance over the same duration.
    std::shared_ptr<const DefaultKnockBackInfo> WithDashDistance(float distance) const {
        // Builds a separate knockback with its own push, so other holders of this one see no
        // change. A push of 3 over 0.25 asked for distance 5 gives 5 over 0.25, and the rate,
        // level and flags carry over. The result points to const, so only the read-only DashInfo()
        // can be reached through it. The new push is a DefaultDashInfo whatever type the current
        // one has.
        return std::make_shared<const DefaultKnockBackInfo>(
            successRate, std::make_unique<DefaultDashInfo>(distance, dashInfo->Duration()), knockbackLevel,
            shouldInterruptTargetSkill, shouldKnockbackTowardProjectile, shouldUseCasterPositionForKnockbackDirection,
            alwaysKnockbackAccordingToCasterFacingDirection);
    }
    float Level() const override { return knockbackLevel; }
    bool ShouldInterruptTargetSkill() const override { return shouldInterruptTargetSkill; }
    bool ShouldKnockbackTowardProjectile() const override { return shouldKnockbackTowardProjectile; }
    // The direction flags are stored independently and may be true together. This record sets no
    // order of precedence between them; that is left to the code that works out the direction.
    bool ShouldUseCasterPositionForKnockbackDirection() const override {
        return shouldUseCasterPositionForKnockbackDirection;
    }
    bool AlwaysKnockbackAccordingToCasterFacingDirection() const override {
        return alwaysKnockbackAccordingToCasterFacingDirection;
    }

private:
    float successRate;
    // Sole ownership also makes the record impossible to copy, which is why a variant with another
    // distance is built through the constructor.
    std::unique_ptr<KnockbackModifier::DashInfo> dashInfo;
    float knockbackLevel;
    bool shouldInterruptTargetSkill;
    bool shouldKnockbackTowardProjectile;
    bool shouldUseCasterPositionForKnockbackDirection;
    bool alwaysKnockbackAccordingToCasterFacingDirection;
};

// The same three numbers as the attack record, in the same order, but without a flag for a visual
// effect.
class DefaultDefInfo : public DefModifier::DefInfo {
public:
    DefaultDefInfo(float successRate, float duration, float bonus)
        : successRate(successRate), duration(duration), bonus(bonus) {}
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float Bonus() const override { return bonus; }

private:
    float successRate;
    float duration;
    float bonus;
};

// Has no success rate. The three pulls are kept apart for running, dashing and jumping, and the
// record does not choose between them.
class DefaultDevourInfo : public DevourModifier::Info {
public:
    // The constructor taking a buff config delegates here, so both ways of building the record
    // fill the fields in one place. The three vectors share a type, so only their order, run,
    // dash, jump, tells them apart.
    DefaultDevourInfo(float duration, Vector2 runValue, Vector2 dashValue, Vector2 jumpValue,
                      DevourModifier::DirectionMode directionMode)
        : duration(duration),
          runValue(runValue),
          dashValue(dashValue),
          jumpValue(jumpValue),
          directionMode(directionMode) {}
    // The buff's duration and pulls.
    explicit DefaultDevourInfo(const DevourBuffConfig& buff);
    float Duration() const override { return duration; }
    Vector2 RunValue() const override { return runValue; }
    Vector2 DashValue() const override { return dashValue; }
    Vector2 JumpValue() const override { return jumpValue; }
    DevourModifier::DirectionMode DirectionMode() const override { return directionMode; }

private:
    float duration;
    Vector2 runValue;
    Vector2 dashValue;
    Vector2 jumpValue;
    DevourModifier::DirectionMode directionMode;
};

// Keeps two separate lengths, one for the frost and one for the freeze. The record does not
// compare them, so the freeze may be given as longer than the frost.
class DefaultFrostInfo : public FrostModifier::Info {
public:
    // Both durations come before the success rate, unlike in the records that start with the rate.
    // (4, 1.5, 0.8, 0, 3) means duration 4, freeze duration 1.5, rate 0.8, no speed bonus and a
    // freeze stack of 3.
    DefaultFrostInfo(float duration, float freezeDuration, float successRate, float movementSpeedBonus,
                     int32_t freezeStack)
        : duration(duration),
          freezeDuration(freezeDuration),
          successRate(successRate),
          movementSpeedBonus(movementSpeedBonus),
          freezeStack(freezeStack) {}
    float Duration() const override { return duration; }
    float FreezeDuration() const override { return freezeDuration; }
    float SuccessRate() const override { return successRate; }
    float MovementSpeedBonus() const override { return movementSpeedBonus; }
    // A whole number. A float passed to the constructor in parentheses would lose its fraction, so
    // 2.9 would be stored as 2.
    int32_t FreezeStack() const override { return freezeStack; }

private:
    float duration;
    float freezeDuration;
    float successRate;
    float movementSpeedBonus;
    int32_t freezeStack;
};

// The percent is handed back exactly as given, with no division by 100. 0.05 and 5 therefore stay
// different values, and the code filling the record must use the scale its reader expects.
class DefaultHpInfo : public HpModifier::HpInfo {
public:
    DefaultHpInfo(float successRate, float duration, float interval, float percent)
        : successRate(successRate), duration(duration), interval(interval), percent(percent) {}
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float Interval() const override { return interval; }
    float Percent() const override { return percent; }

private:
    float successRate;
    float duration;
    float interval;
    float percent;
};

// The duration is stored and answered even when the effect is marked as depending on the parent
// skill. A reader has to look at both values to know when the effect ends.
class DefaultMovementSpeedInfo : public MovementSpeedModifier::MovementSpeedInfo {
public:
    // The two closing bools are the visual effect flag and then the parent skill flag; swapping
    // them compiles and changes both behaviours.
    DefaultMovementSpeedInfo(float successRate, float duration, float bonus, bool shouldPlayVfx,
                             bool isLifeCycleDependOnParentSkill)
        : successRate(successRate),
          duration(duration),
          bonus(bonus),
          shouldPlayVfx(shouldPlayVfx),
          isLifeCycleDependOnParentSkill(isLifeCycleDependOnParentSkill) {}
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float Bonus() const override { return bonus; }
    bool ShouldPlayVfx() const override { return shouldPlayVfx; }
    bool IsLifeCycleDependOnParentSkill() const override { return isLifeCycleDependOnParentSkill; }

private:
    float successRate;
    float duration;
    float bonus;
    bool shouldPlayVfx;
    bool isLifeCycleDependOnParentSkill;
};

// Joins a movement speed change with timed damage under one success rate and one duration, and
// adds an effect path and a damage type that the cold burn record lacks.
class DefaultPosionInfo : public PoisonModifier::Info {
public:
    DefaultPosionInfo(float successRate, float duration, float movementSpeedBonus, float damageInterval,
                      float damageScale, bool shouldPlayVfx, std::string fxPath, config::DamageType damageType)
        : successRate(successRate),
          duration(duration),
          movementSpeedBonus(movementSpeedBonus),
          damageInterval(damageInterval),
          damageScale(damageScale),
          shouldPlayVfx(shouldPlayVfx),
          fxPath(std::move(fxPath)),
          damageType(damageType) {}
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float MovementSpeedBonus() const override { return movementSpeedBonus; }
    float DamageInterval() const override { return damageInterval; }
    float DamageScale() const override { return damageScale; }
    bool ShouldPlayVfx() const override { return shouldPlayVfx; }
    // Returns a copy of the path, whether or not the visual effect flag is set.
    std::string FxPath() const override { return fxPath; }
    config::DamageType DamageType() const override { return damageType; }

private:
    float successRate;
    float duration;
    float movementSpeedBonus;
    float damageInterval;
    float damageScale;
    bool shouldPlayVfx;
    std::string fxPath;
    config::DamageType damageType;
};

// Has no success rate and no interval, only a duration shared by the three bonuses. The fields
// start with an underscore, so here the constructor's parameters do not hide them.
class DefaultPrayInfo : public PrayModifier::PrayInfo {
public:
    // The bonuses follow in the order attack, defense, hp. All four arguments are floats, so only
    // their position decides which getter answers them.
    DefaultPrayInfo(float duration, float attackBonus, float defenseBonus, float hpBonus)
        : _duration(duration), _attackBonus(attackBonus), _defenseBonus(defenseBonus), _hpBonus(hpBonus) {}
    float Duration() const override { return _duration; }
    float AttackBonus() const override { return _attackBonus; }
    float DefenseBonus() const override { return _defenseBonus; }
    float HpBonus() const override { return _hpBonus; }

private:
    float _duration;
    float _attackBonus;
    float _defenseBonus;
    float _hpBonus;
};

// One duration and one success rate apply to the speed bonus, the attack bonus and the damage
// multiplier together.
class DefaultScreamInfo : public ScreamModifier::Info {
public:
    // The duration comes before the success rate, the reverse of the shock record. Arguments
    // written in the shock's order, 0.5 for the rate and then 3, would give a duration of 0.5 and
    // a rate of 3.
    DefaultScreamInfo(float duration, float successRate, float movementSpeedBonus, float attackBonus,
                      float damageMultiplier)
        : duration(duration),
          successRate(successRate),
          movementSpeedBonus(movementSpeedBonus),
          attackBonus(attackBonus),
          damageMultiplier(damageMultiplier) {}
    float Duration() const override { return duration; }
    float SuccessRate() const override { return successRate; }
    float MovementSpeedBonus() const override { return movementSpeedBonus; }
    float AttackBonus() const override { return attackBonus; }
    float DamageMultiplier() const override { return damageMultiplier; }

private:
    float duration;
    float successRate;
    float movementSpeedBonus;
    float attackBonus;
    float damageMultiplier;
};

// The path getter is called GetVfxPath() here but FxPath() in the bubble and poison records. Each
// is an override, so it can't be renamed without changing the base interface too.
class DefaultShackleInfo : public ShackleModifier::ShackleInfo {
public:
    DefaultShackleInfo(float successRate, float duration, bool playVfx, std::string vfxPath)
        : successRate(successRate), duration(duration), playVfx(playVfx), vfxPath(std::move(vfxPath)) {}
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    bool PlayVfx() const override { return playVfx; }
    std::string GetVfxPath() const override { return vfxPath; }

private:
    float successRate;
    float duration;
    bool playVfx;
    std::string vfxPath;
};

// The movement speed bonus and the damage amplifier are separate values. The amplifier is returned
// as given, not combined with any base damage here.
class DefaultShockInfo : public ShockModifier::ShockInfo {
public:
    DefaultShockInfo(float successRate, float duration, float movementSpeedBonus, float additionalDamageAmplifier)
        : successRate(successRate),
          duration(duration),
          movementSpeedBonus(movementSpeedBonus),
          additionalDamageAmplifier(additionalDamageAmplifier) {}
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float MovementSpeedBonus() const override { return movementSpeedBonus; }
    float AdditionalDamageAmplifier() const override { return additionalDamageAmplifier; }

private:
    float successRate;
    float duration;
    float movementSpeedBonus;
    float additionalDamageAmplifier;
};

class DefaultStunInfo : public StunModifier::StunInfo {
public:
    // The transition time comes last, after the flag. Since bool and float convert into each
    // other, swapping those two compiles: 0.2 becomes true and true becomes a transition time of
    // 1.
    DefaultStunInfo(float successRate, float duration, bool playVfx, float animTransitionTime)
        : successRate(successRate), duration(duration), playVfx(playVfx), animTransitionTime(animTransitionTime) {}
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    bool PlayVfx() const override { return playVfx; }
    float AnimTransitionTime() const override { return animTransitionTime; }

private:
    float successRate;
    float duration;
    bool playVfx;
    float animTransitionTime;
};

}  // namespace skills
