#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/json/JsonFwd.h"
#include "skills/assembly/records/ModifierRuleConfigs.h"
#include "skills/assembly/records/RecordEnums.h"
#include "skills/assembly/records/buffs/HpDropAttackBuffConfig.h"
#include "skills/engine/triggers/TriggerConfigs.h"

namespace skills {

class BuffConfig;
class CameraFxConfig;

// One trigger rule of a skill: when `triggerType` happens, apply
// `modifierType`. The plain fields serve knockback, knockdown, stun and
// shackle; every other kind keeps its parameters as JSON text in the field
// of its name, decoded by OnAfterDeserialize into the object beside it.
class ModifierConfig {
public:
    ModifierConfig();
    ~ModifierConfig();
    ModifierConfig(ModifierConfig&&) noexcept;
    ModifierConfig& operator=(ModifierConfig&&) noexcept;

    int32_t triggerType = 0;   // a TriggerType
    int32_t modifierType = 0;  // a records::ModifierType
    float successRate = 1.0f;
    float knockbackLevel = 0.0f;
    float knockbackDashDistance = 0.0f;
    float knockbackDashDuration = 0.0f;
    bool knockbackShouldInterruptTargetSkill = true;
    bool knockbackTowardProjectile = false;
    bool useCasterPositionForKnockbackDirection = true;
    bool alwaysKnockbackAccordingToCasterFacingDirection = false;
    float knockdownLevel = 0.0f;
    float knockdownJumpHeight = 0.0f;
    float knockdownJumpDurationReachMaxHeight = 0.0f;
    float knockdownJumpDurationLandGround = 0.0f;
    float knockdownJumpDistance = 0.0f;
    float knockdownDuration = 0.0f;
    bool useCasterPositionForKnockdownDirection = true;
    bool useCasterFacingDirectionForKnockdownDirection = false;
    bool useProjectileVelocityForKnockdownDirection = false;
    float knockdownFloatingDuration = 0.0f;
    bool shouldPerformBouncing = true;
    float stunDuration = 0.0f;
    bool stunPlayVfx = true;
    float stunAnimTransitionTime = 0.3f;
    float shackleDuration = 0.0f;
    bool shacklePlayVfx = true;
    // A buff configuration, stored wrapped.
    std::string configString;
    // configString's object, decoded by OnAfterDeserialize and shared
    // read-only by every hit that reads the rule; null when the text is
    // empty or the record never went through OnAfterDeserialize.
    std::shared_ptr<const BuffConfig> buffConfig;

    std::string cameraFxConfigString;
    std::unique_ptr<CameraFxConfig> cameraFxConfig;
    std::string soundFxConfigString;
    std::unique_ptr<records::SoundFxConfig> soundFxConfig;
    std::string castSkillConfigString;
    std::unique_ptr<records::CastSkillConfig> castSkillConfig;
    std::string castProjectileConfigString;
    std::unique_ptr<records::CastProjectileConfig> castProjectileConfig;
    std::string castSpawnMonsterConfigString;
    std::unique_ptr<records::CastSpawnMonsterConfig> castSpawnMonsterConfig;
    std::string adjustTimeFrameConfigString;
    std::unique_ptr<records::AdjustTimeFrameConfig> adjustTimeFrameConfig;
    std::string playVfxConfigString;
    std::unique_ptr<records::PlayVfxConfig> playVfxConfig;
    std::string hpDropAttackBuffConfigString;
    std::unique_ptr<records::HpDropAttackBuffConfig> hpDropAttackBuffConfig;
    std::string beHitBlastWaveConfigString;
    std::unique_ptr<records::BeHitBlastWaveConfig> beHitBlastWaveConfig;
    std::string hitTargetInstantKillConfigString;
    std::unique_ptr<records::HitTargetInstantKillConfig> hitTargetInstantKillConfig;
    std::string hitTargetCastSkillConfigString;
    std::unique_ptr<records::HitTargetCastSkillConfig> hitTargetCastKillConfig;
    std::string hpDropUsePotionConfigString;
    std::unique_ptr<records::HpDropUsePotionConfig> hpDropUsePotionConfig;
    std::string comboDamageFrameShockwaveConfigString;
    std::unique_ptr<records::ComboDamageFrameShockwaveConfig> comboDamageFrameShockwaveConfig;
    std::string soundFxRandomlyConfigString;
    std::unique_ptr<records::SoundFxRandomlyConfig> soundFxRandomlyConfig;
    std::string weaponPassiveSkillConfigString;
    std::unique_ptr<records::WeaponPassiveSkillConfig> weaponPassiveSkillConfig;

    TriggerType TriggerTypeValue() const { return static_cast<TriggerType>(triggerType); }
    records::ModifierType ModifierTypeValue() const { return static_cast<records::ModifierType>(modifierType); }

    // The buff configuration of `configString`, decoded anew at every call:
    // each caller owns a fresh object. Null when the text is empty. Throws
    // platform::Error for a text that does not decode.
    std::unique_ptr<BuffConfig> GetConfigObject() const;

    // The weapon-passive configuration this rule's kind reads: the object of
    // the kind's own text for HpDropAttackBuff, CastBlastWave,
    // HpDropUsePotion and CastShockwave, weaponPassiveSkillConfig for every
    // other kind. Null when that text was empty.
    const records::WeaponPassiveSkillConfig* GetPassiveSkillConfig() const;
    records::WeaponPassiveSkillConfig* GetPassiveSkillConfig() {
        return const_cast<records::WeaponPassiveSkillConfig*>(std::as_const(*this).GetPassiveSkillConfig());
    }

    // Decodes the fifteen texts, in declaration order, each only when it is
    // not empty (an empty text leaves its object null), then `configString`
    // into buffConfig, and checks it. Throws platform::Error naming the
    // field.
    void OnAfterDeserialize();

    static const platform::json::FieldTable<ModifierConfig>& JsonFields();
};

}  // namespace skills
