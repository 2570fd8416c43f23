/*
 * Turns the JSON texts inside a modifier record into ready objects and describes the record itself
 * to the mapper. The mapper first fills the plain fields and the texts through JsonFields;
 * OnAfterDeserialize then decodes the texts into the config members, which the getters and other
 * readers rely on. Decoding before the texts are filled would work on their initial values. After
 * decoding, the camera effect and buff types are checked at once, so that a bad record is refused
 * on load.
 */
#include "skills/assembly/records/ModifierConfig.h"

#include "platform/json/Mapper.h"
#include "skills/assembly/records/RecordText.h"
#include "skills/assembly/records/buffs/BuffConfig.h"
#include "skills/assembly/records/camera/CameraFxConfig.h"

namespace skills {

using platform::json::FieldTable;
using records::DecodeRecordText;

// The special members are defined here, where BuffConfig and CameraFxConfig are complete types. An
// owning pointer such as unique_ptr needs the full class to delete its object.
ModifierConfig::ModifierConfig() = default;
ModifierConfig::~ModifierConfig() = default;
// Being noexcept lets a std::vector of modifiers move its elements when it grows.
ModifierConfig::ModifierConfig(ModifierConfig&&) noexcept = default;
ModifierConfig& ModifierConfig::operator=(ModifierConfig&&) noexcept = default;

// Decodes configString afresh on each call and hands the new object to the caller, leaving the
// buffConfig member untouched. The wrapper is a temporary, so its pointer is moved out rather than
// copied. The result can be null, so test it before use. Code that only reads the rule can use
// buffConfig and avoid the repeated parsing.
std::unique_ptr<BuffConfig> ModifierConfig::GetConfigObject() const {
    return records::DecodeValueText<BuffConfigJsonWrapper>(configString, "configString").buffConfig;
}

// Picks the decoded config that matches the modifier type and returns it through the common
// WeaponPassiveSkillConfig type. The pointer is borrowed: this record keeps ownership, and
// decoding again or destroying the record ends its life. It is null when the chosen member holds
// no object, for example before OnAfterDeserialize has run.
const records::WeaponPassiveSkillConfig* ModifierConfig::GetPassiveSkillConfig() const {
    switch (ModifierTypeValue()) {
        case records::ModifierType::HpDropAttackBuff: return hpDropAttackBuffConfig.get();
        // Enumerator and member names differ here and for CastShockwave: a CastBlastWave modifier
        // reads beHitBlastWaveConfig, filled from beHitBlastWaveConfigString.
        case records::ModifierType::CastBlastWave: return beHitBlastWaveConfig.get();
        case records::ModifierType::HpDropUsePotion: return hpDropUsePotionConfig.get();
        case records::ModifierType::CastShockwave: return comboDamageFrameShockwaveConfig.get();
        // A type without its own case shares the general config, so a new type with a config of
        // its own needs a case above.
        default: return weaponPassiveSkillConfig.get();
    }
}

// Runs after the mapper has filled the texts. Members are replaced one at a time, so an exception
// part way leaves the earlier ones new and the later ones as they were. Running it again decodes
// everything anew and invalidates pointers handed out before.
void ModifierConfig::OnAfterDeserialize() {
    // The camera text, like the buff text, is read through a wrapper whose member is the wanted
    // object; the other texts decode straight into their record type.
    cameraFxConfig =
        records::DecodeValueText<CameraFxConfigWrapper>(cameraFxConfigString, "cameraFxConfigString").cameraFxConfig;
    // The string beside each text is the field's name and must match the member passed, or a
    // failure would point to the wrong field.
    soundFxConfig = DecodeRecordText<records::SoundFxConfig>(soundFxConfigString, "soundFxConfigString");
    castSkillConfig = DecodeRecordText<records::CastSkillConfig>(castSkillConfigString, "castSkillConfigString");
    castProjectileConfig = DecodeRecordText<records::CastProjectileConfig>(castProjectileConfigString, "castProjectileConfigString");
    castSpawnMonsterConfig =
        DecodeRecordText<records::CastSpawnMonsterConfig>(castSpawnMonsterConfigString, "castSpawnMonsterConfigString");
    adjustTimeFrameConfig = DecodeRecordText<records::AdjustTimeFrameConfig>(adjustTimeFrameConfigString, "adjustTimeFrameConfigString");
    playVfxConfig = DecodeRecordText<records::PlayVfxConfig>(playVfxConfigString, "playVfxConfigString");
    hpDropAttackBuffConfig =
        DecodeRecordText<records::HpDropAttackBuffConfig>(hpDropAttackBuffConfigString, "hpDropAttackBuffConfigString");
    beHitBlastWaveConfig = DecodeRecordText<records::BeHitBlastWaveConfig>(beHitBlastWaveConfigString, "beHitBlastWaveConfigString");
    hitTargetInstantKillConfig =
        DecodeRecordText<records::HitTargetInstantKillConfig>(hitTargetInstantKillConfigString, "hitTargetInstantKillConfigString");
    // The member says CastKill while its type and text say CastSkill; a search for the text's name
    // alone will not find the readers of this object.
    hitTargetCastKillConfig =
        DecodeRecordText<records::HitTargetCastSkillConfig>(hitTargetCastSkillConfigString, "hitTargetCastSkillConfigString");
    hpDropUsePotionConfig = DecodeRecordText<records::HpDropUsePotionConfig>(hpDropUsePotionConfigString, "hpDropUsePotionConfigString");
    comboDamageFrameShockwaveConfig = DecodeRecordText<records::ComboDamageFrameShockwaveConfig>(
        comboDamageFrameShockwaveConfigString, "comboDamageFrameShockwaveConfigString");
    soundFxRandomlyConfig = DecodeRecordText<records::SoundFxRandomlyConfig>(soundFxRandomlyConfigString, "soundFxRandomlyConfigString");
    weaponPassiveSkillConfig =
        DecodeRecordText<records::WeaponPassiveSkillConfig>(weaponPassiveSkillConfigString, "weaponPassiveSkillConfigString");

    // The call is made only to find out whether the type can be read; its value is dropped. It has
    // to follow the decoding above and is skipped when there is no camera effect.
    if (cameraFxConfig) records::CheckField("cameraFxConfigString", [&] { cameraFxConfig->CameraFxTypeValue(); });
    // Decoded once, for every hit that reads the rule; a text that cannot be
    // read refuses the record now rather than at the first hit.
    buffConfig = GetConfigObject();
    // The same kind of check for the buff, reported under configString because that is the text
    // the buff came from.
    if (buffConfig) records::CheckField("configString", [&] { buffConfig->ShowBuffType(); });
}

// Lists the texts but none of the objects decoded from them. Filling a record through this table
// alone therefore leaves the config members unset until OnAfterDeserialize runs, and writing one
// stores the texts, not changes made to the decoded objects.
const FieldTable<ModifierConfig>& ModifierConfig::JsonFields() {
    using C = ModifierConfig;
    // A new config kind needs its text listed here and a decode line in OnAfterDeserialize; with
    // only one of the two, its object never reflects the JSON.
    static const auto table =
        FieldTable<C>("ModifierConfig")
            .Field("triggerType", &C::triggerType)
            .Field("modifierType", &C::modifierType)
            .Field("successRate", &C::successRate)
            .Field("knockbackLevel", &C::knockbackLevel)
            .Field("knockbackDashDistance", &C::knockbackDashDistance)
            .Field("knockbackDashDuration", &C::knockbackDashDuration)
            .Field("knockbackShouldInterruptTargetSkill", &C::knockbackShouldInterruptTargetSkill)
            .Field("knockbackTowardProjectile", &C::knockbackTowardProjectile)
            .Field("useCasterPositionForKnockbackDirection", &C::useCasterPositionForKnockbackDirection)
            .Field("alwaysKnockbackAccordingToCasterFacingDirection", &C::alwaysKnockbackAccordingToCasterFacingDirection)
            .Field("knockdownLevel", &C::knockdownLevel)
            .Field("knockdownJumpHeight", &C::knockdownJumpHeight)
            .Field("knockdownJumpDurationReachMaxHeight", &C::knockdownJumpDurationReachMaxHeight)
            .Field("knockdownJumpDurationLandGround", &C::knockdownJumpDurationLandGround)
            .Field("knockdownJumpDistance", &C::knockdownJumpDistance)
            .Field("knockdownDuration", &C::knockdownDuration)
            .Field("useCasterPositionForKnockdownDirection", &C::useCasterPositionForKnockdownDirection)
            .Field("useCasterFacingDirectionForKnockdownDirection", &C::useCasterFacingDirectionForKnockdownDirection)
            .Field("useProjectileVelocityForKnockdownDirection", &C::useProjectileVelocityForKnockdownDirection)
            .Field("knockdownFloatingDuration", &C::knockdownFloatingDuration)
            .Field("shouldPerformBouncing", &C::shouldPerformBouncing)
            .Field("stunDuration", &C::stunDuration)
            .Field("stunPlayVfx", &C::stunPlayVfx)
            .Field("stunAnimTransitionTime", &C::stunAnimTransitionTime)
            .Field("shackleDuration", &C::shackleDuration)
            .Field("shacklePlayVfx", &C::shacklePlayVfx)
            .Field("configString", &C::configString)
            .Field("cameraFxConfigString", &C::cameraFxConfigString)
            .Field("soundFxConfigString", &C::soundFxConfigString)
            .Field("castSkillConfigString", &C::castSkillConfigString)
            .Field("castProjectileConfigString", &C::castProjectileConfigString)
            .Field("castSpawnMonsterConfigString", &C::castSpawnMonsterConfigString)
            .Field("adjustTimeFrameConfigString", &C::adjustTimeFrameConfigString)
            .Field("playVfxConfigString", &C::playVfxConfigString)
            .Field("hpDropAttackBuffConfigString", &C::hpDropAttackBuffConfigString)
            .Field("beHitBlastWaveConfigString", &C::beHitBlastWaveConfigString)
            .Field("hitTargetInstantKillConfigString", &C::hitTargetInstantKillConfigString)
            .Field("hitTargetCastSkillConfigString", &C::hitTargetCastSkillConfigString)
            .Field("hpDropUsePotionConfigString", &C::hpDropUsePotionConfigString)
            .Field("comboDamageFrameShockwaveConfigString", &C::comboDamageFrameShockwaveConfigString)
            .Field("soundFxRandomlyConfigString", &C::soundFxRandomlyConfigString)
            .Field("weaponPassiveSkillConfigString", &C::weaponPassiveSkillConfigString);
    return table;
}

}  // namespace skills
