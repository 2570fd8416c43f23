#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "helpers/EnumNames.h"
#include "skills/engine/EngineTypes.h"

// The configuration records passive event triggers read. Skill data makes
// them: the skill assembly decodes each modifier configuration of a skill
// into one TriggerConfig. Rates and shares are fractions, durations and
// cooldowns seconds.
namespace skills {

// The battle event a modifier configuration reacts to.
enum class TriggerType : int32_t {
    OnHitTarget = 0,
    OnFallEnd = 1,
    OnHpDrop = 2,
    OnBeHit = 3,
    OnComboDamageFrame = 4,
    OnDashEnd = 5,
    OnCastSkil = 6,
    OnEnterRaid = 7,
    OnProjectileFinish = 8,
    OnHitObstacle = 9,
    OnHitWall = 10,
    OnDeath = 11,
};

constexpr auto EnumNames(TriggerType) {
    using enum TriggerType;
    return helpers::MakeEnumNames<TriggerType>("TriggerType", {{OnHitTarget, "OnHitTarget"},
                                                               {OnFallEnd, "OnFallEnd"},
                                                               {OnHpDrop, "OnHpDrop"},
                                                               {OnBeHit, "OnBeHit"},
                                                               {OnComboDamageFrame, "OnComboDamageFrame"},
                                                               {OnDashEnd, "OnDashEnd"},
                                                               {OnCastSkil, "OnCastSkil"},
                                                               {OnEnterRaid, "OnEnterRaid"},
                                                               {OnProjectileFinish, "OnProjectileFinish"},
                                                               {OnHitObstacle, "OnHitObstacle"},
                                                               {OnHitWall, "OnHitWall"},
                                                               {OnDeath, "OnDeath"}});
}

// The kinds of modifier configuration that make triggers.
enum class ModifierConfigType : int32_t {
    HpDropAttackBuff = 17,
    CastBlastWave = 18,
    HpDropUsePotion = 19,
    CastShockwave = 20,
    HitTargetAttackBuff = 25,
    HitTargetDealDamage = 26,
    HpDropMultipleAttackBuff = 27,
    BeCritDmgReductionBuff = 28,
    BeHitDefBuff = 29,
    HpDropImmuneBuff = 30,
    HpDropHpBuff = 31,
    HpDropAllIn = 32,
    DashSpeedBuff = 33,
    CaskSkillDamageBuff = 34,
    CastReflectAttack = 35,
    EnterRaidBuff = 36,
    CastMagicDamageBlockBuff = 37,
    BuffByPetStats = 38,
    HitTargetInstantKill = 50,
    HitTargetCastSkill = 51,
};

constexpr auto EnumNames(ModifierConfigType) {
    using enum ModifierConfigType;
    return helpers::MakeEnumNames<ModifierConfigType>(
        "ModifierConfigType", {{HpDropAttackBuff, "HpDropAttackBuff"},
                               {CastBlastWave, "CastBlastWave"},
                               {HpDropUsePotion, "HpDropUsePotion"},
                               {CastShockwave, "CastShockwave"},
                               {HitTargetAttackBuff, "HitTargetAttackBuff"},
                               {HitTargetDealDamage, "HitTargetDealDamage"},
                               {HpDropMultipleAttackBuff, "HpDropMultipleAttackBuff"},
                               {BeCritDmgReductionBuff, "BeCritDmgReductionBuff"},
                               {BeHitDefBuff, "BeHitDefBuff"},
                               {HpDropImmuneBuff, "HpDropImmuneBuff"},
                               {HpDropHpBuff, "HpDropHpBuff"},
                               {HpDropAllIn, "HpDropAllIn"},
                               {DashSpeedBuff, "DashSpeedBuff"},
                               {CaskSkillDamageBuff, "CaskSkillDamageBuff"},
                               {CastReflectAttack, "CastReflectAttack"},
                               {EnterRaidBuff, "EnterRaidBuff"},
                               {CastMagicDamageBlockBuff, "CastMagicDamageBlockBuff"},
                               {BuffByPetStats, "BuffByPetStats"},
                               {HitTargetInstantKill, "HitTargetInstantKill"},
                               {HitTargetCastSkill, "HitTargetCastSkill"}});
}

// The values of a weapon or relic passive.
struct WeaponPassiveSkillConfig {
    float successRate = 0.0f;
    float rawPower = 0.0f;
    float hpPercent = 0.0f;
    float hpThreshold = 0.0f;
    float scalePower = 0.0f;
    float duration = 0.0f;
    float scalePower2 = 0.0f;
    float duration2 = 0.0f;
    float cooldown = 0.0f;
    int32_t stack = 0;
};

struct BeHitBlastWaveConfig : WeaponPassiveSkillConfig {
    int32_t knockbackLevel = 0;
    float knockbackDashDistance = 0.0f;
    float knockbackDashDuration = 0.0f;
    // The blast's box, centred on the holder plus the offset.
    Vector2 size;
    Vector2 offset;
    std::string sfxPath;
};

struct HpDropAttackBuffConfig : WeaponPassiveSkillConfig {
    // Names of the holder's view objects that show the effect, separated by
    // commas.
    std::string bones;
    std::string activationSfxPath;
    std::string deactivationSfxPath;
};

struct HpDropUsePotionConfig : WeaponPassiveSkillConfig {};

struct ComboDamageFrameShockwaveConfig : WeaponPassiveSkillConfig {
    std::string sfxPath;
};

struct HitTargetInstantKillConfig {
    float successRate = 0.0f;
    // The monster configuration id that dies at once.
    std::string targetId;
};

struct HitTargetCastSkillConfig {
    std::string targetId;
    int32_t skillOrder = 0;
    bool dontInterruptCurrentSkill = false;
};

// One modifier configuration of a skill: the event and kind it answers, and
// the record of its kind (none when the configuration has no such part).
struct TriggerConfig {
    TriggerType triggerType = TriggerType::OnHitTarget;
    ModifierConfigType modifierType = ModifierConfigType::HitTargetAttackBuff;
    std::optional<skills::WeaponPassiveSkillConfig> weaponPassiveSkillConfig;
    std::optional<skills::BeHitBlastWaveConfig> beHitBlastWaveConfig;
    std::optional<skills::HitTargetInstantKillConfig> hitTargetInstantKillConfig;
    std::optional<HitTargetCastSkillConfig> hitTargetCastKillConfig;
    std::optional<skills::HpDropAttackBuffConfig> hpDropAttackBuffConfig;
    std::optional<skills::HpDropUsePotionConfig> hpDropUsePotionConfig;
    std::optional<skills::ComboDamageFrameShockwaveConfig> comboDamageFrameShockwaveConfig;
};

}  // namespace skills
