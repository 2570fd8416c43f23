/*
 * Constructs buff configurations and describes their fields to the JSON mapper. Each constructor
 * hands its class's `kBuffType` and the common values to BuffConfig, gives up the target mode to
 * it, and keeps the kind's own values as given. Each JsonFields() joins BuffConfig's table with
 * the kind's own fields. The constructors up to SkillCritRateBuffConfig fix the parent-skill
 * lifecycle flag at false; those from SkillDamageBuffConfig on take it from the caller.
 */
#include "skills/assembly/records/buffs/StatBuffConfigs.h"

#include <utility>

#include "helpers/NamedEnumJson.h"
#include "platform/json/Mapper.h"

namespace skills {

using platform::json::FieldTable;

// The target mode is moved in, so the caller's pointer is empty afterwards. The trailing bool is
// `playVfx`, not the lifecycle flag; in SkillDamageBuffConfig a bool in the last place is the
// lifecycle flag.
MovementSpeedBuffConfig::MovementSpeedBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo,
                                                 float duration, float successRate, float bonus, bool playVfx)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      bonus(bonus),
      playVfx(playVfx) {}

const FieldTable<MovementSpeedBuffConfig>& MovementSpeedBuffConfig::JsonFields() {
    // The language runs this initialization once, even when first calls race, and later calls
    // return the same object. The other tables here rely on the same rule.
    static const auto table = FieldTable<MovementSpeedBuffConfig>("MovementSpeedBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("bonus", &MovementSpeedBuffConfig::bonus)
                                  .Field("playVfx", &MovementSpeedBuffConfig::playVfx);
    return table;
}

// In `bonus(bonus)` the outer name is the member and the inner one the parameter.
AttackBuffConfig::AttackBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                   float successRate, float bonus)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false), bonus(bonus) {}

// Because BuffConfig's table is taken in whole, a field added there reaches this class without an
// edit here.
const FieldTable<AttackBuffConfig>& AttackBuffConfig::JsonFields() {
    static const auto table = FieldTable<AttackBuffConfig>("AttackBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("bonus", &AttackBuffConfig::bonus);
    return table;
}

// The parameters match AttackBuffConfig's, so `kBuffType` is what marks the object as this kind.
// It must be the type whose row in the kind table names this class, or MakeRuntimeBuff() throws
// core::InvalidCastError.
DefBuffConfig::DefBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                             float successRate, float bonus)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false), bonus(bonus) {}

// Other kinds use the key "bonus" too; the tables are separate per class, so the keys do not
// clash.
const FieldTable<DefBuffConfig>& DefBuffConfig::JsonFields() {
    static const auto table = FieldTable<DefBuffConfig>("DefBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("bonus", &DefBuffConfig::bonus);
    return table;
}

// Five floats in a row, so swapped arguments still compile. Ending the call with 3, 1, 10, 0.9,
// 0.25 gives duration 3, success rate 1, `distance` 10, `from` 0.9 and `to` 0.25.
ReduceDamageByDistanceBuffConfig::ReduceDamageByDistanceBuffConfig(
    std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate, float distance,
    float from, float to)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      distance(distance),
      from(from),
      to(to) {}

// The compiler does not tie a key to its member's name. Renaming a member leaves the key as it is,
// while changing the string changes what records must contain.
const FieldTable<ReduceDamageByDistanceBuffConfig>& ReduceDamageByDistanceBuffConfig::JsonFields() {
    static const auto table = FieldTable<ReduceDamageByDistanceBuffConfig>("ReduceDamageByDistanceBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("distance", &ReduceDamageByDistanceBuffConfig::distance)
                                  .Field("from", &ReduceDamageByDistanceBuffConfig::from)
                                  .Field("to", &ReduceDamageByDistanceBuffConfig::to);
    return table;
}

// Does not look into the target mode pointer itself; a configuration left without one fails later,
// when MakeRuntimeBuff() throws core::NullReferenceError.
ReduceDamagePercentageBuffConfig::ReduceDamagePercentageBuffConfig(
    std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate, float reduction)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false), reduction(reduction) {}

const FieldTable<ReduceDamagePercentageBuffConfig>& ReduceDamagePercentageBuffConfig::JsonFields() {
    static const auto table = FieldTable<ReduceDamagePercentageBuffConfig>("ReduceDamagePercentageBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("reduction", &ReduceDamagePercentageBuffConfig::reduction);
    return table;
}

// `damageMultiplier` follows two other floats: 5, 1, 2 gives duration 5, success rate 1 and
// multiplier 2.
CritDamageBuffConfig::CritDamageBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                           float successRate, float damageMultiplier)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      damageMultiplier(damageMultiplier) {}

const FieldTable<CritDamageBuffConfig>& CritDamageBuffConfig::JsonFields() {
    static const auto table = FieldTable<CritDamageBuffConfig>("CritDamageBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("damageMultiplier", &CritDamageBuffConfig::damageMultiplier);
    return table;
}

// Has the same own value as AttackBuffConfig, but derives directly from BuffConfig.
// MakeRuntimeBuff() compares exact classes, so neither can stand in for the other.
AttackOverrideBuffConfig::AttackOverrideBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo,
                                                   float duration, float successRate, float bonus)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false), bonus(bonus) {}

