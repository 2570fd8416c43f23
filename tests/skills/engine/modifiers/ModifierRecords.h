/*
 * Builds the parameter objects that modifier tests hand to the modifiers they exercise. Each
 * struct derives from an interface nested in a modifier and answers its getters straight from
 * public fields, so a field written at any moment shows in the next getter call. A test fills a
 * record by name, passes it through Make for an owning pointer, and gives that pointer to the
 * modifier's constructor. The defaults already form a complete record, mostly with a success rate
 * of 1.0 and effects switched off, so a test sets just the fields it is about. Every getter is
 * marked override, so a changed interface signature stops the build here.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "skills/engine/modifiers/ActionLockModifiers.h"
#include "skills/engine/modifiers/CooldownModifiers.h"
#include "skills/engine/modifiers/DamageOverTimeModifiers.h"
#include "skills/engine/modifiers/DriftModifiers.h"
#include "skills/engine/modifiers/HealingModifiers.h"
#include "skills/engine/modifiers/HinderingModifiers.h"
#include "skills/engine/modifiers/HoldingModifiers.h"
#include "skills/engine/modifiers/ImmunityModifiers.h"
#include "skills/engine/modifiers/KnockModifiers.h"
#include "skills/engine/modifiers/MaxHealthModifiers.h"
#include "skills/engine/modifiers/MitigationModifiers.h"
#include "skills/engine/modifiers/MovementSpeedModifiers.h"
#include "skills/engine/modifiers/ShoutModifiers.h"
#include "skills/engine/modifiers/StackingModifiers.h"
#include "skills/engine/modifiers/StatModifiers.h"

// Parameter records of settable values, one per record interface, as a
// creator would implement them. A test changes a field to show that the
// modifier reads its record live.
namespace skills::testing {

// The record is taken by value, so the heap object is a copy and the test's local record is
// independent of it. Writing r.duration = 5.0f after Make(r) leaves the made object at its old
// duration. To change a value while a modifier runs, keep the raw pointer from get() before the
// unique_ptr is moved away; it is valid for as long as the new owner keeps the record.
template <class Record>
std::unique_ptr<Record> Make(Record record) {
    // The parameter is already a private copy, so moving from it spares a second copy of members
    // such as the vectors in BloodBondRecord.
    return std::make_unique<Record>(std::move(record));
}

// The virtual getters keep this and the other records from being aggregates. Fields are therefore
// assigned by name after default construction; a braced list of values does not compile.
struct StunRecord : StunModifier::StunInfo {
    float successRate = 1.0f, duration = 1.0f;
    bool playVfx = false;
    // Independent of duration, and nothing here keeps it the shorter of the two. The soak test
    // draws it up to 0.5 while duration can be as short as 0.1.
    float animTransitionTime = 0.0f;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    bool PlayVfx() const override { return playVfx; }
    float AnimTransitionTime() const override { return animTransitionTime; }
};

// GetVfxPath has a prefix that the other path getters lack, because override compiles only if the
// name matches the interface exactly.
struct ShackleRecord : ShackleModifier::ShackleInfo {
    float successRate = 1.0f, duration = 1.0f;
    bool playVfx = false;
    std::string vfxPath;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    bool PlayVfx() const override { return playVfx; }
    std::string GetVfxPath() const override { return vfxPath; }
};

// The defaults span two intervals, 2.0 / 1.0. The damage type starts as Pure while BubbleRecord
// starts as Magical, so a test about damage kinds should set it and not count on a common default.
struct BloodBondRecord : BloodBondModifier::Info {
    float successRate = 1.0f, duration = 2.0f, damageScale = 0.1f, interval = 1.0f;
    // Path() returns a copy of this vector, as JointNames() does of its own. An edit to the field
    // reaches whoever calls the getter again, not a copy taken earlier.
    std::vector<Vector3> path;
    // Holds no ownership. The test has to keep a shared_ptr to the projectile for as long as
    // lock() is to succeed; left at its default, lock() gives null.
    std::weak_ptr<Projectile> casterProjectile;
    bool lifeCycle = false;
    std::vector<std::string> jointNames;
    config::DamageType damageType = config::DamageType::Pure;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float DamageScale() const override { return damageScale; }
    float Interval() const override { return interval; }
    std::vector<Vector3> Path() const override { return path; }
    std::weak_ptr<Projectile> CasterProjectile() const override { return casterProjectile; }
    bool IsLifeCycleDependOnParentSkill() const override { return lifeCycle; }
    std::vector<std::string> JointNames() const override { return jointNames; }
    // The return type stays qualified because inside this struct the plain name DamageType means
    // this function. The same holds for the DirectionMode and Mode getters further down.
    config::DamageType DamageType() const override { return damageType; }
};

// Offers no success rate, so chance cannot be steered through this record.
struct VanishRecord : VanishModifier::Info {
    float duration = 1.0f;
    float Duration() const override { return duration; }
};

struct KnockbackDash : KnockbackModifier::DashInfo {
    float distance = 3.0f, duration = 0.5f;
    float Distance() const override { return distance; }
    float Duration() const override { return duration; }
    // Replaces the stored distance and does not add to it: with distance at 3.0,
    // AdjustDistance(1.5f) makes Distance() return 1.5 from then on. The old value is not kept, so
    // a test that needs it must remember it. This is the one call in these records that writes to
    // a field.
    void AdjustDistance(float newValue) override { distance = newValue; }
};

// The dash parameters are a member of this record, so the copy made by Make carries them along.
// Set them through the member beforehand, for instance r.dash.duration = 0.2f.
struct KnockbackRecord : KnockbackModifier::KnockbackInfo {
    KnockbackDash dash;
    float successRate = 1.0f, level = 1.0f;
    // All four switches start off, so turning on one shows its effect alone. Nothing here stops
    // several from being on together; which one then wins is decided by the modifier.
    bool interruptTargetSkill = false, towardProjectile = false, useCasterPosition = false, casterFacing = false;
    float SuccessRate() const override { return successRate; }
    // Hands out a reference to the member, so later edits to dash are seen through it. It dangles
    // once the record is destroyed, and a reference taken from a local record does not follow the
    // copy that Make creates. Being const, it gives no access to AdjustDistance.
    const KnockbackModifier::DashInfo& DashInfo() const override { return dash; }
    float Level() const override { return level; }
    bool ShouldInterruptTargetSkill() const override { return interruptTargetSkill; }
    bool ShouldKnockbackTowardProjectile() const override { return towardProjectile; }
    bool ShouldUseCasterPositionForKnockbackDirection() const override { return useCasterPosition; }
    bool AlwaysKnockbackAccordingToCasterFacingDirection() const override { return casterFacing; }
};

// Serves both KnockbackWeightModifier and KnockdownWeightModifier. The weight may be negative; the
// soak test draws it from -3 to 3.
struct WeightRecord : KnockWeightModifier::Info {
    float successRate = 1.0f, duration = 1.0f, weight = 2.0f;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float Weight() const override { return weight; }
};

// With duration 2.0 and damageInterval 1.0, the second interval ends at the same moment as the
// duration. A test that counts hits should move one of the two if that edge is not what it wants
// to check.
struct BubbleRecord : BubbleModifier::Info {
    float successRate = 1.0f, duration = 2.0f, damageInterval = 1.0f, damageScale = 0.5f;
    bool playVfx = false;
    std::string fxPath;
    config::DamageType damageType = config::DamageType::Magical;
    // The components differ, so a mix-up of the two axes shows in the result.
    Vector2 floatSpeed{1.0f, 0.5f};
    BubbleModifier::DirectionMode directionMode = BubbleModifier::DirectionMode::Default;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float DamageInterval() const override { return damageInterval; }
    float DamageScale() const override { return damageScale; }
    bool ShouldPlayVfx() const override { return playVfx; }
    std::string FxPath() const override { return fxPath; }
    config::DamageType DamageType() const override { return damageType; }
    Vector2 FloatSpeed() const override { return floatSpeed; }
    BubbleModifier::DirectionMode DirectionMode() const override { return directionMode; }
};

struct DevourRecord : DevourModifier::Info {
    float duration = 1.0f;
    // Only runValue has explicit numbers. A test about dashing or jumping has to fill the matching
    // vector first.
    Vector2 runValue{2.0f, -1.0f}, dashValue{}, jumpValue{};
    // This enum is a different type from the DirectionMode of BubbleModifier, and the default here
    // is Global, not Default.
    DevourModifier::DirectionMode directionMode = DevourModifier::DirectionMode::Global;
    float Duration() const override { return duration; }
    Vector2 RunValue() const override { return runValue; }
    Vector2 DashValue() const override { return dashValue; }
    Vector2 JumpValue() const override { return jumpValue; }
    DevourModifier::DirectionMode DirectionMode() const override { return directionMode; }
};

// Duration 3.0 over interval 1.0 makes three whole intervals, the last of which ends together with
// the duration. The interval may also be 0, where the soak test's range begins.
struct BurnRecord : BurnModifier::BurnInfo {
    float successRate = 1.0f, duration = 3.0f, interval = 1.0f, damageScale = 0.5f;
    bool playVfx = false;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float Interval() const override { return interval; }
    float DamageScale() const override { return damageScale; }
    bool ShouldPlayVfx() const override { return playVfx; }
};

// Shares its timing and damage scale defaults with BurnRecord, but has no effect switch, and its
// damage type getter is called ShowDamageType.
struct BleedRecord : BleedModifier::Info {
    float successRate = 1.0f, duration = 3.0f, interval = 1.0f, damageScale = 0.5f;
    config::DamageType showDamageType = config::DamageType::Physical;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float Interval() const override { return interval; }
    float DamageScale() const override { return damageScale; }
    config::DamageType ShowDamageType() const override { return showDamageType; }
};

// Joins burn timing with a movement bonus. The bonus is signed, so a slowdown is written as a
// negative number; the soak test also draws positive ones up to 0.5.
struct ColdBurnRecord : ColdBurnModifier::Info {
    float successRate = 1.0f, duration = 3.0f, movementSpeedBonus = -0.4f, burnInterval = 1.0f,
          burnDamageScale = 0.5f;
    bool playVfx = false;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float MovementSpeedBonus() const override { return movementSpeedBonus; }
    float BurnInterval() const override { return burnInterval; }
    float BurnDamageScale() const override { return burnDamageScale; }
    bool ShouldPlayVfx() const override { return playVfx; }
};

// The default movement bonus of -0.2 is half of ColdBurnRecord's -0.4, so the two can be told
// apart when both act on one fighter.
struct PoisonRecord : PoisonModifier::Info {
    float successRate = 1.0f, duration = 3.0f, movementSpeedBonus = -0.2f, damageInterval = 1.0f,
          damageScale = 0.5f;
    bool playVfx = false;
    std::string fxPath;
    config::DamageType damageType = config::DamageType::Pure;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float MovementSpeedBonus() const override { return movementSpeedBonus; }
    float DamageInterval() const override { return damageInterval; }
    float DamageScale() const override { return damageScale; }
    bool ShouldPlayVfx() const override { return playVfx; }
    std::string FxPath() const override { return fxPath; }
    config::DamageType DamageType() const override { return damageType; }
};

struct ShockRecord : ShockModifier::ShockInfo {
    float successRate = 1.0f, duration = 2.0f, movementSpeedBonus = -0.1f, amplifier = 0.5f;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float MovementSpeedBonus() const override { return movementSpeedBonus; }
    float AdditionalDamageAmplifier() const override { return amplifier; }
};

struct FrostRecord : FrostModifier::Info {
    float duration = 2.0f, freezeDuration = 1.0f, successRate = 1.0f, movementSpeedBonus = -0.3f;
    // A count, not a time. The soak test covers 0 to 3, so 0 is a value the modifier has to
    // accept.
    int32_t freezeStack = 3;
    float Duration() const override { return duration; }
    float FreezeDuration() const override { return freezeDuration; }
    float SuccessRate() const override { return successRate; }
    float MovementSpeedBonus() const override { return movementSpeedBonus; }
    int32_t FreezeStack() const override { return freezeStack; }
};

// Both bonuses are negative by default, while damageMultiplier is a positive 1.5; check the sign
// when copying values between the fields.
struct ScreamRecord : ScreamModifier::Info {
    float duration = 2.0f, successRate = 1.0f, movementSpeedBonus = -0.2f, attackBonus = -0.1f,
          damageMultiplier = 1.5f;
    float Duration() const override { return duration; }
    float SuccessRate() const override { return successRate; }
    float MovementSpeedBonus() const override { return movementSpeedBonus; }
    float AttackBonus() const override { return attackBonus; }
    float DamageMultiplier() const override { return damageMultiplier; }
};

struct SilentRecord : SilentModifier::Info {
    float successRate = 1.0f, duration = 2.0f;
    // The only playVfx among the records that starts true. A test that counts effects has to
    // expect it or switch it off.
    bool playVfx = true;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    bool PlayVfx() const override { return playVfx; }
};

struct ImmuneRecord : ImmuneModifier::ImmuneInfo {
    float successRate = 1.0f, duration = 2.0f;
    // Each damage kind has its own switch and only physical starts on. To test magical alone, turn
    // magical on and physical off as well.
    bool loopVfx = false, flashVfx = false, physical = true, magical = false, pure = false, lifeCycle = false;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    bool ShouldPlayLoopVfx() const override { return loopVfx; }
    bool ShouldPlayFlashVfx() const override { return flashVfx; }
    bool Physical() const override { return physical; }
    bool Magical() const override { return magical; }
    bool Pure() const override { return pure; }
    bool IsLifeCycleDependOnParentSkill() const override { return lifeCycle; }
};

// Two limits stand side by side, a duration of 5.0 and a count of 2. The long duration leaves a
// test time to deal more than two hits within it.
struct DamageBlockRecord : DamageBlockModifier::Info {
    float successRate = 1.0f, duration = 5.0f;
    int32_t blockCount = 2;
    float reduction = 0.5f;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    int32_t BlockCount() const override { return blockCount; }
    float ReductionByPercentage() const override { return reduction; }
};

// The bonus is written as an amount such as 30.0, not as a share such as 0.3; the soak test draws
// it from -50 to 50.
struct MagicBlockRecord : MagicDamageBlockModifier::Info {
    float successRate = 1.0f, duration = 2.0f, bonus = 30.0f;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float Bonus() const override { return bonus; }
};

// The two bonuses have different defaults, 0.5 and 0.1, so a result shows which of them was used.
// Set one to 0 to test the other alone.
struct DodgeRecord : DodgeModifier::Info {
    float successRate = 1.0f, duration = 2.0f, bonus = 0.5f, rawBonus = 0.1f;
    bool playVfx = false;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float Bonus() const override { return bonus; }
    float RawBonus() const override { return rawBonus; }
    bool ShouldPlayVfx() const override { return playVfx; }
};

// Has the same fields and defaults as DodgeRecord but cannot stand in for it, since each modifier
// declares its own interface.
struct DamageReductionRecord : DamageReductionModifier::Info {
    float successRate = 1.0f, duration = 2.0f, bonus = 0.5f, rawBonus = 0.1f;
    bool playVfx = false;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float Bonus() const override { return bonus; }
    float RawBonus() const override { return rawBonus; }
    bool ShouldPlayVfx() const override { return playVfx; }
};

struct ReduceByDistanceRecord : ReduceDamageByDistanceModifier::ReduceDamageByDistanceInfo {
    float duration = 2.0f, distance = 3.0f, from = 1.0f, to = 5.0f;
    float Duration() const override { return duration; }
    float Distance() const override { return distance; }
    float From() const override { return from; }
    float To() const override { return to; }
};

// The reduction is stated as a positive share, 0.4, not as a negative bonus.
struct ReducePercentageRecord : ReduceDamagePercentageModifier::Info {
    float duration = 5.0f, reduction = 0.4f;
    float Duration() const override { return duration; }
    float Reduction() const override { return reduction; }
};

// Feeds AttackModifier, ArenaRuneAttackModifier and AttackOverrideModifier, so a changed default
// reaches the tests of all three.
struct AttackRecord : AttackModifier::AttackInfo {
    float successRate = 1.0f, duration = 2.0f, bonus = 0.2f;
    bool playVfx = false;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float Bonus() const override { return bonus; }
    bool ShouldPlayVfx() const override { return playVfx; }
};

// The bonuses are amounts such as 25.0, where AttackRecord and DefRecord use 0.2. A value copied
// across would be off by about two orders of magnitude.
struct PrayRecord : PrayModifier::PrayInfo {
    float duration = 2.0f, attackBonus = 25.0f, defenseBonus = 10.0f, hpBonus = 100.0f;
    float Duration() const override { return duration; }
    float AttackBonus() const override { return attackBonus; }
    float DefenseBonus() const override { return defenseBonus; }
    float HpBonus() const override { return hpBonus; }
};

struct DefRecord : DefModifier::DefInfo {
    float successRate = 1.0f, duration = 2.0f, bonus = 0.2f;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float Bonus() const override { return bonus; }
};

// One record feeds DefOverrideModifier, MagicResistOverrideModifier and MaxHpOverrideModifier,
// because they take the same interface.
struct PercentageRecord : PercentageOverrideModifier::Info {
    float duration = 2.0f, percentage = 0.5f;
    float Duration() const override { return duration; }
    float Percentage() const override { return percentage; }
};

// The multiplier starts at 0.5 here, while the field of the same name in ScreamRecord starts at
// 1.5.
struct CritDamageRecord : CritDamageModifier::Info {
    float duration = 2.0f, damageMultiplier = 0.5f;
    float Duration() const override { return duration; }
    float DamageMultiplier() const override { return damageMultiplier; }
};

// Feeds both CritRateOverrideModifier and SkillCritRateModifier.
struct RateRecord : CritRateModifier::Info {
    float duration = 2.0f, rate = 0.25f;
    float Duration() const override { return duration; }
    float Rate() const override { return rate; }
};

struct SkillDamageRecord : SkillDamageModifier::Info {
    float successRate = 1.0f, duration = 2.0f, bonus = 0.3f;
    bool playVfx = false;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float Bonus() const override { return bonus; }
    bool ShouldPlayVfx() const override { return playVfx; }
};

// Feeds ArenaRuneHasteModifier too. The bonus is positive by default, unlike the movement bonuses
// of the cold burn, poison, shock, frost and scream records.
struct MovementSpeedRecord : MovementSpeedModifier::MovementSpeedInfo {
    float successRate = 1.0f, duration = 2.0f, bonus = 0.2f;
    bool playVfx = false, lifeCycle = false;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float Bonus() const override { return bonus; }
    bool ShouldPlayVfx() const override { return playVfx; }
    bool IsLifeCycleDependOnParentSkill() const override { return lifeCycle; }
};

struct InstantHpRecord : InstantHpModifier::Info {
    // Both amounts start at zero, so a test has to name the one it wants; it can also set both.
    float percentage = 0.0f, point = 0.0f;
    std::string effectPath;
    float Percentage() const override { return percentage; }
    float Point() const override { return point; }
    std::string EffectPath() const override { return effectPath; }
};

// The percent is a share: 0.015 means 1.5 percent. Five intervals of 1.0 fit into the duration of
// 5.0, which adds up to 0.075 if each applies it once.
struct HpRecord : HpModifier::HpInfo {
    float successRate = 1.0f, duration = 5.0f, interval = 1.0f, percent = 0.015f;
    float SuccessRate() const override { return successRate; }
    float Duration() const override { return duration; }
    float Interval() const override { return interval; }
    float Percent() const override { return percent; }
};

struct WarcryRecord : WarcryModifier::Info {
    float defBonus = 0.1f, atkBonus = 0.2f, duration = 2.0f, scalePower = 1.5f;
    float DefBonus() const override { return defBonus; }
    float AtkBonus() const override { return atkBonus; }
    float Duration() const override { return duration; }
    float ScalePower() const override { return scalePower; }
};

// Repeats the fields of WarcryRecord and does not derive from it, as the two modifiers have
// separate Info interfaces.
struct WarcryFxRecord : WarcryFxModifier::Info {
    float defBonus = 0.1f, atkBonus = 0.2f, duration = 2.0f, scalePower = 1.5f;
    // The two names differ so that a check on running effects can tell the startup effect from the
    // active one.
    std::string startupFxPath = "cry startup", activeFxPath = "cry active";
    Vector3 offset{0.5f, 0.25f, 0.0f}, scale{2.0f, 2.0f, 1.0f};
    float DefBonus() const override { return defBonus; }
    float AtkBonus() const override { return atkBonus; }
    float Duration() const override { return duration; }
    float ScalePower() const override { return scalePower; }
    std::string StartupFxPath() const override { return startupFxPath; }
    std::string ActiveFxPath() const override { return activeFxPath; }
    Vector3 Offset() const override { return offset; }
    Vector3 Scale() const override { return scale; }
};

struct WildHowlRecord : WildHowlModifier::Info {
    float atkBonus = 0.3f, duration = 2.0f, scalePower = 1.0f;
    float AtkBonus() const override { return atkBonus; }
    float Duration() const override { return duration; }
    float ScalePower() const override { return scalePower; }
};

// The three bonuses are equal by default. Set them apart in a test that must show which bonus
// reached which stat.
struct BlessRecord : BlessModifier::Info {
    float atkBonus = 0.1f, defBonus = 0.1f, healBonus = 0.1f, scalePower = 2.0f, duration = 2.0f;
    float AtkBonus() const override { return atkBonus; }
    float DefBonus() const override { return defBonus; }
    float HealBonus() const override { return healBonus; }
    float ScalePower() const override { return scalePower; }
    float Duration() const override { return duration; }
};

// Its three strengths all differ, 0.3, 0.2 and 0.5, so a value that lands in the wrong place is
// noticed.
struct HolyRecord : HolyModifier::Info {
    float damageReduction = 0.3f, attackBonus = 0.2f, instantHp = 0.5f, duration = 2.0f, scalePower = 1.0f;
    float DamageReduction() const override { return damageReduction; }
    float AttackBonus() const override { return attackBonus; }
    float InstantHp() const override { return instantHp; }
    float Duration() const override { return duration; }
    float ScalePower() const override { return scalePower; }
};

struct CooldownRecord : CooldownModifier::Info {
    float successRate = 1.0f;
    CooldownModifier::Mode mode = CooldownModifier::Mode::RawValue;
    // Only rawValue has a non-zero default, to suit the default mode. A test that switches mode to
    // Percentage has to set percentage too, or it passes 0.
    float percentage = 0.0f, rawValue = -2.0f;
    bool playVfx = false;
    std::string source;
    float SuccessRate() const override { return successRate; }
    CooldownModifier::Mode Mode() const override { return mode; }
    float Percentage() const override { return percentage; }
    float RawValue() const override { return rawValue; }
    bool ShouldPlayVfx() const override { return playVfx; }
    std::string Source() const override { return source; }
};

struct CooldownLengthRecord : ActiveSkillCooldownModifier::Info {
    float duration = 2.0f, ratio = 0.75f;
    float Duration() const override { return duration; }
    float Ratio() const override { return ratio; }
};

}  // namespace skills::testing
