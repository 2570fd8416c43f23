#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "skills/assembly/EquippedSkills.h"
#include "skills/assembly/records/RecordEnums.h"
#include "skills/engine/casting/AncientChargeContainer.h"
#include "skills/engine/triggers/TriggerConfigs.h"

namespace config {
class HeroData;
class JsonEquipmentDropConfig;
struct CharacterActiveSkillStat;
}  // namespace config

namespace platform::engine {
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine

namespace skills {
class Character;
class CooldownsCollection;
class EventFrameConfig;
class JumpChargeHolder;
class PreloadPool;
class SkillConfig;
class SkillEventFrameConfig;
}  // namespace skills

namespace battle {

struct HeroSkillSources;

// The template that builds the main character's entity, and the base of the
// arena and raid heroes. This part assembles the hero's skills: the records
// its skill factory builds from, the slots its state machine draws attacks
// from, and the casting rules and cooldowns gating each skill id.
class MainCharacterTemplate {
public:
    static constexpr const char* Name = "MainChracter";

    // Where the hero's skill records come from.
    struct SkillTemplates {
        // The hero's own model: its active records (every component, in
        // order), then its passive records.
        const platform::engine::SceneObject* heroObject = nullptr;
        // One template per weapon passive the hero carries; the first record
        // of each one's passive records.
        std::vector<std::shared_ptr<const platform::engine::SceneTemplate>> weaponPassiveSkillTemplates;
        // The relics' templates: active records, then passive records.
        std::vector<std::shared_ptr<const platform::engine::SceneTemplate>> ancientSkillTemplates;
        // The cosmetic weapon's effect records, used while its visual is on.
        std::vector<std::shared_ptr<const skills::SkillEventFrameConfig>> comboVfxToReplace;
        bool enableReplaceSkillVfx = false;
        // Holds hero 3-2's model in runs that may turn a group-3 hero into
        // its arcane form; none for no arcane form.
        const skills::PreloadPool* preloadPool = nullptr;
    };

    // The records the hero's skill factory builds from, and the active
    // skill rows whose cooldowns gate the skill character.
    struct MergedSkillConfig {
        std::shared_ptr<skills::SkillEventFrameConfig> merged;
        std::vector<const config::CharacterActiveSkillStat*> activeSkillStatsForCooldowns;
    };

    // What the casting rules hand to the skill component.
    struct CastingCooldowns {
        std::unique_ptr<skills::CooldownsCollection> cooldownsCollection;
        std::unique_ptr<skills::AncientChargeContainer> ancientChargeContainer;
    };

    // The hero's records as independent copies: the model's active and
    // passive records, the weapon passives with the hero's values, the
    // relics' records, the cosmetic weapon's effects, sorted by stats id,
    // then the arcane form's records when the pool holds its model. The
    // cached templates and the model's own records never change.
    static MergedSkillConfig BuildMergedSkillConfig(const SkillTemplates& templates, const HeroSkillSources& sources);

    // Appends the first passive record of each weapon passive template, with
    // the hero's values written in.
    static void LoadWeaponPassiveSkillConfig(const SkillTemplates& templates, const HeroSkillSources& sources,
                                             skills::SkillEventFrameConfig& merged);
    // Appends each relic template's active records, then its passive ones.
    static void LoadAncientSkillConfig(const SkillTemplates& templates, skills::SkillEventFrameConfig& merged);

    // Writes the stats of the hero's weapon passive `skillNumber`, at the
    // level the hero has it, into the first matching rule of `sc`. A number
    // outside the table, DeadlyHeal, a passive the hero lacks, a level
    // without stats or a record without the rule leave the record's values.
    static void MappingWeaponPassiveSkillData(config::HeroData& heroData,
                                              const config::JsonEquipmentDropConfig& equipmentConfig,
                                              skills::SkillConfig& sc, int32_t skillNumber, int32_t groupId,
                                              int32_t subId);
    // The rule a weapon passive's values go into; (OnHitTarget, Knockback),
    // both 0, for a number outside the table and for DeadlyHeal.
    static skills::TriggerType GetTriggerType(int32_t weaponPassiveSkillName);
    static skills::records::ModifierType GetModifierType(int32_t weaponPassiveSkillName);

    // The cosmetic weapon's effects, paired by position with the same-id
    // records of `merged`: plain effects, ranged shots, bone effects and
    // melee impacts, each up to the shorter of the two lists. A failure is
    // logged and keeps the replacements made until then.
    static void ReplaceSkillVfx(skills::SkillEventFrameConfig& merged,
                                const std::vector<std::shared_ptr<const skills::SkillEventFrameConfig>>& replacements);
    static std::vector<skills::EventFrameConfig*> FindVfxEventFrameConfigOf(skills::SkillConfig& skillConfig);
    static std::vector<skills::EventFrameConfig*> FindDamageEventFrameConfigWithRangerProjectile(
        skills::SkillConfig& skillConfig);
    static std::vector<skills::EventFrameConfig*> FindVfxFollowsBoneEventFrameConfigOf(skills::SkillConfig& skillConfig);
    static std::vector<skills::EventFrameConfig*> FindDamageEventFrameConfigWithMeleeProjectile(
        skills::SkillConfig& skillConfig);
    static void LogReplace(const std::string& oldValue, const std::string& newValue);

    // The hero's slots: combos (sped up by attack speed), dash, dash attack
    // and jump (not for hero 3-2), second jump (hero 3-1), jump attacks, the
    // equipped actives (hero 3-2 skips one without a record), the arcane
    // form's actives for a group-3 hero with skill 1008, and the relics.
    // A missing record fails with the record lookup's message.
    static std::unique_ptr<skills::EquippedSkills> FillEquippedSkills(
        const HeroSkillSources& sources, const std::shared_ptr<const skills::SkillEventFrameConfig>& merged);

    // The equipped slot of a skill: its id, its run-ignore window and its
    // strike phases in seconds, from the frame numbers of the first record of
    // `merged` with that stats id (frames already at the skill's scaleTime,
    // 30 a second). Attack speed plays a combo at scaleTime + bonusScaleTime,
    // so its windows shrink by the same ratio: the divisor is
    // 30 × (scaleTime + bonus) / scaleTime, and 30 for a bonus below 0.001.
    // Throws core::ArgumentError "Cannot find skill config for skill stats id
    // of '<id>'" when no record has the id.
    static skills::EquippedSkills::Slot CreateEquipSkill(
        const std::string& skillId, const std::shared_ptr<const skills::SkillEventFrameConfig>& merged,
        float bonusScaleTime);

    // Registers on the character, in order: the basic moves (the jump needs
    // a jump charge), the passives open at the hero's level (and hero 3-2's
    // for a group-3 hero, with its dash), the weapon passives, the passive
    // relics, the actives with their rune, weapon and attack-component
    // cooldowns, and the equipped relics with their charges. A weapon passive
    // whose name is not a weapon passive skill name fails.
    static CastingCooldowns RegisterCastingRequirements(
        skills::Character& character, const skills::JumpChargeHolder& jumpObject, const HeroSkillSources& sources,
        const std::vector<const config::CharacterActiveSkillStat*>& activeSkillStatsForCooldowns,
        skills::AncientChargeLookup findCharges);
};

}  // namespace battle
