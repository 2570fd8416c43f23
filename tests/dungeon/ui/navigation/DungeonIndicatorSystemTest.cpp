/*
 * Checks how kill goals of the current stage turn into marks on monsters. A fake mode supplies the
 * dungeon row and its stages, the indicator system picks the current stage by its order in that
 * row, and each battle step then marks living monsters whose id a goal names. The tests read the
 * result both from the monster's indicator component and from the effect views active in the
 * scene. They need the order goals, Install, monsters, step, since the marks appear only once the
 * battle has stepped.
 */
#include "dungeon/ui/navigation/DungeonIndicatorSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/camera/MonsterIndicatorComponent.h"
#include "battle/camera/MonsterIndicatorView.h"
#include "battle/damage/HealthComponent.h"
#include "battle/fighter/FighterWorld.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/Stage.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/model/Dungeon.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/DungeonDoubles.h"
#include "support/dungeon/UnusedBattleMode.h"

namespace GAME_FILE_LOCAL {

using battle::MonsterIndicatorComponent;
using dungeon::DungeonIndicatorSystem;

// The shipped goblin's configuration id, and another monster's.
constexpr const char* kGoblin = "1002_1_1";
// No such monster is built here; the id is put on a goblin's indicator component.
constexpr const char* kOther = "1003_1_1";

// A mode whose dungeon 1 has one stage row per goal list the test gives
// (stage ids 101, 102, ...), or no row at all.
class StageRowsMode final : public dungeon_test::UnusedBattleMode {
public:
    // Must run before Install, because starting the dungeon makes the system look up its first
    // stage.
    void SetStages(const std::vector<std::vector<std::string>>& goalsPerStage) {
        row = std::make_unique<config::Dungeon>();
        row->id = 1;
        for (std::size_t i = 0; i < goalsPerStage.size(); ++i) {
            const int32_t id = 101 + static_cast<int32_t>(i);
            config::Stage& stage = stages[id];
            stage.id = id;
            stage.goals = goalsPerStage[i];
            // Turns the goal strings into the form that is read later; it needs goals to be filled
            // first.
            stage.ProcessGoals();
            row->stageIds.push_back(id);
        }
    }

    int32_t CurrentlyEnterDungeonId() override { return 1; }
    bool FindDungeonInfo(int32_t id, const config::IDungeonInfo*& di) override {
        // Without SetStages there is no row at all: the lookup fails and di is left untouched.
        if (!row || id != row->id) return false;
        di = row.get();
        return true;
    }
    // Throws for an id that is not in the map, so a stage has to be found through the row's
    // stageIds first.
    const config::Stage& GetStageInfo(int32_t stageId) override { return stages.at(stageId); }

    std::unique_ptr<config::Dungeon> row;
    std::map<int32_t, config::Stage> stages;
};

class DungeonIndicatorSystemTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so mode and dungeon go before battle. Clearing the
    // world here ends its entities while both still exist.
    ~DungeonIndicatorSystemTest() override { battle.world.Clear(); }

    // The indicators in layer 21 over a one-stage dungeon that has started.
    DungeonIndicatorSystem& Install() {
        dungeon = std::make_shared<dungeon::Dungeon>();
        dungeon->AddStage(std::make_unique<dungeon_test::ScriptedStage>(0));
        dungeon->StartUp();
        // The system goes in between StartUp and Start, so it is in place when the first stage
        // starts; otherwise it would have no current stage.
        indicators = &battle.world.SystemManager().SetSystem(
            std::make_unique<DungeonIndicatorSystem>(mode, dungeon, true, *battle.fighters), core::GameLoopType::Update,
            DungeonIndicatorSystem::kLayer);
        dungeon->Start();
        return *indicators;
    }

    core::Entity& Monster(const std::string& configId, float x) {
        core::Entity& monster = battle.CreateGoblin(x);
        // Matching goes by the id in the indicator component, so a goblin with another id there is
        // enough to stand for another monster.
        if (configId != kGoblin) monster.AddComponent(MonsterIndicatorComponent(configId));
        return monster;
    }

    static MonsterIndicatorComponent& Indicator(core::Entity& monster) {
        return *monster.GetComponent<MonsterIndicatorComponent>();
    }