const FieldTable<AttackOverrideBuffConfig>& AttackOverrideBuffConfig::JsonFields() {
    static const auto table = FieldTable<AttackOverrideBuffConfig>("AttackOverrideBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("bonus", &AttackOverrideBuffConfig::bonus);
    return table;
}

// The own value is called `rate` here, as in SkillCritRateBuffConfig, while the other override
// kinds use `bonus` or `percentage`.
CritRateOverrideBuffConfig::CritRateOverrideBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo,
                                                       float duration, float successRate, float rate)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false), rate(rate) {}

const FieldTable<CritRateOverrideBuffConfig>& CritRateOverrideBuffConfig::JsonFields() {
    static const auto table = FieldTable<CritRateOverrideBuffConfig>("CritRateOverrideBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("rate", &CritRateOverrideBuffConfig::rate);
    return table;
}

// No scaling takes place: 50 is kept as 50 and 0.5 as 0.5. The same holds for the other
// `percentage` values below.
MaxHpOverrideBuffConfig::MaxHpOverrideBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo,
                                                 float duration, float successRate, float percentage)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false), percentage(percentage) {}

const FieldTable<MaxHpOverrideBuffConfig>& MaxHpOverrideBuffConfig::JsonFields() {
    static const auto table = FieldTable<MaxHpOverrideBuffConfig>("MaxHpOverrideBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("percentage", &MaxHpOverrideBuffConfig::percentage);
    return table;
}

// Takes `percentage` where DefBuffConfig takes `bonus`, so the records of the two kinds differ in
// their keys as well as their type.
DefOverrideBuffConfig::DefOverrideBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo,
                                             float duration, float successRate, float percentage)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false), percentage(percentage) {}

const FieldTable<DefOverrideBuffConfig>& DefOverrideBuffConfig::JsonFields() {
    static const auto table = FieldTable<DefOverrideBuffConfig>("DefOverrideBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("percentage", &DefOverrideBuffConfig::percentage);
    return table;
}

// Parameter types and names equal those of DefOverrideBuffConfig, so constructing the wrong one of
// the two still compiles.
MagicResistOverrideBuffConfig::MagicResistOverrideBuffConfig(
    std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate, float percentage)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false), percentage(percentage) {}

// Several kinds have a `percentage`, but each declares its own, so each table has to register it
// separately.
const FieldTable<MagicResistOverrideBuffConfig>& MagicResistOverrideBuffConfig::JsonFields() {
    static const auto table = FieldTable<MagicResistOverrideBuffConfig>("MagicResistOverrideBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("percentage", &MagicResistOverrideBuffConfig::percentage);
    return table;
}

// `blockCount` is an integer and comes before the float. Passing 0.5 and 3 in the wrong order
// still converts: the 0.5 is cut to a `blockCount` of 0 and `percentage` becomes 3.
DamageBlockBuffConfig::DamageBlockBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo,
                                             float duration, float successRate, int32_t blockCount, float percentage)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      blockCount(blockCount),
      percentage(percentage) {}

// The member pointers carry the value types, int32_t for `blockCount` and float for `percentage`,
// so neither is spelled out here.
const FieldTable<DamageBlockBuffConfig>& DamageBlockBuffConfig::JsonFields() {
    static const auto table = FieldTable<DamageBlockBuffConfig>("DamageBlockBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("blockCount", &DamageBlockBuffConfig::blockCount)
                                  .Field("percentage", &DamageBlockBuffConfig::percentage);
    return table;
}

// `weight` is passed on as it is; its meaning is left to whoever reads the configuration.
KnockbackWeightBuffConfig::KnockbackWeightBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo,
                                                     float duration, float successRate, float weight)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false), weight(weight) {}

const FieldTable<KnockbackWeightBuffConfig>& KnockbackWeightBuffConfig::JsonFields() {
    static const auto table = FieldTable<KnockbackWeightBuffConfig>("KnockbackWeightBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("weight", &KnockbackWeightBuffConfig::weight);
    return table;
}

// Same shape and same key as KnockbackWeightBuffConfig, and a name that is easy to confuse with
// it. A record's own fields cannot tell the two apart; its buff type and class do.
KnockdownWeightBuffConfig::KnockdownWeightBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo,
                                                     float duration, float successRate, float weight)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false), weight(weight) {}

