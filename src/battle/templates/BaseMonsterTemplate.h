#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/templates/BaseEntityTemplate.h"
#include "battle/templates/FighterBuildServices.h"
#include "battle/templates/MonsterConfigToSkillFactoryMonsterConfig.h"
#include "battle/templates/MonsterRenderer.h"

namespace config {
class ConfigManager;
}

namespace core {
class BlackBoard;
}

namespace platform::engine {
class Scene;
class SceneTemplate;
}  // namespace platform::engine

namespace battle {

class NewMonsterAIComponent;

// The base of the monster and pet templates. A monster casts the skills of
// its table rows through a skill factory of its own over its model's skill
// records, each skill cooling down by the table view's cooldown and
// castable only while the hero lives; it is driven by a MonsterStateMachine,
// belongs to the enemies, faces left, falls as its basic stats say and runs
// at its level's move speed when one is given.
class BaseMonsterTemplate : public BaseEntityTemplate {
public:
    static constexpr std::string_view Name = "baseMonster";
    using MonsterConfigToSkillFactoryMonsterConfig = battle::MonsterConfigToSkillFactoryMonsterConfig;
    using MonsterRenderer = battle::MonsterRenderer;

    BaseMonsterTemplate(TemplateServices services, FighterBuildServices buildServices);
    ~BaseMonsterTemplate() override;

    // The monster's model: from the blackboard's monster pool
    // (MONSTER_ASSET_POOL, a MonsterPool*) when there is one, with no undo
    // action pending; else a fresh copy in the scene. Throws
    // core::InvalidOperationError naming the template when it cannot be
    // instantiated.
    static platform::engine::SceneObject& InstantiateFromTemplate(const core::BlackBoard& dungeonBlackBoard,
                                                                  platform::engine::Scene& scene,
                                                                  const platform::engine::SceneTemplate& monsterTemplate);

    // The skill stack (slots, factory, character, casting requirements,
    // skill component) and the started monster machine. Throws
    // core::NullReferenceError when the model has no
    // ActiveSkillEventFrameConfig.
    std::unique_ptr<HeroStateMachine> GetHeroStateMachine(platform::engine::SceneObject& entityObject,
                                                          core::Entity& entity, UserInput& userInput,
                                                          Animation& animation, Movement& movement, Event& event_,
                                                          Hero& hero, const BaseHeroTemplateArgs& args,
                                                          CharacterInput& characterInput,
                                                          CharacterJump& characterJump) override;
    // A pooled model goes back to its pool (unrecorded); a fresh one is
    // destroyed with the half-built entity's mediator gone.
    void OnBuildFailed(const BaseHeroTemplateArgs& args) override;
    // The AI component of the level's AI tag when the build asks for one;
    // gravity as the basic stats' clampPositionToGround says; faces left.
    void OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) override;
    // The AI of a monster type: the type's action records from the AI tools,
    // its delayed-enable and advance settings, over the battle's AI context
    // (blackboard AIBattleContext::BLACKBOARD_NAME); started once in the
    // entity. Throws core::NullReferenceError "AI tools are null" without
    // the tools.
    NewMonsterAIComponent& GetNewMonsterAiComponent(core::Entity& entity, const std::string& mobType) const;
    // The model's summoned-monster part over the entity, through which a
    // summoner's skill sets the monster up; a pooled model's part serves the
    // new entity.
    void AttachSummonedMonster(core::Entity& entity, const BaseHeroTemplateArgs& args) const;
    // A level move speed above 0 replaces the template's run speed.
    void OverrideSetupFromTemplate(core::Entity& entity, const BaseHeroTemplateArgs& args) override;
    std::string GetGroup() const override;
    std::string GetTag() const override { return {}; }

    // Whether the skills' cooldowns also go into the skill component's
    // cooldown collection (the HUD shows those).
    virtual bool CountCooldown() const { return false; }
    // The fighter's skill tables as its skill factory reads them.
    virtual std::unique_ptr<skills::DefaultSkillFactory::FactoryMonsterConfig> GetFactoryMonsterConfig(
        config::ConfigManager& configManager) const;

protected:
    bool IsRecycledPoolObject(const platform::engine::SceneObject& object) const override;
    const FighterBuildServices& BuildServices() const { return buildServices; }
    // The monster's configuration id (group_sub_level) of the build.
    static std::string MonsterConfigId(const BaseHeroTemplateArgs& args);
    // The monster kinds' common additions after the base hooks: navigator,
    // spawn ticket, monster id, the kill-target indicator when asked, and
    // the individual material.
    void AddMonsterParts(core::Entity& entity, const BaseHeroTemplateArgs& args, bool withIndicator);

private:
    FighterBuildServices buildServices;
};

}  // namespace battle