    // The kill-target effects on screen.
    int ShownMarks() const {
        int shown = 0;
        for (int i = 0; i < battle.scene.RootCount(); ++i) shown += ShownMarksBelow(*battle.scene.GetRoot(i));
        return shown;
    }
    static int ShownMarksBelow(const platform::engine::SceneObject& object) {
        // An inactive parent hides everything below it, so the walk stops here and does not count
        // a view that is active itself but not on screen.
        if (!object.ActiveSelf()) return 0;
        int shown = object.HasComponent<battle::MonsterIndicatorView>() ? 1 : 0;
        for (int i = 0; i < object.ChildCount(); ++i) shown += ShownMarksBelow(*object.GetChild(i));
        return shown;
    }

    battle::testing::BattleSystemsWorld battle{5};
    StageRowsMode mode;
    std::shared_ptr<dungeon::Dungeon> dungeon;
    DungeonIndicatorSystem* indicators = nullptr;
};

struct TargetCase {
    std::string name;
    std::vector<std::string> goals;
    bool goblinsMarked;
    bool otherMarked;
};

class DungeonIndicatorTargetTest : public DungeonIndicatorSystemTest,
                                   public ::testing::WithParamInterface<TargetCase> {};

// Both goblins stand for "every", the third monster for "no other"; a single step is enough for
// the marks.
TEST_P(DungeonIndicatorTargetTest, TheStageGoalMarksEveryLivingMonsterOfItsIdAndNoOther) {
    const TargetCase& c = GetParam();
    mode.SetStages({c.goals});
    Install();
    core::Entity& first = Monster(kGoblin, 2.0f);
    core::Entity& second = Monster(kGoblin, 4.0f);
    core::Entity& other = Monster(kOther, 6.0f);
    battle.Step();

    ASSERT_NE(indicators->CurrentStage(), nullptr);
    EXPECT_EQ(indicators->CurrentStage()->id, 101);
    for (core::Entity* goblin : {&first, &second}) {
        EXPECT_EQ(Indicator(*goblin).IsActivated(), c.goblinsMarked);
        EXPECT_EQ(Indicator(*goblin).IsPlaying(), c.goblinsMarked);
    }
    EXPECT_EQ(Indicator(other).IsPlaying(), c.otherMarked);
}

