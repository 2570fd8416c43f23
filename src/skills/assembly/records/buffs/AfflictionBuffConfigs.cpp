/*
 * Constructs the affliction buff configurations and tells the JSON mapper which members each one
 * has. The classes share one pattern: the constructor passes kBuffType, the target mode, duration
 * and success rate to BuffConfig and stores what is left, and JsonFields returns a table that
 * joins the base's entries with the class's own. The tables are function-local statics built on
 * the first call, so a derived table can ask for the base's without depending on the order in
 * which source files are initialised. A new member needs its own entry in the table to be mapped.
 */
#include "skills/assembly/records/buffs/AfflictionBuffConfigs.h"

#include <utility>

#include "helpers/NamedEnumJson.h"
#include "platform/json/Mapper.h"

namespace skills {

using platform::json::FieldTable;

// Takes over the target mode object: the caller's unique_ptr is empty afterwards. The closing
// `false` stands where DisableJumpBuffConfig passes isLifeCycleDependOnParentSkill, so a burn made
// in code cannot choose that setting here.
BurnBuffConfig::BurnBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                               float successRate, float interval, float damageScale, bool playVfx)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      interval(interval),
      damageScale(damageScale),
      playVfx(playVfx) {}

const FieldTable<BurnBuffConfig>& BurnBuffConfig::JsonFields() {
    // Built once, even if several threads make the first call together, and kept until the program
    // ends, so callers may hold the reference.
    static const auto table = FieldTable<BurnBuffConfig>("BurnBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("interval", &BurnBuffConfig::interval)
                                  .Field("damageScale", &BurnBuffConfig::damageScale)
                                  .Field("playVfx", &BurnBuffConfig::playVfx);
    return table;
}

// Four floats in a row, which the compiler cannot tell apart: 5, 1, -0.2, -0.3 become duration 5,
// success rate 1, attack bonus -0.2 and speed bonus -0.3.
CursedBuffConfig::CursedBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                   float successRate, float attackBonus, float movementSpeedBonus)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      attackBonus(attackBonus),
      movementSpeedBonus(movementSpeedBonus) {}

// The two keys also occur in ScreamBuffConfig, but the members are separate ones, so a change to
// either table does not reach the other.
const FieldTable<CursedBuffConfig>& CursedBuffConfig::JsonFields() {
    static const auto table = FieldTable<CursedBuffConfig>("CursedBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("attackBonus", &CursedBuffConfig::attackBonus)
                                  .Field("movementSpeedBonus", &CursedBuffConfig::movementSpeedBonus);
    return table;
}

// The two bools are kept in this class and neither reaches the base, whose own flag is the fixed
// `false`.
FreezeBuffConfig::FreezeBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                   float successRate, bool playMaterialVfx, bool playLockVfx)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      playMaterialVfx(playMaterialVfx),
      playLockVfx(playLockVfx) {}

// Apart from the base's entries a freeze has just these two switches, each with its own key, so
// either can be set without the other.
const FieldTable<FreezeBuffConfig>& FreezeBuffConfig::JsonFields() {
    static const auto table = FieldTable<FreezeBuffConfig>("FreezeBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("playMaterialVfx", &FreezeBuffConfig::playMaterialVfx)
                                  .Field("playLockVfx", &FreezeBuffConfig::playLockVfx);
    return table;
}

// Takes the same two bonuses as CursedBuffConfig in the same order, then the damage multiplier.
// Both classes build directly on BuffConfig, so nothing is shared between them beyond the base.
ScreamBuffConfig::ScreamBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                   float successRate, float attackBonus, float movementSpeedBonus,
                                   float damageMultiplier)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      attackBonus(attackBonus),
      movementSpeedBonus(movementSpeedBonus),
      damageMultiplier(damageMultiplier) {}

// All three values are floats under their own keys; only `damageMultiplier` sets this table's own
// entries apart from those of CursedBuffConfig.
const FieldTable<ScreamBuffConfig>& ScreamBuffConfig::JsonFields() {
    static const auto table = FieldTable<ScreamBuffConfig>("ScreamBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("attackBonus", &ScreamBuffConfig::attackBonus)
                                  .Field("movementSpeedBonus", &ScreamBuffConfig::movementSpeedBonus)
                                  .Field("damageMultiplier", &ScreamBuffConfig::damageMultiplier);
    return table;
}

// The speed bonus comes before the burn pair, and within the pair the interval before the scale.
// There is no parameter for playVfx, so an object made here keeps the value that the member's
// declaration gives it.
ColdBurnBuffConfig::ColdBurnBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                       float successRate, float movementSpeedBonus, float burnInterval,
                                       float burnDamageScale)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      movementSpeedBonus(movementSpeedBonus),
      burnInterval(burnInterval),
      burnDamageScale(burnDamageScale) {}

