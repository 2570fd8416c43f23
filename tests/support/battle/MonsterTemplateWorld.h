#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/DungeonObserverManager.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/tools/AITools.h"
#include "battle/input/InputParameters.h"
#include "battle/movement/CharacterJump.h"
#include "battle/movement/ColliderManager.h"
#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/templates/EntityTemplateManager.h"
#include "config/fighters/AbsHeroData.h"
#include "config/registry/ConfigManager.h"
#include "core/BlackBoard.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "support/battle/FakeFighterSkills.h"
#include "support/battle/MovementTestWorld.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/skills/FakeEnvironment.h"
#include "support/skills/FakeTriggerWorld.h"
#include "support/skills/FighterEntityWorld.h"
#include "support/skills/SkillCharacterDoubles.h"
#include "support/skills/SkillTestWorld.h"

namespace battle::testing {

// A monster of the shipped monster table as a fighter: its rows are the
// table's rows of the kind it was read as, with the level's type and move
// speed as the test asks, under any group and sub-id.
class TableMonsterData final : public config::AbsHeroData {
public:
    TableMonsterData(int32_t groupId, int32_t subId, int32_t level, std::shared_ptr<const config::HeroBasicStats> basic,
                     std::shared_ptr<const config::HeroLevelStats> levelRow)
        : AbsHeroData(groupId, subId, level), basic(std::move(basic)), levelRow(std::move(levelRow)) {}

    std::unique_ptr<config::EntityAbilities> GetTotalStats() override;
    std::shared_ptr<const config::HeroBasicStats> GetHeroBasicStats() override { return basic; }
    std::shared_ptr<const config::HeroLevelStats> GetHeroLevelStats() override { return levelRow; }

private:
    std::shared_ptr<const config::HeroBasicStats> basic;
    std::shared_ptr<const config::HeroLevelStats> levelRow;
};

// The battle a dungeon sets up for its monsters, on the test map: the
// shipped hero, monster and pet tables, the blackboard's entity world,
// routine runner, observer and AI context (over an AI asset without
// records), the entity templates registered in the world, and faked skill
// services. Monster models are the shipped ones with
// the parts a model of ours needs to be built (movement data and clips)
// fitted where the shipped file lacks them.
class MonsterTemplateWorld {
public:
    // What a built monster asks of the shipped goblin's level row.
    struct LevelChanges {
        std::optional<std::string> type;
        std::optional<double> moveSpeed;
    };

    MonsterTemplateWorld();
    ~MonsterTemplateWorld();
    MonsterTemplateWorld(const MonsterTemplateWorld&) = delete;
    MonsterTemplateWorld& operator=(const MonsterTemplateWorld&) = delete;

    // The shipped model data/templates/<path>.json as a template the scene
    // can build, fitted with movement data and a drawn body with clips when
    // it has none.
    std::shared_ptr<const platform::engine::SceneTemplate> FittedModel(const std::string& path);
    // A copy of the template as the spawn command makes it (pool or fresh).
    platform::engine::SceneObject& Instantiate(const platform::engine::SceneTemplate& model);
    // The arguments of a goblin (1002_1) read at level 1 of the shipped
    // table, under the given group and sub-id, at the position.
    std::shared_ptr<BaseHeroTemplateArgs> GoblinArgs(platform::engine::SceneObject& model, LevelChanges changes = {},
                                                     int32_t groupId = 1002, int32_t subId = 1);
    // The arguments of the shipped monster group_sub as the spawn command
    // makes them: its own basic row and its NORMAL level row of the level.
    std::shared_ptr<BaseHeroTemplateArgs> ShippedMonsterArgs(platform::engine::SceneObject& model, int32_t groupId,
                                                             int32_t subId, int32_t level);
    // Runs the routines (the spawn flash waits two frames).
    void Frames(int count);

    std::vector<std::string> materialPaths;  // asked of the material source, in order
    test_support::SteppedRoutineRunner routines;
    skills::testing::SkillTestWorld skills;
    skills::testing::FighterCharacterOfEntity characters;
    skills::testing::LivingHeroBattleFacts facts;
    skills::testing::FakeTriggerWorld triggers{skills.log};
    DungeonObserverManager observer;
    skills::testing::SeededBattleRandom random{1};
    test_support::FakeFighterSkills fighterSkills;
    std::unique_ptr<ICallBack> aiInput;
    AITools aiTools{AIEditorTools{}};
    // Made once the world exists; outlives the AI components in it.
    std::unique_ptr<AIBattleContext> aiContext;
    std::unique_ptr<BasicMoveUnlocks> unlocks;
    core::BlackBoard board;
    std::shared_ptr<config::ConfigManager> configs;
    // The shipped data, where the models' clip tables are read.
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets;
    MovementTestWorld map;
    ColliderManager colliders{map.physics};
    EntityTemplateManager templates;

private:
    std::shared_ptr<BaseHeroTemplateArgs> MonsterArgs(platform::engine::SceneObject& model,
                                                      std::shared_ptr<config::AbsHeroData> heroData);
};

}  // namespace battle::testing
