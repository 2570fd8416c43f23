/*
 * Follows a gate through closed, opening, opened and closing, together with the effects it spawns
 * and the scene object it hides or shows. Open and Close only start a change, and the next Update
 * finishes it. When the gate object disappears depends on the opening effect: a timer found below
 * it delays the hiding by scene time, and without one the object hides in the same update.
 */
#include "dungeon/model/DefaultGate.h"

#include <gtest/gtest.h>

#include "core/routines/Timer.h"
#include "dungeon/model/ModelComponents.h"
#include "support/dungeon/DungeonDoubles.h"

namespace GAME_FILE_LOCAL {

using dungeon::DefaultGate;
using skills::EffectPathIndex;

// A gate with its object and idling effect, whose opening effect carries a
// timer of the given duration below a child (negative: no timer; absent:
// nothing is spawned).
struct GateRig {
    // The gate object and effect makers must be in place before the gate is built, because its
    // constructor looks up the object and spawns the idling effect.
    explicit GateRig(std::optional<float> openTimer) {
        gateObject = &environment.AddGateObject(3, 12.0f);
        environment.effectMakers[EffectPathIndex::GateIdling] = [](auto& scene) {
            return &scene.CreateObject("idle");
        };
        if (openTimer) {
            // Copied into the lambda by value, since the maker runs long after this constructor
            // and its parameter are gone.
            const float duration = *openTimer;
            environment.effectMakers[EffectPathIndex::GateOpen] = [duration](auto& scene) {
                auto& effect = scene.CreateObject("open");
                // The timer sits on a child, not on the effect's root, so the gate has to search
                // the children to find it.
                if (duration >= 0.0f) scene.CreateObject("sparks", &effect).template AddComponent<core::Timer>(duration);
                return &effect;
            };
        }
        gate = std::make_unique<DefaultGate>(3, environment);
    }

    // Declared before the gate and so destroyed after it, as the gate works with this environment
    // for as long as it lives.
    dungeon_test::SceneEnvironment environment;
    platform::engine::SceneObject* gateObject;
    std::unique_ptr<DefaultGate> gate;
};

TEST(DefaultGateTest, ShowsItsIdlingEffectAtTheGateWhenMade) {
    GateRig rig(std::nullopt);
    ASSERT_NE(rig.gate->IdleEffect(), nullptr);
    EXPECT_FLOAT_EQ(rig.gate->IdleEffect()->GetTransform().Position().x, 12.0f);
    EXPECT_TRUE(rig.gate->IsClosed());
}

TEST(DefaultGateTest, AGateWithoutItsObjectCannotBeMade) {
    // No gate object is added, so id 9 cannot be found and the constructor throws with that id in
    // the message.
    dungeon_test::SceneEnvironment environment;
    try {
        DefaultGate gate(9, environment);
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Cannot find gate of id '9'");
    }
}

struct GateTimingCase {
    const char* name;
    std::optional<float> openTimer;
    // Scene time after the opening update before the gate object hides.
    float hideAfter;
    bool hidesInTheOpeningUpdate;
};

class DefaultGateTimingTest : public ::testing::TestWithParam<GateTimingCase> {};

TEST_P(DefaultGateTimingTest, OpensInTheNextUpdateAndHidesWhenTheOpeningEffectSays) {
    const GateTimingCase& c = GetParam();
    GateRig rig(c.openTimer);
    rig.gate->Open();
    EXPECT_TRUE(rig.gate->IsOpening());
    // A zero time step is enough to finish the opening, so the opened state does not wait for the
    // effect's timer.
    rig.gate->Update(0.0f);
    EXPECT_TRUE(rig.gate->IsOpened()) << "DURATION 0 opens in the first update, even with no time";
    EXPECT_EQ(!rig.gateObject->ActiveSelf(), c.hidesInTheOpeningUpdate);
    EXPECT_EQ(!rig.gate->IdleEffect()->ActiveSelf(), c.hidesInTheOpeningUpdate);
    if (!c.hidesInTheOpeningUpdate) {
        // With a one second timer this step reaches 0.5 s, when the gate must still show. The next
        // adds 1.0 s, and at 1.5 s the timer has fired.
        rig.environment.scene.Update(c.hideAfter * 0.5f);
        EXPECT_TRUE(rig.gateObject->ActiveSelf());
        rig.environment.scene.Update(c.hideAfter);
        EXPECT_FALSE(rig.gateObject->ActiveSelf());
        EXPECT_FALSE(rig.gate->IdleEffect()->ActiveSelf());
    }
}

// No effect at all and an effect without a timer must behave alike: both hide the gate at once,
// and their hideAfter is not read.
INSTANTIATE_TEST_SUITE_P(OpeningEffects, DefaultGateTimingTest,
                         ::testing::Values(GateTimingCase{"NothingSpawned", std::nullopt, 0.0f, true},
                                           GateTimingCase{"NoTimer", -1.0f, 0.0f, true},
                                           GateTimingCase{"TimerOfOneSecond", 1.0f, 1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DefaultGateTest, ClosingShowsTheGateAgainWithItsEffectAndKeepsTheIdlingEffectHidden) {
    GateRig rig(-1.0f);
    rig.gate->Open();
    rig.gate->Update(0.02f);
    rig.gate->Close();
    EXPECT_TRUE(rig.gate->IsClosing());
    rig.gate->Update(0.02f);
    EXPECT_TRUE(rig.gate->IsClosed());
    EXPECT_TRUE(rig.gateObject->ActiveSelf());
    EXPECT_FALSE(rig.gate->IdleEffect()->ActiveSelf());
    // The rig registers no maker for GateClose, yet the effect is listed: the environment records
    // what was asked for, even if nothing was created.
    const std::vector<EffectPathIndex> expected{EffectPathIndex::GateIdling, EffectPathIndex::GateOpen,
                                                EffectPathIndex::GateClose};
    EXPECT_EQ(rig.environment.spawnedEffects, expected);
}

TEST(DefaultGateTest, UpdatesOutsideOpeningOrClosingDoNothing) {
    GateRig rig(-1.0f);
    rig.gate->Update(5.0f);
    EXPECT_TRUE(rig.gate->IsClosed());
    // The single entry is the idling effect spawned by the constructor.
    EXPECT_EQ(rig.environment.spawnedEffects.size(), 1u);
}

TEST(DefaultGateTest, ATimerFiringAfterTheGateIsGoneTouchesNothing) {
    GateRig rig(1.0f);
    rig.gate->Open();
    rig.gate->Update(0.0f);
    // The gate is destroyed while its one second timer is still pending in the scene. The next
    // update fires the timer, whose callback must not reach the dead gate, so the gate object
    // stays visible.
    rig.gate.reset();
    rig.environment.scene.Update(2.0f);
    EXPECT_TRUE(rig.gateObject->ActiveSelf());
}

TEST(GateComponentTest, ForwardsUpdatesAndRefusesNoGate) {
    GateRig rig(-1.0f);
    // The component takes a plain pointer and the rig keeps ownership, so the gate must outlive
    // the component.
    dungeon::GateComponent component(rig.gate.get());
    rig.gate->Open();
    component.Update(0.0f);
    EXPECT_TRUE(rig.gate->IsOpened());
    EXPECT_THROW(dungeon::GateComponent(nullptr), std::exception);
}

}  // namespace GAME_FILE_LOCAL
