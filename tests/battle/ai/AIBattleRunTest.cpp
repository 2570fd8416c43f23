#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/DungeonObserverManager.h"
#include "battle/SeededDraws.h"
#include "battle/ai/FighterControls.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/AIClassFamilies.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/NewMonsterAISystem.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/buffs/AIBuffComponent.h"
#include "battle/ai/tools/AIAssetLoading.h"
#include "battle/ai/tools/AITools.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/UniversalInputSystem.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/Entity.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "support/battle/ai/AIFighterWorld.h"
#include "support/battle/control/ScriptedHeroWorld.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::AIFighterWorld;

// One step of the run: where the AI-driven fighter stood, its state and
// the action its AI ran.
struct RunStep {
    float x = 0.0f;
    std::string state;
    int32_t action = 0;
    int32_t draws = 0;
    bool operator==(const RunStep&) const = default;
};

// A fighter on the real controls (universal input, character input, state
// machine, movement) driven by its AI at layer 2: it walks towards the
// player's fighter and, within 2 units, presses its first skill button.
class AIBattleRun {
public:
    // The hand-built walk and cast.
    explicit AIBattleRun(int32_t seed) : AIBattleRun(seed, HandBuiltRecords(), "test") {}
    // The records of an AI tab of the asset.
    AIBattleRun(int32_t seed, std::vector<ActionConfig> records, std::string mobType,
                NewAIDelayEnableConfig delay = NewAIDelayEnableConfig("test"),
                NewAIAdvanceConfig advance = NewAIAdvanceConfig("test"))
        : draws(seed),
          context(fighter.World(), draws, fighter.Input(), fighter.Map().skills, AIClassFamilies::Shipped(), tools) {
        AIBattleServices services;
        services.observer = &observer;
        context.SetServices(services);
        fighter.FinishSpawnAnimation();
        fighter.World().SystemManager().SetSystem(std::make_unique<NewMonsterAISystem>(), core::GameLoopType::Update, 2)
            .enableUpdate = true;
        target = &fighter.Map().AddFighter({9.0f, 0.0f, 0.0f});
        target->SetGroup("a");
        target->SetTag("m");
        config::EntityAbilities abilities;
        abilities.HP = 100;
        target->AddComponent(HealthComponent(rows, abilities, nullptr));

        core::Entity& mob = fighter.Hero();
        mob.SetGroup("e");
        mob.AddComponent(AIBuffComponent());
        mob.AddComponent(NewMonsterAIComponent(context, mob, std::make_shared<const std::vector<ActionConfig>>(std::move(records)),
                                               std::make_shared<const NewAIDelayEnableConfig>(std::move(delay)),
                                               std::make_shared<const NewAIAdvanceConfig>(std::move(advance)), mobType,
                                               {}))
            .Start();
    }

    static std::vector<ActionConfig> HandBuiltRecords() {
        ActionConfig walk = AIFighterWorld::Record(ActionName::FORWARD, 1);
        walk.score = 1.0f;
        // The stop distance, drawn once, is between 1 and 1.8.
        walk.range = {1.0f, 1.8f};
        walk.originalDuration = {0.0f, 0.0f};
        ActionConfig cast = AIFighterWorld::Record(ActionName::CASTSKILL_1, 2);
        cast.score = 2.0f;
        cast.hasTargetInRangeX = 2.0f;
        cast.cooldownAllSkill = 10.0f;
        return {walk, cast};
    }

    std::vector<RunStep> Run(int steps) {
        std::vector<RunStep> trace;
        const auto& ai = *fighter.Hero().GetComponent<NewMonsterAIComponent>();
        for (int i = 0; i < steps; ++i) {
            fighter.Step();
            trace.push_back({fighter.X(), std::string(fighter.State()),
                             ai.currentAction != nullptr ? ai.currentAction->id : 0, draws.Count()});
        }
        return trace;
    }

    // The run's casts the AI hears; made before the fighters, whose AI
    // subscriptions it must outlive.
    DungeonObserverManager observer;
    testing::ScriptedHeroWorld fighter;
    SeededDraws draws;
    AIEditorTools tools = testing::ShippedClassNameTools();
    AIBattleContext context;
    skills::testing::BeatableFighterRows rows;
    core::Entity* target = nullptr;
};

TEST(AIBattleRunTest, AMobWalksToItsTargetAndCasts) {
    AIBattleRun run(11);
    const float start = run.fighter.X();
    const std::vector<RunStep> trace = run.Run(150);
    const auto cast = std::find_if(trace.begin(), trace.end(), [](const RunStep& s) { return s.state == "Skill"; });
    ASSERT_NE(cast, trace.end()) << "the skill was never cast";
    EXPECT_EQ(cast->action, 2);
    EXPECT_GT(cast->x, start + 4.0f) << "it walked towards the target first";
    EXPECT_LE(std::fabs(9.0f - cast->x), 2.0f) << "and cast within 2 units";
    const auto walking = std::find_if(trace.begin(), trace.end(), [](const RunStep& s) { return s.state == "Run"; });
    ASSERT_NE(walking, trace.end());
    EXPECT_LT(walking, cast);
}

