/*
 * Checks the small parts the battle code rests on: repeatable random draws, jump formulas, entity
 * checks, skill notices, the simulation step and the layer keeper. The tests share no fixture;
 * each builds what it needs. Expected draws come from a fresh generator with the matching seed, so
 * they follow the engine's own generator and not stored numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleUtils.h"
#include "battle/DungeonFrameTimeSubcribe.h"
#include "battle/DungeonObserverManager.h"
#include "battle/BattleComponents.h"
#include "battle/ForceEntityLayer.h"
#include "battle/SeededDraws.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {
namespace GAME_FILE_LOCAL {

TEST(SeededDraws, TheNthDrawIsAFreshGeneratorSeededWithSeedPlusN) {
    SeededDraws draws(1234);
    // The seed depends on the number of draws so far and not on their kind. With seed 1234, draw 1
    // is a float range seeded with 1235 and draw 3 an integer range seeded with 1237.
    for (int32_t n = 1; n <= 20; ++n) {
        platform::engine::Random fresh(1234 + n);
        if (n % 3 == 0) {
            EXPECT_EQ(draws.RandomRangeInteger(0, 100), fresh.Range(0, 100)) << n;
        } else if (n % 3 == 1) {
            EXPECT_EQ(draws.RandomRange(-5.0f, 5.0f), fresh.Range(-5.0f, 5.0f)) << n;
        } else {
            // A point has two coordinates but counts as one draw.
            const auto point = draws.InsideUnitCircle();
            const auto expected = fresh.InsideUnitCircle();
            EXPECT_EQ(point.x, expected.x) << n;
            EXPECT_EQ(point.y, expected.y) << n;
        }
        EXPECT_EQ(draws.Count(), n);
    }
}

TEST(SeededDraws, ABattleRepeatsFromItsSeedWhateverIsDrawnElsewhere) {
    const auto battle = [](bool drawElsewhere) {
        SeededDraws draws(77);
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) {
            // Uses up numbers of the engine's shared generator between battle draws; the battle's
            // values must come out the same.
            if (drawElsewhere) platform::engine::EngineRandom().Value();
            values.push_back(draws.RandomRange(0.0f, 1.0f));
        }
        return values;
    };
    EXPECT_EQ(battle(false), battle(true));

    SeededDraws draws(5);
    draws.RandomHit(0.5f);
    // The hit above was draw 1. With the count back at 0, the next draw is seeded with 5 + 1 = 6
    // and not with 7.
    draws.ResetCount();
    draws.InitRandomSeed(5);
    EXPECT_EQ(draws.RandomRange(0.0f, 1.0f), platform::engine::Random(6).Range(0.0f, 1.0f))
        << "a new battle starts again at seed + 1";
}

TEST(SeededDraws, HitRatesAtTheEnds) {
    SeededDraws draws(9);
    // Each try has another seed, so 200 of them cover many values; a rate of 1 must never miss and
    // a rate of 0 never hit.
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(draws.RandomHit(1.0f));
    int hits = 0;
    for (int i = 0; i < 200; ++i) hits += draws.RandomHit(0.0f) ? 1 : 0;
    EXPECT_EQ(hits, 0);
    // Equal bounds give that bound.
    EXPECT_EQ(draws.RandomRangeInteger(4, 4), 4);
}

TEST(BattleUtilsFormulas, JumpsTagsAndPositions) {
    // Rising 3 in 0.5 s needs a gravity of -2 * 3 / 0.25 = -24, and the take-off speed for it is
    // 24 * 0.5 = 12.
    EXPECT_FLOAT_EQ(BattleUtils::GetJumpGravity(3.0f, 0.5f), -24.0f);
    EXPECT_FLOAT_EQ(BattleUtils::GetJumpVelocityVertical(-24.0f, 0.5f), 12.0f);
    EXPECT_FLOAT_EQ(BattleUtils::GetVelocityHorizontal(6.0f, 1.5f), 4.0f);
    // With both times zero the result is a huge but finite distance.
    EXPECT_FLOAT_EQ(BattleUtils::GetJumpTotalDistance(4.0f, 0.0f, 0.0f), 1000000000.0f);
    EXPECT_FLOAT_EQ(BattleUtils::GetJumpTotalDistance(4.0f, 0.5f, 0.25f), 6.0f);
    // Undoes the line above: with the same two times, 4 becomes 6 and 6 becomes 4 again.
    EXPECT_FLOAT_EQ(BattleUtils::CalculateJumpDistanceFromStartUntilFall(6.0f, 0.5f, 0.25f), 4.0f);
    // x is 1 + 2 * 0.5 = 2 and y is 2 + 12 * 0.5 - 12 * 0.25 = 5. The z of start and velocity is
    // dropped, so the result lies at 0.
    const auto at = BattleUtils::GetPositionAtTime({1.0f, 2.0f, 9.0f}, {2.0f, 12.0f, 5.0f}, -24.0f, 0.5f);
    EXPECT_FLOAT_EQ(at.x, 2.0f);
    EXPECT_FLOAT_EQ(at.y, 5.0f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    // A height of exactly 2 still counts as on the ground.
    EXPECT_FALSE(BattleUtils::IsOnAir(2.0f));
    EXPECT_TRUE(BattleUtils::IsOnAir(2.01f));
    // Squared and flat: 9 + 16 = 25, with the z difference of 14 left out.
    EXPECT_FLOAT_EQ(BattleUtils::SquareDistance({0.0f, 0.0f, 7.0f}, {3.0f, 4.0f, -7.0f}), 25.0f);

    const struct {
        // The plain and the empty type both fall back to mb_1.
        const char* type;
        std::string_view tag;
    } minibosses[] = {{"miniboss_2", "mb_2"}, {"miniboss_3", "mb_3"}, {"miniboss_4", "mb_4"}, {"miniboss", "mb_1"}, {"", "mb_1"}};
    for (const auto& c : minibosses) EXPECT_EQ(BattleUtils::MinibossTag(c.type), c.tag) << c.type;
}

TEST(BattleUtilsEntities, AValidEntityIsThereAndNotBeingDeleted) {
    core::EntityWorld world;
    core::Entity& entity = world.CreateEntity();
    EXPECT_FALSE(BattleUtils::IsValidEntity(nullptr));
    EXPECT_TRUE(BattleUtils::IsValidEntity(&entity));
    entity.SetDeletingState(true);
    EXPECT_FALSE(BattleUtils::IsValidEntity(&entity));
}

struct NoticeTrace {
    std::vector<std::string> calls;
    void Short(int32_t id, const std::string& skill) { calls.push_back("short " + std::to_string(id) + " " + skill); }
};

TEST(DungeonObserverManager, NoticesReachSubscribersInOrderFromASnapshot) {
    DungeonObserverManager observer;
    observer.NotifyCastSkill(1, "none");
    observer.NotifySkillChannelingFinish(1, "none");

    NoticeTrace trace;
    using Short = DungeonObserverManager::CastSkillListeners::Listener;
    // The same listener is added twice on purpose; it is then called twice per notice.
    observer.ListenOnCastSkill(Short(&trace, &NoticeTrace::Short));
    observer.ListenOnCastSkill(Short(&trace, &NoticeTrace::Short));
    core::ListenerHandle late;
    observer.onCastSkillEvent.Add([&](int32_t, const std::string&) {
        trace.calls.push_back("lambda");
        // Added while a notice is going out, so it must not be called in that round.
        late = observer.onCastSkillEvent.Add([&](int32_t, const std::string&) { trace.calls.push_back("late"); });
    });
    observer.NotifyCastSkill(7, "1001_1");
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"short 7 1001_1", "short 7 1001_1", "lambda"}));

    trace.calls.clear();
    // A newly made listener with the same object and method is enough to find the old one, and
    // only one of the two equal entries is removed.
    observer.UnListenOnCastSkill(Short(&trace, &NoticeTrace::Short));
    // Taken out before the next notice. The lambda then adds another one, which again misses the
    // running round.
    observer.onCastSkillEvent.Remove(late);
    observer.NotifyCastSkill(8, "x");
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"short 8 x", "lambda"}));
    EXPECT_EQ(&observer.OnCastSkill(), &observer.onCastSkillEvent);
}

TEST(DungeonFrameTimeSubcribe, DrivesTheSubscribedWorldBySimulationSteps) {
    core::EntityWorld world;
    DungeonFrameTimeSubcribe driver;
    // Without a world the step goes nowhere and is not kept for a later subscriber.
    driver.OnSimTime(20);
    EXPECT_EQ(world.SimDelta(), 0.0f) << "no world subscribed";
    driver.SubcribeUpdate(world);
    driver.OnSimTime(20);
    // The step is given in milliseconds and reaches the world in seconds, 20 as 0.02.
    EXPECT_FLOAT_EQ(world.SimDelta(), 0.02f);
    driver.SetEnableSimTime(false);
    // 40 instead of 20, because a step that got through would show as 0.04.
    driver.OnSimTime(40);
    EXPECT_FLOAT_EQ(world.SimDelta(), 0.02f);
    driver.SetEnableSimTime(true);
    driver.UnSubcribeUpdate();
    driver.OnSimTime(40);
    EXPECT_FLOAT_EQ(world.SimDelta(), 0.02f);
}

TEST(ForceEntityLayer, PutsItsObjectBackOnItsLayerAtTheNextFrame) {
    platform::engine::Layers::Define(12, "NormalEntity");
    platform::engine::ComponentRegistry registry;
    RegisterBattleComponents(registry);
    platform::engine::Scene scene(registry);
    platform::engine::SceneObject& fighter = scene.CreateObject("Fighter");
    platform::engine::SceneObject& weapon = scene.CreateObject("Weapon", &fighter);
    // The layer is named, not numbered, so the name has to be defined first; here it stands for
    // layer 12.
    fighter.AddComponent<ForceEntityLayer>().layerName = "NormalEntity";
    weapon.SetLayer(3);
    // Moves the fighter off its layer, and the next update has to bring it back from 4 to 12.
    fighter.SetLayer(4);
    scene.Update(0.02f);
    EXPECT_EQ(fighter.Layer(), 12);
    EXPECT_EQ(weapon.Layer(), 3) << "children keep theirs";
    EXPECT_NE(registry.Find("ForceEntityLayer"), nullptr);
}

}  // namespace
}  // namespace battle