const FieldTable<KnockdownWeightBuffConfig>& KnockdownWeightBuffConfig::JsonFields() {
    static const auto table = FieldTable<KnockdownWeightBuffConfig>("KnockdownWeightBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("weight", &KnockdownWeightBuffConfig::weight);
    return table;
}

// Although the name mentions a skill, the lifecycle flag is fixed at false here, unlike in
// SkillDamageBuffConfig.
SkillCritRateBuffConfig::SkillCritRateBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo,
                                                 float duration, float successRate, float rate)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false), rate(rate) {}

const FieldTable<SkillCritRateBuffConfig>& SkillCritRateBuffConfig::JsonFields() {
    static const auto table = FieldTable<SkillCritRateBuffConfig>("SkillCritRateBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("rate", &SkillCritRateBuffConfig::rate);
    return table;
}

// The caller chooses the lifecycle flag, which MakeRuntimeBuff() copies into the runtime buff's
// common values.
SkillDamageBuffConfig::SkillDamageBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo,
                                             float duration, float successRate, float bonus,
                                             bool isLifeCycleDependOnParentSkill)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
      bonus(bonus) {}

// The lifecycle flag is a member of BuffConfig, not of this class, so describing it is left to
// BuffConfig's table.
const FieldTable<SkillDamageBuffConfig>& SkillDamageBuffConfig::JsonFields() {
    static const auto table = FieldTable<SkillDamageBuffConfig>("SkillDamageBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("bonus", &SkillDamageBuffConfig::bonus);
    return table;
}

// Unlike DamageBlockBuffConfig, this kind holds no block count: its single own value is `bonus`.
MagicDamageBlockBuffConfig::MagicDamageBlockBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo,
                                                       float duration, float successRate, float bonus,
                                                       bool isLifeCycleDependOnParentSkill)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
      bonus(bonus) {}

const FieldTable<MagicDamageBlockBuffConfig>& MagicDamageBlockBuffConfig::JsonFields() {
    static const auto table = FieldTable<MagicDamageBlockBuffConfig>("MagicDamageBlockBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("bonus", &MagicDamageBlockBuffConfig::bonus);
    return table;
}

// The two bonuses are kept apart, neither added nor scaled: 0.2 and 15 stay `bonus` 0.2 and
// `rawBonus` 15. Both are floats, so their order matters and the compiler does not check it.
DodgeBuffConfig::DodgeBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                 float successRate, float bonus, float rawBonus, bool isLifeCycleDependOnParentSkill)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
      bonus(bonus),
      rawBonus(rawBonus) {}

const FieldTable<DodgeBuffConfig>& DodgeBuffConfig::JsonFields() {
    static const auto table = FieldTable<DodgeBuffConfig>("DodgeBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("bonus", &DodgeBuffConfig::bonus)
                                  .Field("rawBonus", &DodgeBuffConfig::rawBonus);
    return table;
}

// Two bools end the list, first `playVfx` and then the lifecycle flag: true, false sets `playVfx`
// and leaves the buff independent of its parent skill. Swapped, they still compile.
DamageReductionBuffConfig::DamageReductionBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo,
                                                     float duration, float successRate, float bonus, float rawBonus,
                                                     bool playVfx, bool isLifeCycleDependOnParentSkill)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
      bonus(bonus),
      rawBonus(rawBonus),
      playVfx(playVfx) {}

const FieldTable<DamageReductionBuffConfig>& DamageReductionBuffConfig::JsonFields() {
    static const auto table = FieldTable<DamageReductionBuffConfig>("DamageReductionBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("bonus", &DamageReductionBuffConfig::bonus)
                                  .Field("rawBonus", &DamageReductionBuffConfig::rawBonus)
                                  .Field("playVfx", &DamageReductionBuffConfig::playVfx);
    return table;
}

// `mode` stands between the two flags, so the order after the bonuses is `playVfx`, `mode`,
// lifecycle flag. It differs there from DamageReductionBuffConfig, which otherwise takes the same
// values.
CooldownBuffConfig::CooldownBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                       float successRate, float bonus, float rawBonus, bool playVfx,
                                       CooldownModifierMode mode, bool isLifeCycleDependOnParentSkill)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
      bonus(bonus),
      rawBonus(rawBonus),
      playVfx(playVfx),
      mode(mode) {}

// `mode` is an enumeration and goes through a getter and setter made by the NamedEnum helpers,
// where the other fields are bound directly. Both must be given the same member, or reading and
// writing would touch different values.
const FieldTable<CooldownBuffConfig>& CooldownBuffConfig::JsonFields() {
    static const auto table = FieldTable<CooldownBuffConfig>("CooldownBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("bonus", &CooldownBuffConfig::bonus)
                                  .Field("rawBonus", &CooldownBuffConfig::rawBonus)
                                  .Field("playVfx", &CooldownBuffConfig::playVfx)
                                  .Property("mode", helpers::NamedEnumGetter(&CooldownBuffConfig::mode),
                                            helpers::NamedEnumSetter(&CooldownBuffConfig::mode));
    return table;
}

}  // namespace skills
