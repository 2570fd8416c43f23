/*
 * Plays the hero trial in process and checks its arena, its hero, its analytics event and how a
 * killed training monster is replaced. The hero, the static data and a recording analytics sink
 * are wired up before Start; the test then runs frames until the set-up has finished and reads the
 * results off the board. TrainingMonstersX reports where the living monsters stand, once before
 * the first kill and again after each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/BattleUtils.h"
#include "platform/cloud/AnalyticsSink.h"
#include "services/analytics/Metric.h"
#include "services/analytics/Sender.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/camera/CameraComponent.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/HeroRunData.h"
#include "config/dungeon/IDungeonInfo.h"
#include "config/registry/ConfigManager.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/modes/trial/TrialModeLogics.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/assembly/SkillComponent.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/TrialDoubles.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using Keys = battle::DungeonBlackBoardName;

std::vector<float> TrainingMonstersX(dungeon::DungeonService& board) {
    auto& world = *board.GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD);
    std::vector<float> xs;
    const auto& enemies = world.GroupManager().GetEntities(battle::BattleUtils::ENEMY_GROUP);
    for (int i = 0; i < enemies.Count(); ++i) {
        const auto* health = enemies[i]->GetComponent<battle::HealthComponent>();
        const auto* mediator = enemies[i]->GetComponent<battle::CharacterMediatorComponent>();
        // A killed monster may still be in the enemy group, so one with a death reason is left
        // out; otherwise the size checks would count the dead. Entities lacking either component
        // are skipped because both are read here.
        if (!health || !mediator || health->deathReason != battle::DeathReason::Undifined) continue;
        xs.push_back(mediator->Position().x);
        const auto* skills = enemies[i]->GetComponent<skills::SkillComponent>();
        // A non-fatal check, since fatal assertions cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(skills && !skills->enableUpdate) << "a training monster's skills never update";
    }
    return xs;
}

// The hero-creation screen's try of hero 1_1, in process: the arena set-up,
// then two training monsters killed in turn.
TEST(TrialBattleTest, TheCharacterTrialFightsTrainingMonstersInTheBoundedArenaWithAttack100) {
    test_support::LogCapture log;
    app_test::NodeOneBattle game;
    // The account's hero 1_1 is the one tried.
    const std::shared_ptr<userdata::MainCharacterData> tried(std::shared_ptr<void>(), &game.Hero());
    dungeon::GameStaticData& playState = *game.Application().Get<dungeon::GameStaticData>();
    // The tried hero's analytics, as the engine service receives them.
    const auto events = std::make_shared<platform::cloud::RecordingSink>();
    // Added before Start so that an event sent during the set-up reaches the sink.
    game.Application().Get<services::Metric>()->GetSender().AddTarget(
        std::make_unique<services::EngineAnalyticsTarget>(events));
    // The trial gets the addresses of this object and of the static data, so both must stay alive
    // while it runs.
    dungeon_test::NoEquipmentVisuals equipment;
    game.Start(std::make_shared<dungeon::CharacterTestModeLogic>(
        tried, dungeon::TrialModeLogic::Services{&playState, &equipment}));
    // The cap of 400 frames, 8 seconds at 50 a second, turns a set-up that hangs into a failure
    // with the log attached.
    for (int i = 0; i < 400 && !game.Finished(); ++i) game.Frame();
    ASSERT_TRUE(game.Finished()) << log.Text();
    // Gives the trial the same 20 frames, 0.4 seconds, that follow each kill below before anything
    // is read.
    for (int i = 0; i < 20; ++i) game.Frame();
    dungeon::DungeonService& board = *game.Board();

    // The trial puts its own run data on the board for the hero's templates.
    auto* runData = board.GetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME);
    ASSERT_NE(runData, nullptr);
    // Compares addresses: the trial must use the account's own hero object, not a copy of it.
    EXPECT_EQ(runData->MainCharacterData().get(), &game.Hero());
    auto* hero = board.GetEntry<core::Entity*>(Keys::MAIN_CHARACTER);
    ASSERT_NE(hero, nullptr);
    const auto* attack = hero->GetComponent<battle::AttackComponent>();
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->originalAttackDamage, 100.0f);
    // The current damage equal to the original shows that nothing in the set-up has raised or
    // lowered it.
    EXPECT_EQ(attack->CurAttackDamage(), 100.0f);

    auto* cameraEntity = board.GetEntry<core::Entity*>(Keys::ENTITY_CAMERA);
    ASSERT_NE(cameraEntity, nullptr);
    const battle::CameraBoundariesData bounds = cameraEntity->GetComponent<battle::CameraComponent>()->GetBoundaries();
    // Both spawn points used below, 2 and 14, lie between these bounds.
    EXPECT_EQ(bounds.left.position, -3.0f);
    EXPECT_EQ(bounds.right.position, 20.0f);

    // Looked up by name, because the sink records every event sent to it and others may come
    // first.
    const auto testHero = std::find_if(events->Events().begin(), events->Events().end(),
                                       [](const auto& event) { return event.name == "ShopAndIap.TestHero"; });
    ASSERT_NE(testHero, events->Events().end()) << "the tried hero's analytics";
    // Reads the last parameter, so the check also fixes its place in the event. The std::get
    // throws if the value is not held as a string.
    EXPECT_EQ(testHero->params.back().name, "goodName");
    EXPECT_EQ(std::get<std::string>(testHero->params.back().value), "Daz");

    std::vector<float> standing = TrainingMonstersX(board);
    // One monster stands at a time. The first is expected at 14, anywhere from 13.5 to 14.5.
    ASSERT_EQ(standing.size(), 1u) << log.Text();
    EXPECT_NEAR(standing[0], 14.0f, 0.5f);

    // Each kill brings the next one at the other spawn point.
    auto& world = *board.GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD);
    auto& damage = *world.SystemManager().GetSystem<battle::DamageCalculationSystem>();
    // The spawn points alternate: killing the monster at 14 brings one at 2, and killing that one
    // brings the next at 14 again.
    for (const float next : {2.0f, 14.0f}) {
        const auto& enemies = world.GroupManager().GetEntities(battle::BattleUtils::ENEMY_GROUP);
        ASSERT_GT(enemies.Count(), 0);
        // Takes the last entity of the group as the newest, since earlier, dead monsters may still
        // stand before it. The death is reported directly, without wearing the health down by
        // hits.
        damage.OnEntityDeathNotBecauseOfZeroHealth(*enemies[enemies.Count() - 1]);
        for (int i = 0; i < 20; ++i) game.Frame();
        standing = TrainingMonstersX(board);
        ASSERT_EQ(standing.size(), 1u) << log.Text();
        EXPECT_NEAR(standing[0], next, 0.5f);
    }
    EXPECT_EQ(game.Application().Get<dungeon::GameStaticData>()->GetCurrentAdventureDungeonEnter(), 1);
}

}  // namespace GAME_FILE_LOCAL
