#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/control/HeroStateMachine.h"
#include "battle/templates/BaseEntityTemplate.h"
#include "battle/templates/FighterBuildServices.h"
#include "skills/assembly/DefaultSkillCharacter.h"
#include "skills/assembly/DefaultSkillFactory.h"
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
class Renderer;
class Scene;
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine

namespace platform::render {
class ParticleSystem;
}

namespace userdata {
class MainCharacterData;
}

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

struct ActionConfig;
class CachingComponent;
class CharacterAnimation;
class CharacterMove;
class HUDMediatorComponent;
class HeroRunData;
class MovementComponent;
class SoundEffectsPlayer;
struct HeroSkillSources;

// The template that builds the main character's entity, and the base of the
// arena and raid heroes. This part assembles the hero's skills: the records
// its skill factory builds from, the slots its state machine draws attacks
// from, and the casting rules and cooldowns gating each skill id.
class MainCharacterTemplate : public BaseEntityTemplate {
public:
    static constexpr std::string_view Name = "MainChracter";

    // Shows and hides the hero's renderers and particle systems for its
    // skill character; entries whose object has gone are skipped.
    class CharacterRenderer final : public skills::DefaultSkillCharacter::Renderer {
    public:
        void TurnOn() override;
        void TurnOff() override;
        void TurnOnParticles() override;
        // Stops emitting and clears the live particles.
        void TurnOffParticles() override;
        void AddRenderers(const std::vector<std::shared_ptr<platform::engine::Renderer>>& added);
        void AddParticleSystems(const std::vector<std::shared_ptr<platform::render::ParticleSystem>>& added);

    private:
        std::vector<std::weak_ptr<platform::engine::Renderer>> renderers;
        std::vector<std::weak_ptr<platform::render::ParticleSystem>> particleSystems;
    };

    // Hero group 2 lands from a dash into a fall; the jump frame of the skill
    // that follows fires at once.
    class DashJumpFrameAdjustment final : public skills::DefaultSkillFactory::FrameAdjustment {
    public:
        // Keeps the machine and listens to its transitions; the machine
        // outlives the adjustment's use.
        void SetHeroStateMachine(HeroStateMachine& machine);
        void OnPreStateTransition(std::string_view from, std::string_view to, bool resume);
        // 0 for the first jump frame after a dash that turned into a fall,
        // else the configured frame.
        int32_t Adjust(const skills::EventFrameConfig& eventFrameConfig) override;
        bool ShouldAdjust() const { return shouldAdjust; }

    private:
        HeroStateMachine* hsm = nullptr;
        bool shouldAdjust = false;
    };

    // Hero group 3's skill 8 turns the hero into its arcane form (hero 3-2's
    // model) and back: movement, mover, mediator, caching, HUD, clips, sounds
    // and held inputs follow the shown model.
    class Character3Skill8Swap {
    public:
        Character3Skill8Swap(CharacterMove& cm, CharacterMediatorComponent& cmc, CharacterAnimation& ca,
                             CharacterInput& ci);

        // The hero's own model, the arcane model and the entity; reads the
        // entity's HUD, caching, movement and sound player and the arcane
        // form's time scales.
        void Prepare(platform::engine::SceneObject& original, platform::engine::SceneObject& arcane,
                     core::Entity& entity);
        void SwapToArcane();
        void SwapToOriginal();
        platform::engine::SceneObject* OriginalObject() const { return original; }
        bool IsSwapped() const { return isSwapped; }
        const ScaleTimes& ScaleTimeByAnimationName() const {
            return scaleTimeByAnimationName;
        }

    private:
        // Prepare's parts, checked before a swap.
        void RequirePrepared() const;
        void ShowModel(platform::engine::SceneObject& shown, platform::engine::SceneObject& hidden,
                       platform::engine::Vector3 rotation);