// The burn values have the keys `burnInterval` and `burnDamageScale`, not the `interval` and
// `damageScale` of BurnBuffConfig, so the members of one text do not fit the other. `playVfx` can
// be set through this table though not through the constructor.
const FieldTable<ColdBurnBuffConfig>& ColdBurnBuffConfig::JsonFields() {
    static const auto table = FieldTable<ColdBurnBuffConfig>("ColdBurnBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("movementSpeedBonus", &ColdBurnBuffConfig::movementSpeedBonus)
                                  .Field("burnInterval", &ColdBurnBuffConfig::burnInterval)
                                  .Field("burnDamageScale", &ColdBurnBuffConfig::burnDamageScale)
                                  .Field("playVfx", &ColdBurnBuffConfig::playVfx);
    return table;
}

// The speed bonus goes before the damage amplifier, both floats; exchanged arguments would compile
// and change both effects.
ShockBuffConfig::ShockBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                 float successRate, float movementSpeedBonus, float additionalDamageAmplifier)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      movementSpeedBonus(movementSpeedBonus),
      additionalDamageAmplifier(additionalDamageAmplifier) {}

// Pairs each key with the member of the same name; the constructor plays no part in that, so
// reordering its parameters leaves the JSON as it is.
const FieldTable<ShockBuffConfig>& ShockBuffConfig::JsonFields() {
    static const auto table = FieldTable<ShockBuffConfig>("ShockBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("movementSpeedBonus", &ShockBuffConfig::movementSpeedBonus)
                                  .Field("additionalDamageAmplifier", &ShockBuffConfig::additionalDamageAmplifier);
    return table;
}

// In the initialisers the name in parentheses is the parameter, though the member has the same
// one. Once damageType is moved from, code added to the body would have to read
// `this->damageType`, as the bare name means the emptied parameter.
BleedBuffConfig::BleedBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                 float successRate, float interval, float damageScale, std::string damageType)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      interval(interval),
      damageScale(damageScale),
      damageType(std::move(damageType)) {}

// `damageType` is a string in this class and is mapped as a plain field: the table does not turn
// it into an enumeration, unlike those of PoisonBuffConfig and BubbleBuffConfig.
const FieldTable<BleedBuffConfig>& BleedBuffConfig::JsonFields() {
    static const auto table = FieldTable<BleedBuffConfig>("BleedBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("interval", &BleedBuffConfig::interval)
                                  .Field("damageScale", &BleedBuffConfig::damageScale)
                                  .Field("damageType", &BleedBuffConfig::damageType);
    return table;
}

// Has no values of its own to store. The caller decides isLifeCycleDependOnParentSkill, for which
// the constructors above pass a fixed `false`.
DisableJumpBuffConfig::DisableJumpBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo,
                                             float duration, float successRate, bool isLifeCycleDependOnParentSkill)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill) {}

// Only the base's entries, yet the class needs a table of its own: it is typed to
// DisableJumpBuffConfig and carries that name.
const FieldTable<DisableJumpBuffConfig>& DisableJumpBuffConfig::JsonFields() {
    static const auto table =
        FieldTable<DisableJumpBuffConfig>("DisableJumpBuffConfig").Members(BuffConfig::JsonFields());
    return table;
}

// Takes the scale before the interval, the reverse of BurnBuffConfig and BleedBuffConfig. Passing
// 0.5, 2 here means scale 0.5 and interval 2; to a burn the same pair means interval 0.5 and scale
// 2.
BloodBoundBuffConfig::BloodBoundBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                           float successRate, float damageScale, float interval,
                                           bool isLifeCycleDependOnParentSkill, std::string jointNames)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
      damageScale(damageScale),
      interval(interval),
      jointNames(std::move(jointNames)) {}

// `jointNames` is mapped as one string; neither the table nor the constructor splits it into
// names.
const FieldTable<BloodBoundBuffConfig>& BloodBoundBuffConfig::JsonFields() {
    static const auto table = FieldTable<BloodBoundBuffConfig>("BloodBoundBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("damageScale", &BloodBoundBuffConfig::damageScale)
                                  .Field("interval", &BloodBoundBuffConfig::interval)
                                  .Field("jointNames", &BloodBoundBuffConfig::jointNames);
    return table;
}

// Three floats of its own follow the base's two: speed bonus, interval, scale. fxPath is moved and
// the damage type copied. playVfx has no parameter, so it keeps the value from its declaration
// unless it is set later.
PoisonBuffConfig::PoisonBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                   float successRate, float movementSpeedBonus, float damageInterval, float damageScale,
                                   std::string fxPath, config::DamageType damageType)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      movementSpeedBonus(movementSpeedBonus),
      damageInterval(damageInterval),
      damageScale(damageScale),
      fxPath(std::move(fxPath)),
      damageType(damageType) {}