INSTANTIATE_TEST_SUITE_P(
    Goals, DungeonIndicatorTargetTest,
    ::testing::Values(
        TargetCase{"ItsId", {"KillEnemyOfSpecificId.1002_1_1.2"}, true, false},
        TargetCase{"TheOtherId", {"KillEnemyOfSpecificId.1003_1_1.1"}, false, true},
        TargetCase{"AmongOtherGoals", {"KillAllEnemy.3", "KillEnemyOfSpecificId.1002_1_1.1"}, true, false},
        TargetCase{"NoSuchGoal", {"KillAllEnemy.3"}, false, false},
        TargetCase{"OnlyThatGoalNamesIds", {"KillSpecificTypeOfEnemy.1002_1_1.1"}, false, false},
        TargetCase{"AGoalWithoutCookies", {"KillEnemyOfSpecificId"}, false, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(DungeonIndicatorSystemTest, KillingAMarkedMonsterEndsItsEffectForGood) {
    mode.SetStages({{"KillEnemyOfSpecificId.1002_1_1.2"}});
    Install();
    core::Entity& killed = Monster(kGoblin, 2.0f);
    core::Entity& living = Monster(kGoblin, 4.0f);
    battle.Step();
    ASSERT_TRUE(Indicator(killed).IsPlaying());

    // Health alone ends the mark: the entity stays in the world, so its component can still be
    // read below.
    killed.GetComponent<battle::HealthComponent>()->SetCurHealth(0.0f);
    battle.Step();
    EXPECT_FALSE(Indicator(killed).IsPlaying());
    // Activation outlasts the effect. Activated but not playing is a spent mark, while a monster
    // that was not marked has both false.
    EXPECT_TRUE(Indicator(killed).IsActivated());
    EXPECT_TRUE(Indicator(living).IsPlaying());

    // Even back on its feet it is not marked again.
    killed.GetComponent<battle::HealthComponent>()->SetCurHealth(10.0f);
    battle.Step();
    EXPECT_FALSE(Indicator(killed).IsPlaying());
}

TEST_F(DungeonIndicatorSystemTest, TheMarkStaysOnScreenWhileItsMonsterLives) {
    mode.SetStages({{"KillEnemyOfSpecificId.1002_1_1.1"}});
    Install();
    core::Entity& marked = Monster(kGoblin, 2.0f);
    battle.Step();
    EXPECT_EQ(ShownMarks(), 1);
    // 250 steps, 50 to the second, so an effect that plays once and then ends would be gone by the
    // check.
    for (int step = 0; step < 5 * 50; ++step) battle.Step();
    EXPECT_EQ(ShownMarks(), 1) << "still marked five seconds on";

    // From here the scene is counted rather than the component, which shows that the view itself
    // goes and not just the playing flag.
    marked.GetComponent<battle::HealthComponent>()->SetCurHealth(0.0f);
    battle.Step();
    EXPECT_EQ(ShownMarks(), 0);

    // A marked monster taken from the battle alive takes its mark with it.
    core::Entity& removed = Monster(kGoblin, 4.0f);
    battle.Step();
    // The dead goblin's mark was already gone, so this one belongs to the new goblin.
    EXPECT_EQ(ShownMarks(), 1);
    // Health is left alone here, so the mark has to end because the entity goes and not because of
    // the death check.
    removed.Delete();
    battle.Step();
    EXPECT_EQ(ShownMarks(), 0);
}

TEST_F(DungeonIndicatorSystemTest, AMarkIsKeptThroughLaterStagesThatDoNotAskForIt) {
    mode.SetStages({{"KillEnemyOfSpecificId.1002_1_1.2"}, {"KillAllEnemy.1"}});
    Install();
    core::Entity& marked = Monster(kGoblin, 2.0f);
    battle.Step();
    ASSERT_TRUE(Indicator(marked).IsPlaying());

    // The dungeon was given one scripted stage, so the second start is announced by hand. The
    // order counts from 1: order 2 is the row's second id, 102.
    indicators->OnStageCycle(2, dungeon::StageCycle::Start);
    core::Entity& later = Monster(kGoblin, 4.0f);
    battle.Step();
    EXPECT_EQ(indicators->StageOrder(), 2);
    EXPECT_EQ(indicators->CurrentStage()->id, 102);
    EXPECT_TRUE(Indicator(marked).IsPlaying());
    // This goblin came in under stage 102, whose goal names no id; only the mark set under stage
    // 101 remains.
    EXPECT_FALSE(Indicator(later).IsActivated());
}

TEST_F(DungeonIndicatorSystemTest, WithoutTheDungeonsRowNoStageIsCurrentAndNothingIsMarked) {
    // SetStages is left out on purpose, so FindDungeonInfo returns false when the stage is looked
    // up.
    Install();
    core::Entity& goblin = Monster(kGoblin, 2.0f);
    battle.Step();
    EXPECT_EQ(indicators->CurrentStage(), nullptr);
    EXPECT_FALSE(Indicator(goblin).IsActivated());
}

TEST_F(DungeonIndicatorSystemTest, AStageTheRowDoesNotListIsLoggedAndMarksNothing) {
    test_support::LogCapture log;
    mode.SetStages({{"KillEnemyOfSpecificId.1002_1_1.2"}});
    Install();
    // The row lists only stage 101, which Install made current. The goblin comes after this call,
    // so if the system kept 101 for the unknown order 3, the goblin would be marked and the test
    // would fail.
    indicators->OnStageCycle(3, dungeon::StageCycle::Start);
    core::Entity& goblin = Monster(kGoblin, 2.0f);
    battle.Step();
    EXPECT_EQ(indicators->CurrentStage(), nullptr);
    EXPECT_EQ(log.CountErrors("The dungeon 1 has no stage 3"), 1);
    EXPECT_FALSE(Indicator(goblin).IsActivated());
}

}  // namespace GAME_FILE_LOCAL
