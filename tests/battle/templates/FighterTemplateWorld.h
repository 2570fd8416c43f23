#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/DungeonObserverManager.h"
#include "battle/movement/CharacterJump.h"
#include "battle/templates/BaseEntityTemplate.h"
#include "config/fighters/AbsHeroData.h"
#include "config/heroes/HeroBasicStats.h"
#include "config/registry/ConfigManager.h"
#include "config/stats/EntityAbilities.h"
#include "core/BlackBoard.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Scene.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "support/battle/EveryMoveUnlocked.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/skills/SkillTestWorld.h"

namespace battle::template_testing {

// A fighter of any group with default basic stats and a stat block of
// 100 health and the given bonus move speed.
class TestFighterData final : public config::AbsHeroData {
public:
    TestFighterData(int32_t groupId, int32_t subId, double bonusMoveSpeed = 0.0)
        : AbsHeroData(groupId, subId, 1),
          basic(std::make_shared<config::HeroBasicStats>()),
          bonusMoveSpeed(bonusMoveSpeed) {}

    std::unique_ptr<config::EntityAbilities> GetTotalStats() override {
        auto abilities = std::make_unique<config::EntityAbilities>();
        abilities->HP = 100.0;
        abilities->BonusMovSpd = bonusMoveSpeed;
        return abilities;
    }
    std::shared_ptr<const config::HeroBasicStats> GetHeroBasicStats() override { return basic; }
    std::shared_ptr<const config::HeroLevelStats> GetHeroLevelStats() override { return nullptr; }

    std::shared_ptr<config::HeroBasicStats> basic;
    double bonusMoveSpeed;
};

// A fighter template for tests: the monster state machine over a recording
// skill character, the given group and tag, and a record of the hooks in
// the order they ran.
class TestFighterTemplate final : public BaseEntityTemplate {
public:
    static constexpr std::string_view Name = "TestFighter";

    TestFighterTemplate(TemplateServices services, skills::testing::SkillTestWorld& skills, std::string group,
                        std::string tag)
        : BaseEntityTemplate(std::move(services)), skills(skills), group(std::move(group)), tag(std::move(tag)) {}

    std::unique_ptr<HeroStateMachine> GetHeroStateMachine(platform::engine::SceneObject& entityObject,
                                                          core::Entity& entity, UserInput& userInput,
                                                          Animation& animation, Movement& movement, Event& event_,
                                                          Hero& hero, const BaseHeroTemplateArgs& args,
                                                          CharacterInput& characterInput,
                                                          CharacterJump& characterJump) override;
    void OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) override;
    void FinishSetupBase(core::Entity& entity, const BaseHeroTemplateArgs& args) override;
    void OverrideSetupFromTemplate(core::Entity& entity, const BaseHeroTemplateArgs& args) override;
    void Final(core::Entity& entity, const BaseHeroTemplateArgs& args) override;
    void OnBuildFailed(const BaseHeroTemplateArgs& args) override;
    bool IsRecycledPoolObject(const platform::engine::SceneObject& object) const override;
    std::string GetGroup() const override { return group; }
    std::string GetTag() const override { return tag; }

    using BaseEntityTemplate::IsActiveSkillId;

    std::vector<std::string> hooks;
    // Where the mediator was when Final began.
    std::vector<platform::engine::Vector3> positionsBeforeFinal;
    std::vector<platform::engine::SceneObject*> failedModels;
    // The models a pool handed out before.
    std::vector<const platform::engine::SceneObject*> recycledModels;

private:
    skills::testing::SkillTestWorld& skills;
    std::string group;
    std::string tag;
};

// The shipped content, a battle blackboard with a routine runner and an
// observer manager, a scene and an entity world whose template
// "TestFighter" builds fighters from shipped models.
class FighterTemplateWorld {
public:
    static constexpr const char* kHeroModel = "Characters/Group_1/1/1_1_Prefab";

    FighterTemplateWorld();

    // An instance of the shipped template at the path, given movement data
    // and clips when it carries none.
    platform::engine::SceneObject& Model(const std::string& path = kHeroModel);
    // The arguments of a fighter of the hero table at level 1 over the model.
    std::shared_ptr<BaseHeroTemplateArgs> Args(platform::engine::SceneObject& model, int32_t groupId = 1,
                                               int32_t subId = 1);
    // Builds through the world; throws what the build throws.
    core::Entity& Build(const BaseHeroTemplateArgs& args);
    core::Entity& BuildHero() { return Build(*Args(Model())); }
    // Arguments over a fighter of any group.
    static std::shared_ptr<BaseHeroTemplateArgs> ArgsOf(platform::engine::SceneObject& model,
                                                        std::shared_ptr<TestFighterData> data);

    TemplateServices Services();

    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene;
    platform::physics::PhysicsWorld2D physics{scene};
    std::shared_ptr<config::ConfigManager> configs;
    test_support::SteppedRoutineRunner routines;
    DungeonObserverManager observer;
    core::BlackBoard board;
    testing::EveryMoveUnlocked unlocks;
    // Material resources by path, as the fighters' templates find them.
    std::vector<std::pair<std::string, std::shared_ptr<const platform::engine::Material>>> materials;
    skills::testing::SkillTestWorld skills;
    core::EntityWorld world;
    TestFighterTemplate* fighters = nullptr;
};

}  // namespace battle::template_testing