// The goblin grunt's shipped tab: it walks up to the player's fighter and
// strikes with its first skill, the same way for one seed.
TEST(AIBattleRunTest, TheGoblinGruntOnItsShippedTabWalksToItsTargetAndCasts) {
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets(GAME_SOURCE_DIR "/data", queue);
    auto loaded = LoadAIEditorTools(assets);
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    AITools tools(std::move(loaded).Value());
    std::vector<std::vector<RunStep>> traces;
    for (int run = 0; run < 2; ++run) {
        AIBattleRun goblin(5, *tools.GetActionConfigs("MOB_1002_1"), "MOB_1002_1",
                           *tools.GetDelayEnableConfig("MOB_1002_1"), *tools.GetAdvanceConfig("MOB_1002_1"));
        const float start = goblin.fighter.X();
        traces.push_back(goblin.Run(400));
        const auto& trace = traces.back();
        const auto cast = std::find_if(trace.begin(), trace.end(), [](const RunStep& s) { return s.state == "Skill"; });
        ASSERT_NE(cast, trace.end()) << "the skill was never cast";
        EXPECT_EQ(cast->action, 2);
        EXPECT_GT(cast->x, start + 4.0f) << "it walked towards the target first";
        EXPECT_LE(std::fabs(9.0f - cast->x), 2.0f) << "and cast within reach";
    }
    EXPECT_EQ(traces[0], traces[1]);
}

// A boss tab with rage, stun, evade and danger areas: the boss walks up to
// the player's fighter; when that fighter casts a skill whose reach covers
// the boss, the boss dashes away from it, the same way for one seed.
TEST(AIBattleRunTest, ABossOnItsShippedTabDodgesAHeroSkillInItsBox) {
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets(GAME_SOURCE_DIR "/data", queue);
    auto loaded = LoadAIEditorTools(assets);
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    AITools tools(std::move(loaded).Value());
    const std::string tab = "MINIBOSS_4004_1";
    constexpr int32_t kEvadeId = 92;
    std::vector<std::vector<RunStep>> traces;
    for (int run = 0; run < 2; ++run) {
        AIBattleRun boss(5, *tools.GetActionConfigs(tab), tab, *tools.GetDelayEnableConfig(tab),
                         *tools.GetAdvanceConfig(tab));
        const auto& ai = *boss.fighter.Hero().GetComponent<NewMonsterAIComponent>();
        ASSERT_NE(ai.GetAction(kEvadeId), nullptr);
        traces.push_back(boss.Run(200));
        const float before = boss.fighter.X();
        ASSERT_GT(before, 1.0f) << "it walked up to its target";
        // The box of "2_1_1003" from the caster at 9 facing left spans 1 to 9.
        TurnFighter(*boss.target, -1);
        boss.observer.NotifyCastSkill(boss.target->Id(), "2_1_1003");
        const std::vector<RunStep> after = boss.Run(40);
        traces.back().insert(traces.back().end(), after.begin(), after.end());
        const auto dodge = std::find_if(after.begin(), after.end(), [](const RunStep& s) { return s.action == kEvadeId; });
        ASSERT_NE(dodge, after.end()) << "the boss never dodged";
        EXPECT_LT(after.back().x, before - 1.0f) << "it dashed away from the caster";
    }
    EXPECT_EQ(traces[0], traces[1]);
}

// The AI input takes the player's path: the stick pressed in the step of
// the walk's first tick turns into the state machine's run one step later
// and into movement one step after that.
TEST(AIBattleRunTest, AIInputTakesThePlayersPath) {
    AIBattleRun run(11);
    const std::vector<RunStep> trace = run.Run(6);
    // Step 1 chooses the walk, step 2 presses the stick (executed at layer
    // 11), step 3 the machine runs, step 4 the fighter moves.
    EXPECT_EQ(trace[0].action, 1);
    EXPECT_NE(trace[1].state, "Run");
    EXPECT_EQ(trace[2].state, "Run");
    EXPECT_EQ(trace[2].x, trace[0].x);
    EXPECT_GT(trace[3].x, trace[2].x);
}

// One seed gives the same run, step for step and draw for draw.
TEST(AIBattleRunTest, OneSeedReplaysTheSameRun) {
    AIBattleRun first(23);
    AIBattleRun second(23);
    const std::vector<RunStep> a = first.Run(150);
    const std::vector<RunStep> b = second.Run(150);
    EXPECT_EQ(a, b);
    EXPECT_GT(a.back().draws, 2);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
