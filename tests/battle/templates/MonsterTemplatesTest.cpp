/*
 * Builds monsters through EntityTemplateManager's four create methods and checks the results:
 * tags, components, skills, movement, material and spawn flash. A test instantiates a scene model,
 * wraps it in template arguments and passes those to a create method, which gives an entity, or
 * null when the build fails. Most tests use the shipped goblin; the failure tests use a model
 * without skill records, and the last test goes through many other shipped monsters. Tests about
 * pooling put a MonsterPool on the battle's blackboard before they instantiate a model, because
 * the model has to come from that pool.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/ai/buffs/AIBuffComponent.h"
#include "battle/fighter/FighterSummonedMonster.h"
#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/SpawnedMonsterComponents.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/camera/MonsterIndicatorComponent.h"
#include "battle/camera/MonsterNavigatorComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "battle/templates/pool/MonsterObjectItem.h"
#include "battle/templates/pool/MonsterPool.h"
#include "battle/view/CachingComponent.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/physics/Colliders.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/assembly/records/SkillRecordCheck.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "support/battle/MonsterTemplateWorld.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

// Group 1002, sub id 1, in the same path layout that the last test puts together from its numbers.
constexpr const char* kGoblin = "Characters/Group_1002/1/1002_1_Prefab";

using Create = core::Entity* (EntityTemplateManager::*)(const BaseHeroTemplateArgs&);

// A model that moves and animates but carries no skill records.
std::shared_ptr<const platform::engine::SceneTemplate> RecordlessModel() {
    // The component left out is ActiveSkillEventFrameConfig, the one whose absence the
    // failed-build test looks for in the log.
    return platform::engine::SceneTemplate::Parse("Characters/Recordless", R"({"name": "Recordless", "components": [
                                                      {"type": "SimpleMovementConfigData", "moveSpeed": 2.5},
                                                      {"type": "MonsterTestBody"}]})")
        .Value();
}

class MonsterTemplatesTest : public ::testing::Test {
protected:
    // Runs one create method, given as a member pointer, on a newly instantiated goblin. The
    // changes alter its level data, and groupId alters only the arguments: the model stays the
    // goblin's whatever group is passed. The result is null when the build fails, so callers check
    // it before use.
    core::Entity* Build(Create create, testing::MonsterTemplateWorld::LevelChanges changes = {}, int32_t groupId = 1002) {
        platform::engine::SceneObject& model = battle.Instantiate(*goblin);
        return (battle.templates.*create)(*battle.GoblinArgs(model, changes, groupId));
    }

    // Declared before goblin, whose initialiser calls into it; the other way round, goblin would
    // be loaded through an object that is not constructed yet.
    testing::MonsterTemplateWorld battle;
    std::shared_ptr<const platform::engine::SceneTemplate> goblin = battle.FittedModel(kGoblin);
};

TEST_F(MonsterTemplatesTest, TheShippedGoblinIsBuiltAsAnOrdinaryMonster) {
    // A speed of 4 differs from the 2.5 the goblin runs at when the level gives zero, so the run
    // speed check below can tell which source was used.
    core::Entity* monster = Build(&EntityTemplateManager::CreateNormalMob, {.type = std::nullopt, .moveSpeed = 4.0});
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->Group(), "e");
    EXPECT_EQ(monster->Tag(), "");

    ASSERT_TRUE(monster->HasComponent<MonsterNavigatorComponent>());
    EXPECT_TRUE(monster->GetComponent<MonsterNavigatorComponent>()->DisableWhenClearStage());
    EXPECT_EQ(monster->GetComponent<SpawnedMonsterTicketComponent>()->TicketId(), 7);
    EXPECT_EQ(monster->GetComponent<MonsterIdEntityComponent>()->ConfigId(), "1002_1_1");
    ASSERT_TRUE(monster->HasComponent<MonsterIndicatorComponent>());
    EXPECT_EQ(monster->GetComponent<MonsterIndicatorComponent>()->MonsterId(), "1002_1_1");

    const auto& movement = *monster->GetComponent<MovementComponent>();
    // The facing is held in two places, the movement and the mediator component, and both have to
    // start out left.
    EXPECT_EQ(movement.Direction, Direction::Left);
    EXPECT_EQ(monster->GetComponent<CharacterMediatorComponent>()->Direction(), Direction::Left);
    EXPECT_TRUE(movement.isApplyGravity) << "the goblin's basic stats hold it to the ground";
    // The cached flag has to agree with the live one from the start.
    EXPECT_TRUE(movement.cacheIsApplyGravity);
    EXPECT_FLOAT_EQ(movement.runData.runSpeed, 4.0f) << "the level's move speed";

    const auto& skills = *monster->GetComponent<skills::SkillComponent>();
    const skills::EquippedSkills& slots = skills.GetEquippedSkills();
    ASSERT_EQ(slots.GetActiveCount(), 2);
    // Active slots are numbered from 1, so a count of 2 means slots 1 and 2.
    EXPECT_EQ(slots.GetActive(1).SkillId(), "1002_1_1");
    EXPECT_EQ(slots.GetActive(2).SkillId(), "1002_1_2");
    for (const char* skillId : {"1002_1_1", "1002_1_2"}) {
        // The requirement carries a duration of one second, but nothing is counting down yet: the
        // skill is castable and the cooldown collection has no entry for it. A newly built monster
        // therefore need not wait before its first cast.
        const auto requirement = skills.Character().GetSkillCastingRequirement(skillId);
        ASSERT_NE(requirement, nullptr) << skillId;
        EXPECT_FLOAT_EQ(requirement->GetDuration(), 1.0f) << skillId;
        EXPECT_TRUE(requirement->IsCastable()) << skillId << ": the hero lives";
        std::shared_ptr<skills::Cooldown> counted;
        EXPECT_FALSE(skills.GetCooldownsCollection().TryGetCooldown(skillId, counted)) << skillId;
    }
    EXPECT_EQ(monster->GetComponent<CharacterStateMachineComponent>()->GetCurrentStateName(), "Spawn");
    // The list is in order of request: the material named after the model first, the common one
    // second. The pool test below counts these same two requests.
    EXPECT_EQ(battle.materialPaths,
              (std::vector<std::string>{"Materials/Individual/Mat_1002_1", "Materials/InGame/Mat_character"}))
        << "no individual material: the base one is applied";
}

TEST_F(MonsterTemplatesTest, TheAIComponentOfTheLevelsAITagIsAddedOnlyWhenAskedFor) {
    for (const bool asked : {true, false}) {
        // A model of its own for each pass, so the component added in the first pass cannot be
        // found in the second.
        platform::engine::SceneObject& model = battle.Instantiate(*goblin);
        auto args = battle.GoblinArgs(model);
        // The flag is changed on the finished arguments, before the create method reads them.
        args->shouldAddAiComponent = asked;
        core::Entity* monster = battle.templates.CreateNormalMob(*args);
        ASSERT_NE(monster, nullptr) << asked;
        const auto* ai = monster->GetComponent<NewMonsterAIComponent>();
        EXPECT_EQ(ai != nullptr, asked);
        if (ai) {
            EXPECT_EQ(ai->mobType, "MOB_1002_1");
        }
    }
}

TEST_F(MonsterTemplatesTest, ALevelMoveSpeedOfZeroKeepsTheTemplatesRunSpeed) {
    // Zero counts as no speed given, not as standing still: 4 in the first test gives a run speed
    // of 4, while 0 here leaves 2.5.
    core::Entity* monster = Build(&EntityTemplateManager::CreateNormalMob, {.type = std::nullopt, .moveSpeed = 0.0});
    ASSERT_NE(monster, nullptr);
    EXPECT_FLOAT_EQ(monster->GetComponent<MovementComponent>()->runData.runSpeed, 2.5f);
}

TEST_F(MonsterTemplatesTest, EachKindHasItsTagAndParts) {
    // One row per way of building: kind only labels failures, type goes into the level data, and
    // the last three fields are what the built monster must show.
    struct Case {
        const char* kind;
        Create create;
        const char* type;
        const char* tag;
        bool indicator;
        bool colliderEnabled;
    };
    // For mini-bosses the tag follows the type: miniboss_3 gives mb_3, and a type that matches
    // none of them falls back to mb_1. In these rows the static monster alone ends with its
    // collider off, and both it and the boss go without an indicator.
    const std::vector<Case> cases = {
        {"normal", &EntityTemplateManager::CreateNormalMob, "mob", "", true, true},
        {"static", &EntityTemplateManager::CreateMobStatic, "mob_static", "", false, false},
        {"mini-boss", &EntityTemplateManager::CreateMiniBoss, "miniboss", "mb_1", true, true},
        {"mini-boss 2", &EntityTemplateManager::CreateMiniBoss, "miniboss_2", "mb_2", true, true},
        {"mini-boss 3", &EntityTemplateManager::CreateMiniBoss, "miniboss_3", "mb_3", true, true},
        {"mini-boss 4", &EntityTemplateManager::CreateMiniBoss, "miniboss_4", "mb_4", true, true},
        {"mini-boss of no known type", &EntityTemplateManager::CreateMiniBoss, "", "mb_1", true, true},
        {"boss", &EntityTemplateManager::CreateBoss, "boss", "b", false, true},
    };
    for (const Case& c : cases) {
        platform::engine::SceneObject& model = battle.Instantiate(*goblin);
        // The shipped goblin carries its body's box.
        auto* box = model.GetComponent<platform::physics::BoxCollider>();
        ASSERT_NE(box, nullptr);
        const auto& collider = *box;
        core::Entity* monster = (battle.templates.*c.create)(*battle.GoblinArgs(model, {.type = std::string(c.type), .moveSpeed = std::nullopt}));
        ASSERT_NE(monster, nullptr) << c.kind;
        EXPECT_EQ(monster->Tag(), c.tag) << c.kind;
        EXPECT_EQ(monster->Group(), "e") << c.kind;
        EXPECT_EQ(monster->HasComponent<MonsterIndicatorComponent>(), c.indicator) << c.kind;
        EXPECT_TRUE(monster->HasComponent<MonsterNavigatorComponent>()) << c.kind;
        EXPECT_TRUE(monster->HasComponent<MonsterIdEntityComponent>()) << c.kind;
        EXPECT_TRUE(monster->HasComponent<SpawnedMonsterTicketComponent>()) << c.kind;
        EXPECT_TRUE(monster->HasComponent<AIBuffComponent>()) << c.kind << ": its AI's buffs run on it";
        // This part sits on the scene object, not on the entity, and leads from the model back to
        // its monster by entity id.
        const auto* summoned = model.GetComponent<FighterSummonedMonster>();
        ASSERT_NE(summoned, nullptr) << c.kind;
        EXPECT_EQ(summoned->EntityId(), monster->Id()) << c.kind;
        EXPECT_EQ(collider.Enabled(), c.colliderEnabled) << c.kind;
    }
}

TEST_F(MonsterTemplatesTest, OrdinaryMonstersFlashTwoFramesAfterTheirBuildExceptGroup9005) {
    struct Case {
        int32_t groupId;
        int flashes;
    };
    // 9006 stands next to 9005 to show that just the one group is left out, not a range of them.
    // The model is the goblin's in all three cases; only the group number in the arguments
    // differs.
    for (const Case& c : {Case{1002, 1}, Case{9006, 1}, Case{9005, 0}}) {
        core::Entity* monster = Build(&EntityTemplateManager::CreateNormalMob, {}, c.groupId);
        ASSERT_NE(monster, nullptr) << c.groupId;
        const auto& caching = *monster->GetComponent<CachingComponent>();
        // One frame, then two more: the flash must not have come after the first frame and must
        // have come, exactly once, by the end of the third.
        battle.Frames(1);
        EXPECT_EQ(caching.FlashCount(), 0) << c.groupId << ": not after one frame";
        battle.Frames(2);
        EXPECT_EQ(caching.FlashCount(), c.flashes) << c.groupId;
        if (c.flashes > 0) {
            EXPECT_EQ(caching.LastFlash(), FlashType::Spawn) << c.groupId;
        }
    }
    core::Entity* boss = Build(&EntityTemplateManager::CreateBoss);
    // The same three frames in total that the ordinary monsters were given, so a flash would have
    // shown by now.
    battle.Frames(3);
    EXPECT_EQ(boss->GetComponent<CachingComponent>()->FlashCount(), 0) << "bosses do not flash";
}

TEST_F(MonsterTemplatesTest, PooledModelsAreReusedAndKeepTheMaterialOfTheirFirstBattle) {
    MonsterPool pool(battle.map.scene, {goblin});
    // One copy is enough: the first monster takes it, and the second gets it again after its
    // return.
    pool.WarmUp({{goblin, 1}});
    // The blackboard entry is how the code under test finds the pool, so it is set before the
    // first build.
    battle.board.SetEntry<MonsterPool*>(std::string(DungeonBlackBoardName::MONSTER_ASSET_POOL), &pool);

    core::Entity* first = Build(&EntityTemplateManager::CreateNormalMob);
    ASSERT_NE(first, nullptr);
    platform::engine::SceneObject* model = first->GetComponent<CharacterMediatorComponent>()->GetSceneObject();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Name(), "1002_1_Prefab0") << "the warmed copy";
    EXPECT_EQ(battle.materialPaths.size(), 2u);

    first->Delete();
    // The old entity is deleted before its model goes back, so the model is free when the next
    // build asks for one. The pool takes the model's MonsterObjectItem, not the scene object.
    pool.Return(model->GetComponent<MonsterObjectItem>(), true);
    core::Entity* second = Build(&EntityTemplateManager::CreateNormalMob);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetComponent<CharacterMediatorComponent>()->GetSceneObject(), model);
    EXPECT_EQ(battle.materialPaths.size(), 2u) << "a recycled model keeps its material";
    // A recycled model still carries the part from its first battle. Adding another at each build
    // would leave two, and a lookup could then find the one that names the deleted monster.
    ASSERT_EQ(model->GetComponents<FighterSummonedMonster>().size(), 1u) << "one summoned-monster part";
    EXPECT_EQ(model->GetComponent<FighterSummonedMonster>()->EntityId(), second->Id()) << "it serves the new monster";
}

TEST_F(MonsterTemplatesTest, AMonsterWhoseModelIsDestroyedGivesAPooledModelBack) {
    // Held by a unique_ptr so that the test can end the pool's life halfway through, while the
    // model is still in use.
    auto pool = std::make_unique<MonsterPool>(battle.map.scene, std::vector{goblin});
    battle.board.SetEntry<MonsterPool*>(std::string(DungeonBlackBoardName::MONSTER_ASSET_POOL), pool.get());
    core::Entity* pooled = Build(&EntityTemplateManager::CreateNormalMob);
    ASSERT_NE(pooled, nullptr);
    platform::engine::SceneObject* model = pooled->GetComponent<CharacterMediatorComponent>()->GetSceneObject();
    // With a pool on the blackboard, destroying the scene object through the mediator means giving
    // it back: it is switched off and counted as recycled, but not destroyed.
    pooled->GetComponent<CharacterMediatorComponent>()->DestroySceneObject();
    EXPECT_FALSE(model->IsDestroyed());
    EXPECT_FALSE(model->ActiveSelf());
    EXPECT_EQ(model->GetComponent<MonsterObjectItem>()->RecycledCount(), 1);
    // This is a check and a step at once: the pool hands out the same model, which is thereby in
    // use again when the pool goes away.
    EXPECT_EQ(&pool->Obtain(*goblin, false), model);

    // The entry is a bare pointer, so it is cleared before the pool is deleted; the other order
    // would leave it pointing at freed memory when the mediator looks for a pool.
    battle.board.SetEntry<MonsterPool*>(std::string(DungeonBlackBoardName::MONSTER_ASSET_POOL), nullptr);
    pool.reset();
    pooled->GetComponent<CharacterMediatorComponent>()->DestroySceneObject();
    EXPECT_TRUE(model->IsDestroyed()) << "a model whose pool has gone is destroyed";
}

TEST_F(MonsterTemplatesTest, AFailedBuildGivesNoMonsterAndPutsThePooledModelBack) {
    auto recordless = RecordlessModel();
    MonsterPool pool(battle.map.scene, {recordless});
    battle.board.SetEntry<MonsterPool*>(std::string(DungeonBlackBoardName::MONSTER_ASSET_POOL), &pool);
    // Instantiated after the entry is set, so the model is the pool's own copy; the last check
    // relies on finding it there.
    platform::engine::SceneObject& model = battle.Instantiate(*recordless);

    // The capture starts before the build because the create method does not let the error out: a
    // caller sees only null, and the reason goes to the log.
    test_support::LogCapture log;
    EXPECT_EQ(battle.templates.CreateNormalMob(*battle.GoblinArgs(model)), nullptr);
    EXPECT_TRUE(log.HasError("has no ActiveSkillEventFrameConfig")) << log.Text();
    EXPECT_FALSE(model.ActiveSelf()) << "back in the pool";
    EXPECT_FALSE(model.IsDestroyed());
    // Being inactive does not prove that the pool has the model back; being handed out again does.
    EXPECT_EQ(&pool.Obtain(*recordless, false), &model);
}

TEST_F(MonsterTemplatesTest, AFailedBuildDestroysAFreshModelButLeavesTheBossesToTheDungeon) {
    auto recordless = RecordlessModel();
    struct Case {
        const char* kind;
        Create create;
        bool destroyed;
    };
    // No pool is on the blackboard here, so both models are fresh ones. A failed normal build
    // destroys its model, while a failed boss build leaves it standing for its owner to deal with.
    for (const Case& c : {Case{"normal", &EntityTemplateManager::CreateNormalMob, true},
                          Case{"boss", &EntityTemplateManager::CreateBoss, false}}) {
        platform::engine::SceneObject& model = battle.Instantiate(*recordless);
        test_support::LogCapture log;
        EXPECT_EQ((battle.templates.*c.create)(*battle.GoblinArgs(model)), nullptr) << c.kind;
        EXPECT_EQ(model.IsDestroyed(), c.destroyed) << c.kind;
    }
}

// The monsters that fight beyond the first map, each from its shipped model
// and its own table rows, through the template its level row's type picks.
TEST_F(MonsterTemplatesTest, EveryShippedMonsterBeyondTheFirstMapIsBuiltFromItsModel) {
    struct Case {
        int32_t group;
        int32_t sub;
        int32_t level;
        Create create;
    };
    const Create mob = &EntityTemplateManager::CreateNormalMob;
    const Create fixed = &EntityTemplateManager::CreateMobStatic;
    const Create miniBoss = &EntityTemplateManager::CreateMiniBoss;
    const Create boss = &EntityTemplateManager::CreateBoss;
    // Each row is group, sub id, level and create method. Group 9100 appears twice, as sub 2 at
    // level 1 and as sub 1 at level 15, so neither number can be taken as fixed.
    const std::vector<Case> cases = {
        {4002, 1, 1, mob},       {4003, 1, 1, mob},      {4006, 1, 1, mob},       {4101, 1, 1, mob},
        {3001, 1, 1, mob},       {2000003, 1, 1, mob},   {4007, 1, 1, miniBoss},  {4100, 1, 1, miniBoss},
        {10001, 1, 1, miniBoss}, {75004, 1, 1, boss},    {3100, 1, 1, boss},      {75001, 1, 1, boss},
        {75002, 1, 1, miniBoss}, {75003, 1, 1, mob},     {75005, 1, 1, mob},      {75006, 1, 1, fixed},
        {75007, 1, 1, mob},      {75009, 1, 1, boss},    {4200, 1, 1, boss},      {4201, 1, 1, mob},
        {9002, 1, 1, fixed},     {9010, 1, 1, miniBoss}, {75011, 1, 1, boss},     {75012, 1, 1, boss},
        {2000001, 1, 1, boss},   {9100, 2, 1, boss},     {9100, 1, 15, boss},
    };
    for (const Case& c : cases) {
        // For the row 9100, 1, 15 the key is 9100_1, the model path
        // Characters/Group_9100/1/9100_1_Prefab, and the config id checked below 9100_1_15.
        const std::string key = std::to_string(c.group) + "_" + std::to_string(c.sub);
        const auto model = battle.FittedModel("Characters/Group_" + std::to_string(c.group) + "/" +
                                              std::to_string(c.sub) + "/" + key + "_Prefab");
        platform::engine::SceneObject& object = battle.Instantiate(*model);
        // A new capture for each monster, so an error logged for one is not counted against the
        // next and the failure messages show only its own log.
        test_support::LogCapture log;
        core::Entity* monster = (battle.templates.*c.create)(*battle.ShippedMonsterArgs(object, c.group, c.sub, c.level));
        ASSERT_NE(monster, nullptr) << key << ": " << log.Text();
        // A build can return a monster and still have logged an error on the way, so a result that
        // is not null is not enough.
        EXPECT_EQ(log.CountErrors(""), 0) << key << ": " << log.Text();
        EXPECT_EQ(monster->GetComponent<MonsterIdEntityComponent>()->ConfigId(), key + "_" + std::to_string(c.level));

        // A skill the table lists but the model does not record fails at its cast.
        std::set<std::string> recorded;
        // Gathers the ids from all the record components found on the model into a set, where an
        // id recorded more than once counts as one.
        for (const auto& [node, records] : skills::FighterSkillRecordsOf(object)) {
            for (const auto& record : records->SkillConfigs()) recorded.insert(record.skillStatsId);
        }
        const skills::EquippedSkills& slots = monster->GetComponent<skills::SkillComponent>()->GetEquippedSkills();
        EXPECT_GE(slots.GetActiveCount(), 2) << key << ": its own moves and its basic attack";
        // Slots run from 1 up to and including the count; stopping one short would leave the last
        // skill unchecked.
        for (int slot = 1; slot <= slots.GetActiveCount(); ++slot) {
            EXPECT_TRUE(recorded.contains(slots.GetActive(slot).SkillId())) << key << ": " << slots.GetActive(slot).SkillId();
        }
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
