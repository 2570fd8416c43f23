/*
 * Plain records for harmful buffs, filled either through a full constructor or field by field
 * through the table that `JsonFields()` returns. `kBuffType` ties a class to its kind at compile
 * time, while the inherited `type` text is what an object claims at run time, and nothing in these
 * classes forces the two to agree. `CheckBuffConfig` compares them, and the kind table in
 * BuffConfigKinds.cpp is built from `kBuffType` and the table's name. Some of these kinds have a
 * `RuntimeBuffOf` overload there that copies their fields into a runtime buff; for the others the
 * table holds no maker.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/enums/SkillEnums.h"
#include "helpers/EnumNames.h"
#include "platform/json/JsonFwd.h"
#include "skills/assembly/records/buffs/BuffConfig.h"
#include "skills/engine/events/BuffValueKinds.h"
#include "skills/engine/modifiers/DriftModifiers.h"

// Buffs that harm or hinder the target over their duration. Each class adds its own fields after the common ones of
// BuffConfig; its full constructor sets `type` to its own kind.
namespace skills {

// The names of a bubble's drift directions, as skill data may give them.
constexpr auto EnumNames(BubbleModifier::DirectionMode) {
    using enum BubbleModifier::DirectionMode;
    // Each text repeats its enumerator letter for letter, so renaming an enumerator here also
    // means deciding whether existing data keeps the old text. The function's parameter is unnamed
    // because only its type matters: it selects this overload.
    return helpers::MakeEnumNames<BubbleModifier::DirectionMode>("DirectionMode",
                                                                 {{Default, "Default"},
                                                                  {UseCasterPosition, "UseCasterPosition"},
                                                                  {UseProjectilePostion, "UseProjectilePostion"},
                                                                  {UseCasterDirection, "UseCasterDirection"},
                                                                  {UseProjectileVelocity, "UseProjectileVelocity"}});
}

// A burn's three fields all reach the runtime `BurnBuff` unchanged, under the same names.
class BurnBuffConfig : public BuffConfig {
public:
    // Read by the kind table to label this class's row. It does not set `type`: a
    // default-constructed object has a null `type`, and `ShowBuffType()` throws on it until the
    // field is filled.
    static constexpr BuffType kBuffType = BuffType::Burn;

    BurnBuffConfig() = default;
    BurnBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                   float interval, float damageScale, bool playVfx);

    float interval = 0.0f;
    float damageScale = 0.0f;
    bool playVfx = true;

    static const platform::json::FieldTable<BurnBuffConfig>& JsonFields();
};

// This kind has a runtime buff that carries both bonuses, yet `CheckBuffConfig` warns about it in
// event frames, because the buff factory makes no modifier from it.
class CursedBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Cursed;

    CursedBuffConfig() = default;
    CursedBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                     float attackBonus, float movementSpeedBonus);

    float attackBonus = 0.0f;
    float movementSpeedBonus = 0.0f;

    static const platform::json::FieldTable<CursedBuffConfig>& JsonFields();
};

// No `RuntimeBuffOf` overload takes this class, so its row in the kind table has a null maker. The
// configuration is still decoded and is still accepted for a modifier rule, which only reads the
// fields.
class FreezeBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Freeze;

    FreezeBuffConfig() = default;
    FreezeBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                     bool playMaterialVfx, bool playLockVfx);

    // The two effects are switched separately and start out opposite: a default object plays the
    // material effect but not the lock effect.
    bool playMaterialVfx = true;
    bool playLockVfx = false;

    static const platform::json::FieldTable<FreezeBuffConfig>& JsonFields();
};

// Like a freeze, this kind has no maker in the kind table, so its three numbers are of use only to
// code that reads the configuration itself.
class ScreamBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Scream;

    ScreamBuffConfig() = default;
    ScreamBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                     float attackBonus, float movementSpeedBonus, float damageMultiplier);

    float attackBonus = 0.0f;
    float movementSpeedBonus = 0.0f;
    float damageMultiplier = 0.0f;

    static const platform::json::FieldTable<ScreamBuffConfig>& JsonFields();
};

// Joins a movement change with periodic damage in one kind. It has no maker in the kind table, so
// the fields are not copied into a runtime buff.
class ColdBurnBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::ColdBurn;

    ColdBurnBuffConfig() = default;
    ColdBurnBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                       float movementSpeedBonus, float burnInterval, float burnDamageScale);

    float movementSpeedBonus = 0.0f;
    float burnInterval = 0.0f;
    float burnDamageScale = 0.0f;
    // The full constructor has no parameter for this flag, so a caller who wants it false has to
    // assign it after construction.
    bool playVfx = true;

    static const platform::json::FieldTable<ColdBurnBuffConfig>& JsonFields();
};

// No maker exists for this kind either; both numbers stay in the configuration.
class ShockBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Shock;

    ShockBuffConfig() = default;
    ShockBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                    float movementSpeedBonus, float additionalDamageAmplifier);

    float movementSpeedBonus = 0.0f;
    float additionalDamageAmplifier = 0.0f;

    static const platform::json::FieldTable<ShockBuffConfig>& JsonFields();
};

// The one class here that holds its damage type as text. The text is parsed when the runtime buff
// is made, so a bad name survives decoding and only shows up then or in `CheckBuffConfig`.
class BleedBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Bleed;

    BleedBuffConfig() = default;
    BleedBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                    float interval, float damageScale, std::string damageType);

    float interval = 0.0f;
    float damageScale = 0.0f;
    // Must name a `config::DamageType` by the time it is parsed; null and unknown names both make
    // the parse throw. The full constructor takes a plain string, so null arises only from default
    // construction or later assignment.
    std::optional<std::string> damageType{};

    static const platform::json::FieldTable<BleedBuffConfig>& JsonFields();
};

// Has no fields of its own: the kind and the common values say everything. Its runtime buff is
// accordingly made from the common part alone.
class DisableJumpBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::DisableJump;

    DisableJumpBuffConfig() = default;
    DisableJumpBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                          float successRate, bool isLifeCycleDependOnParentSkill);

    static const platform::json::FieldTable<DisableJumpBuffConfig>& JsonFields();
};

class BloodBoundBuffConfig : public BuffConfig {
public:
    // The enumerator is `BloodBond` while the class is called `BloodBound`. Data must use the
    // enumerator's name in `type`, whereas the type hint comes from the name in the class's field
    // table.
    static constexpr BuffType kBuffType = BuffType::BloodBond;

    BloodBoundBuffConfig() = default;
    BloodBoundBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                         float successRate, float damageScale, float interval, bool isLifeCycleDependOnParentSkill,
                         std::string jointNames);

    // This number, `interval` and `jointNames` are not copied into the runtime `BloodBondBuff`,
    // which receives only the common values. Code that needs them has to read the configuration.
    float damageScale = 0.0f;
    float interval = 0.0f;
    std::optional<std::string> jointNames{};

    static const platform::json::FieldTable<BloodBoundBuffConfig>& JsonFields();
};

// Slows and damages over time. All six fields are passed on to the runtime buff, with a null
// `fxPath` turned into an empty string.
class PoisonBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Poison;

    PoisonBuffConfig() = default;
    PoisonBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                     float movementSpeedBonus, float damageInterval, float damageScale, std::string fxPath,
                     config::DamageType damageType);

    float movementSpeedBonus = 0.0f;
    float damageInterval = 0.0f;
    float damageScale = 0.0f;
    bool playVfx = true;
    std::optional<std::string> fxPath{};
    // An enum value, not text as in a bleed, so making the runtime buff needs no parse that could
    // fail. The default differs from the bubble's, which is `Physical`.
    config::DamageType damageType = config::DamageType::Magical;

    static const platform::json::FieldTable<PoisonBuffConfig>& JsonFields();
};

class SilentBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Silent;

    SilentBuffConfig() = default;
    SilentBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                     bool playVfx, bool isLifeCycleDependOnParentSkill);

    // Off by default, unlike the `playVfx` of the burn, cold burn, poison and bubble classes,
    // which start true.
    bool playVfx = false;

    static const platform::json::FieldTable<SilentBuffConfig>& JsonFields();
};

// `freezeStack` is a whole number beside two floats. The kind has no maker in the kind table.
class FrostBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Frost;

    FrostBuffConfig() = default;
    FrostBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                    float freezeDuration, float movementSpeedBonus, int32_t freezeStack);

    float freezeDuration = 0.0f;
    float movementSpeedBonus = 0.0f;
    int32_t freezeStack = 0;

    static const platform::json::FieldTable<FrostBuffConfig>& JsonFields();
};

// Holds one two-component value each for running, dashing and jumping, plus the mode that goes
// with them. All four are copied unchanged into `DevourValues`.
class DevourBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Devour;

    DevourBuffConfig() = default;
    DevourBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                     Vector2 runValue, Vector2 dashValue, Vector2 jumpValue, DevourDirectionMode directionMode);

    Vector2 runValue{};
    Vector2 dashValue{};
    Vector2 jumpValue{};
    DevourDirectionMode directionMode = DevourDirectionMode::Global;

    static const platform::json::FieldTable<DevourBuffConfig>& JsonFields();
};

// Combines damage over time with a drift whose direction mode is taken from `BubbleModifier`
// itself, so the record and the modifier share one enumeration. There is no maker for this kind.
class BubbleBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Bubble;

    BubbleBuffConfig() = default;
    BubbleBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                     float damageInterval, float damageScale, std::string fxPath, config::DamageType damageType,
                     Vector2 floatSpeed, BubbleModifier::DirectionMode directionMode);

    float damageInterval = 0.0f;
    float damageScale = 0.0f;
    bool playVfx = true;
    std::optional<std::string> fxPath{};
    config::DamageType damageType = config::DamageType::Physical;
    Vector2 floatSpeed{};
    BubbleModifier::DirectionMode directionMode = BubbleModifier::DirectionMode::Default;

    static const platform::json::FieldTable<BubbleBuffConfig>& JsonFields();
};

}  // namespace skills