        CharacterMove* cm;
        CharacterMediatorComponent* cmc;
        HUDMediatorComponent* hmc = nullptr;
        CachingComponent* cc = nullptr;
        CharacterAnimation* ca;
        MovementComponent* mc = nullptr;
        SoundEffectsPlayer* sep = nullptr;
        CharacterInput* ci;
        platform::engine::SceneObject* original = nullptr;
        platform::engine::SceneObject* arcane = nullptr;
        core::Entity* entity = nullptr;
        ScaleTimes scaleTimeByAnimationName;
        bool isSwapped = false;
    };

    // The build services give the hero's skills the battle's environment,
    // triggers, facts, buffs and materials; without them the skills that
    // need one fail when they are built.
    explicit MainCharacterTemplate(TemplateServices services, FighterBuildServices buildServices = {});

    // The skill assembly: merged records, slots, factory, skill character
    // with its casting rules, the skill component, and the hero's machine
    // built and started.
    std::unique_ptr<HeroStateMachine> GetHeroStateMachine(platform::engine::SceneObject& entityObject,
                                                          core::Entity& entity, UserInput& userInput,
                                                          Animation& animation, Movement& movement, Event& event_,
                                                          Hero& hero, const BaseHeroTemplateArgs& args,
                                                          CharacterInput& characterInput,
                                                          CharacterJump& characterJump) override;
    // The AI component (on when EnableAI says so), the ally HUD without hit
    // flashes and the run's cooldowns of the hero's actives.
    void OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) override;
    std::string GetGroup() const override;
    std::string GetTag() const override;

    // "MAIN_CHARACTER_<group>".
    virtual std::string GetAITab() const;
    // Whether the hero fights by itself: the run used an AutoTicket.
    virtual bool EnableAI() const;
    // The hero of the current battle mode.
    virtual std::shared_ptr<userdata::MainCharacterData> GetMainCharacterData() const;

    // Sets up the run's cooldown of each equipped active, slot 1, 2, ... in
    // loadout order: its arcane rune value less the weapon's cut, less the
    // attack component's cooldown reduction, at least 0. A slot set up before
    // keeps its first value.
    void InitCooldown(config::HeroData& heroData, const AttackComponent& attackComponent) const;
    // The AI actions of each equipped relic ("ANCIENT_<name>", or
    // "ANCIENT_ITEM_DEFAULT" for a relic without its own), the first relic's
    // pressing CAST_SKILL_ANCIENT_1, every later one's CAST_SKILL_ANCIENT_2;
    // each relic gets its own copies.
    std::vector<ActionConfig> AncientItemAction() const;

    // A new object named after the template and turned as the template's
    // root, with the template's instance as its child; answers the instance.
    static platform::engine::SceneObject& InstantiateFromTemplate(platform::engine::Scene& scene,
                                                                  const platform::engine::SceneTemplate& sceneTemplate);
    static std::vector<std::shared_ptr<platform::engine::Renderer>> FindRendererComponents(
        const platform::engine::SceneObject& entityObject);
    static std::vector<std::shared_ptr<platform::render::ParticleSystem>> FindParticleSystems(
        const platform::engine::SceneObject& entityObject);

    // Hero group ids.
    enum class CharacterName : int32_t { Daz = 1, Ruzoz = 2, Dorav = 3, Char4 = 4 };

    // Where the hero's skill records come from.
    struct SkillTemplates {
        // The hero's own model: its active records (every component, in
        // order), then its passive records.
        const platform::engine::SceneObject* heroObject = nullptr;
        // One template per weapon passive the hero carries; the first record
        // of each one's passive records.
        BaseHeroTemplateArgs::Templates weaponPassiveSkillTemplates;
        // The relics' templates: active records, then passive records.
        BaseHeroTemplateArgs::Templates ancientSkillTemplates;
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

protected:
    // The rim light of the material at the path, set on every material of
    // the fighter; an error is logged and the fighter keeps its materials.
    void SetupMaterial(core::Entity& entity, std::string_view materialPath) const;
    HeroRunData& RunData() const;
    // The hero's sources for the build: tables, progression, the loadout of
    // the hero data's MainCharacterData in the battle's mode.
    HeroSkillSources SkillSourcesOf(core::Entity& entity, const BaseHeroTemplateArgs& args, Animation& animation) const;

private:
    FighterBuildServices buildServices;
};

}  // namespace battle