// damageType is an enumeration here, so it goes through a getter and setter pair instead of a
// plain field. Both must name the same member, or reading and writing would part ways.
const FieldTable<PoisonBuffConfig>& PoisonBuffConfig::JsonFields() {
    static const auto table = FieldTable<PoisonBuffConfig>("PoisonBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("movementSpeedBonus", &PoisonBuffConfig::movementSpeedBonus)
                                  .Field("damageInterval", &PoisonBuffConfig::damageInterval)
                                  .Field("damageScale", &PoisonBuffConfig::damageScale)
                                  .Field("playVfx", &PoisonBuffConfig::playVfx)
                                  .Field("fxPath", &PoisonBuffConfig::fxPath)
                                  .Property("damageType", helpers::NamedEnumGetter(&PoisonBuffConfig::damageType),
                                            helpers::NamedEnumSetter(&PoisonBuffConfig::damageType));
    return table;
}

// Two bools side by side with different destinations: `true, false` sets playVfx in this class and
// passes false to the base as the life cycle flag.
SilentBuffConfig::SilentBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                   float successRate, bool playVfx, bool isLifeCycleDependOnParentSkill)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
      playVfx(playVfx) {}

// Lists only playVfx beside the base's entries: the life cycle flag is handed to BuffConfig and
// has no entry of its own here.
const FieldTable<SilentBuffConfig>& SilentBuffConfig::JsonFields() {
    static const auto table = FieldTable<SilentBuffConfig>("SilentBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("playVfx", &SilentBuffConfig::playVfx);
    return table;
}

FrostBuffConfig::FrostBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                 float successRate, float freezeDuration, float movementSpeedBonus, int32_t freezeStack)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      freezeDuration(freezeDuration),
      movementSpeedBonus(movementSpeedBonus),
      freezeStack(freezeStack) {}

// `freezeStack` is bound to an int32_t member while the other two are floats.
const FieldTable<FrostBuffConfig>& FrostBuffConfig::JsonFields() {
    static const auto table = FieldTable<FrostBuffConfig>("FrostBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("freezeDuration", &FrostBuffConfig::freezeDuration)
                                  .Field("movementSpeedBonus", &FrostBuffConfig::movementSpeedBonus)
                                  .Field("freezeStack", &FrostBuffConfig::freezeStack);
    return table;
}

// Three vectors of one type, in the order run, dash, jump; a swapped pair would compile. They are
// stored as given, with no scaling or range test.
DevourBuffConfig::DevourBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                   float successRate, Vector2 runValue, Vector2 dashValue, Vector2 jumpValue,
                                   DevourDirectionMode directionMode)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      runValue(runValue),
      dashValue(dashValue),
      jumpValue(jumpValue),
      directionMode(directionMode) {}

// The vectors are mapped as plain fields, while the direction mode, an enumeration, needs the
// getter and setter pair.
const FieldTable<DevourBuffConfig>& DevourBuffConfig::JsonFields() {
    static const auto table = FieldTable<DevourBuffConfig>("DevourBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("runValue", &DevourBuffConfig::runValue)
                                  .Field("dashValue", &DevourBuffConfig::dashValue)
                                  .Field("jumpValue", &DevourBuffConfig::jumpValue)
                                  .Property("directionMode", helpers::NamedEnumGetter(&DevourBuffConfig::directionMode),
                                            helpers::NamedEnumSetter(&DevourBuffConfig::directionMode));
    return table;
}

// The direction mode is BubbleModifier's own type, not the DevourDirectionMode of the class above,
// so the two cannot be mixed up in code. As with poison, playVfx has no parameter.
BubbleBuffConfig::BubbleBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                   float successRate, float damageInterval, float damageScale, std::string fxPath,
                                   config::DamageType damageType, Vector2 floatSpeed,
                                   BubbleModifier::DirectionMode directionMode)
    : BuffConfig(kBuffType, std::move(buffTargetModeInfo), duration, successRate, false),
      damageInterval(damageInterval),
      damageScale(damageScale),
      fxPath(std::move(fxPath)),
      damageType(damageType),
      floatSpeed(floatSpeed),
      directionMode(directionMode) {}

// The key `directionMode` also occurs in DevourBuffConfig but is read here as
// BubbleModifier::DirectionMode, so a value valid for one need not be valid for the other. Both
// enumerations of this class use getter and setter pairs.
const FieldTable<BubbleBuffConfig>& BubbleBuffConfig::JsonFields() {
    static const auto table = FieldTable<BubbleBuffConfig>("BubbleBuffConfig")
                                  .Members(BuffConfig::JsonFields())
                                  .Field("damageInterval", &BubbleBuffConfig::damageInterval)
                                  .Field("damageScale", &BubbleBuffConfig::damageScale)
                                  .Field("playVfx", &BubbleBuffConfig::playVfx)
                                  .Field("fxPath", &BubbleBuffConfig::fxPath)
                                  .Property("damageType", helpers::NamedEnumGetter(&BubbleBuffConfig::damageType),
                                            helpers::NamedEnumSetter(&BubbleBuffConfig::damageType))
                                  .Field("floatSpeed", &BubbleBuffConfig::floatSpeed)
                                  .Property("directionMode", helpers::NamedEnumGetter(&BubbleBuffConfig::directionMode),
                                            helpers::NamedEnumSetter(&BubbleBuffConfig::directionMode));
    return table;
}

}  // namespace skills
