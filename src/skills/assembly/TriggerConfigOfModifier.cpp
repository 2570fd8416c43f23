/*
 * Translates modifier rules from their record types into the engine's trigger types. Each rule's
 * event and kind are carried over first, then each record that is present is copied into its own
 * engine field. Records built on the weapon passive share one helper for their common numbers and
 * add their own fields afterwards.
 */
#include "skills/assembly/TriggerConfigOfModifier.h"

#include "skills/assembly/records/ModifierConfig.h"
#include "skills/assembly/records/ModifierRuleConfigs.h"
#include "skills/assembly/records/buffs/HpDropAttackBuffConfig.h"

namespace skills {

namespace {

// Takes both sides by their base type, so one list of assignments serves the derived
// configurations too. A number added to the base must be added here as well, or the engine keeps
// its default.
void CopyPassiveNumbers(const records::WeaponPassiveSkillConfig& from, WeaponPassiveSkillConfig& to) {
    to.successRate = from.successRate;
    to.rawPower = from.rawPower;
    to.hpPercent = from.hpPercent;
    to.hpThreshold = from.hpThreshold;
    to.scalePower = from.scalePower;
    to.duration = from.duration;
    to.scalePower2 = from.scalePower2;
    to.duration2 = from.duration2;
    to.cooldown = from.cooldown;
    to.stack = from.stack;
}

// Engine is named by the caller, as it appears only in the return type, while Record is deduced.
// Only the shared numbers are filled; fields that Engine adds are left for the caller to set.
template <class Engine, class Record>
Engine PassiveOf(const Record& record) {
    Engine made;
    CopyPassiveNumbers(record, made);
    return made;
}

}  // namespace

TriggerConfig TriggerConfigOfModifier(const ModifierConfig& modifierConfig) {
    TriggerConfig config;
    // The casts carry over the numeric value, not the name, so both sides must number their events
    // and kinds alike.
    config.triggerType = static_cast<TriggerType>(modifierConfig.triggerType);
    config.modifierType = static_cast<ModifierConfigType>(modifierConfig.modifierType);
    // The tests from here on look at which records are present, not at modifierType, and do not
    // exclude each other: a rule with two records gets both copied. A null record leaves its
    // engine field as TriggerConfig created it.
    if (const auto* passive = modifierConfig.weaponPassiveSkillConfig.get()) {
        config.weaponPassiveSkillConfig = PassiveOf<WeaponPassiveSkillConfig>(*passive);
    }
    if (const auto* blast = modifierConfig.beHitBlastWaveConfig.get()) {
        BeHitBlastWaveConfig made = PassiveOf<BeHitBlastWaveConfig>(*blast);
        made.knockbackLevel = blast->knockbackLevel;
        made.knockbackDashDistance = blast->knockbackDashDistance;
        made.knockbackDashDuration = blast->knockbackDashDuration;
        made.size = blast->size;
        made.offset = blast->offset;
        made.sfxPath = blast->sfxPath;
        config.beHitBlastWaveConfig = std::move(made);
    }
    if (const auto* kill = modifierConfig.hitTargetInstantKillConfig.get()) {
        // This record and the next are filled by position rather than through PassiveOf, so the
        // order of the values must follow the engine type.
        config.hitTargetInstantKillConfig = HitTargetInstantKillConfig{kill->successRate, kill->targetId};
    }
    if (const auto* cast = modifierConfig.hitTargetCastKillConfig.get()) {
        config.hitTargetCastKillConfig =
            HitTargetCastSkillConfig{cast->targetId, cast->skillOrder, cast->dontInterruptCurrentSkill};
    }
    if (const auto* attack = modifierConfig.hpDropAttackBuffConfig.get()) {
        HpDropAttackBuffConfig made = PassiveOf<HpDropAttackBuffConfig>(*attack);
        // These three are optional in the record; value_or yields a plain string either way, where
        // value() would throw for an absent one.
        made.bones = attack->bones.value_or("");
        made.activationSfxPath = attack->activationSfxPath.value_or("");
        made.deactivationSfxPath = attack->deactivationSfxPath.value_or("");
        config.hpDropAttackBuffConfig = std::move(made);
    }
    if (const auto* potion = modifierConfig.hpDropUsePotionConfig.get()) {
        config.hpDropUsePotionConfig = PassiveOf<HpDropUsePotionConfig>(*potion);
    }
    if (const auto* shockwave = modifierConfig.comboDamageFrameShockwaveConfig.get()) {
        ComboDamageFrameShockwaveConfig made = PassiveOf<ComboDamageFrameShockwaveConfig>(*shockwave);
        made.sfxPath = shockwave->sfxPath;
        config.comboDamageFrameShockwaveConfig = std::move(made);
    }
    return config;
}

// Position i of the result belongs to rule i of the input, and an empty input gives an empty list,
// not a null pointer. The copies are shared read-only.
std::shared_ptr<const std::vector<TriggerConfig>> TriggerConfigsOfModifiers(
    const std::vector<ModifierConfig>& modifierConfigs) {
    auto configs = std::make_shared<std::vector<TriggerConfig>>();
    configs->reserve(modifierConfigs.size());
    for (const ModifierConfig& modifierConfig : modifierConfigs) configs->push_back(TriggerConfigOfModifier(modifierConfig));
    return configs;
}

}  // namespace skills
