/*
 * Checks four pieces used when a hero is set up for battle: the lookup table of state machine
 * makers, the frame adjustment for a jump out of a dash, the switch that turns a character's
 * renderers and particle systems off and on, and the building of a hero from a scene template. The
 * table and adjustment tests need no scene. The renderer and template tests share a fixture with
 * an empty scene; the switch test collects components below a root object, hands them to the
 * switch, then toggles it and reads the components back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "battle/control/HeroStateMachine.h"
#include "battle/control/StateName.h"
#include "battle/templates/HeroStateMachineType.h"
#include "battle/templates/MainCharacterTemplate.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/render/ParticleSystem.h"
#include "skills/assembly/records/EventFrameConfig.h"
#include "skills/engine/events/EventType.h"
#include "support/core/Thrown.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using DashJumpFrameAdjustment = MainCharacterTemplate::DashJumpFrameAdjustment;

TEST(HeroStateMachineTypeTest, TheShippedTableNamesTheVariantOrTheMissingOne) {
    struct Case {
        int32_t groupId;
        int32_t subId;
        const char* message;  // none: found
    };
    // The two messages separate two failures. Group 3 is known but has no row that fits sub 3 or
    // sub 5, so both ids are named; groups 5 and 7 are not known at all, so the sub-id is left
    // out.
    const Case cases[] = {
        {1, 1, nullptr},
        {1, 7, nullptr},
        {2, 1, nullptr},
        {2, 4, nullptr},
        {3, 1, nullptr},
        {3, 2, nullptr},
        {3, 3, "Undefined state machine for char of group 3 sub 3"},
        {3, 5, "Undefined state machine for char of group 3 sub 5"},
        {4, 1, nullptr},
        {5, 1, "Undefined state machine for char of group 5"},
        {7, 1, "Undefined state machine for char of group 7"},
    };
    for (const Case& c : cases) {
        const auto thrown = test_support::ThrownBy([&] { HeroStateMachineType::Shipped().Find(c.groupId, c.subId); });
        if (c.message) {
            EXPECT_EQ(thrown, (test_support::Thrown{"ArgumentError", c.message})) << c.groupId << "_" << c.subId;
        } else {
            // ThrownBy reports a call that throws nothing as kind "none" with an empty message, so
            // finding a row is checked by the absence of an error.
            EXPECT_EQ(thrown, (test_support::Thrown{"none", ""})) << c.groupId << "_" << c.subId;
        }
    }
}

// A sub-id's own row wins over its group's row for every sub-id.
TEST(HeroStateMachineTypeTest, ASubIdsOwnRowWinsOverItsGroupsRow) {
    // Find is checked by the address of the stored maker, so this one is never called and may
    // return null. Both rows get the same maker, which leaves the address as the way to tell them
    // apart.
    const HeroStateMachineType::Maker none = [](UserInput&, Animation&, Movement&, Event&, Hero&, skills::Character&,
                                                const skills::EquippedSkills&) -> std::unique_ptr<HeroStateMachine> {
        return nullptr;
    };
    HeroStateMachineType table;
    // A row without a sub-id answers for the whole group: 3_1 and 3_9 both land here, while 3_2
    // finds the row below.
    table.Register(3, std::nullopt, none);
    table.Register(3, 2, none);
    const HeroStateMachineType::Maker* anyForm = &table.Find(3, 1);
    EXPECT_NE(&table.Find(3, 2), anyForm);
    EXPECT_EQ(&table.Find(3, 9), anyForm);
}

// Sets just the type and the frame, the two values these checks vary; the config stores the type
// as a plain int32_t, hence the cast.
skills::EventFrameConfig FrameOf(skills::EventType type, int32_t frame) {
    skills::EventFrameConfig config;
    config.eventType = static_cast<int32_t>(type);
    config.frame = frame;
    return config;
}

// The adjustment is a one-shot flag: a transition from DASH to JUMP_FALL arms it, and the next
// Jump frame uses it up. The jump at frame 12 therefore reads 12, 12, 0, 12 over the test.
TEST(DashJumpFrameAdjustmentTest, OnlyTheFirstJumpFrameAfterADashIntoAFallFiresAtOnce) {
    DashJumpFrameAdjustment adjustment;
    const auto jump = FrameOf(skills::EventType::Jump, 12);
    const auto damage = FrameOf(skills::EventType::Damage, 7);
    EXPECT_EQ(adjustment.Adjust(jump), 12);

    // Other transitions do not arm it.
    adjustment.OnPreStateTransition(StateName::DASH, StateName::IDLE, false);
    adjustment.OnPreStateTransition(StateName::RUN, StateName::JUMP_FALL, false);
    EXPECT_EQ(adjustment.Adjust(jump), 12);

    adjustment.OnPreStateTransition(StateName::DASH, StateName::JUMP_FALL, false);
    // A Damage frame passes through unchanged and must leave the flag armed, or the jump that
    // follows would lose its adjustment.
    EXPECT_EQ(adjustment.Adjust(damage), 7);
    EXPECT_TRUE(adjustment.ShouldAdjust());
    EXPECT_EQ(adjustment.Adjust(jump), 0);
    EXPECT_EQ(adjustment.Adjust(jump), 12);
}

class CharacterRendererTest : public ::testing::Test {
protected:
    // Declared before the scene, which is constructed from it and is destroyed first.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
};

// The cape hangs two levels below the hero, so the search has to go past direct children to find
// both renderers.
TEST_F(CharacterRendererTest, TheSwitchReachesEveryRendererAndParticleSystemStillThere) {
    platform::engine::SceneObject& hero = scene.CreateObject("hero");
    platform::engine::SceneObject& body = scene.CreateObject("body", &hero);
    platform::engine::SceneObject& aura = scene.CreateObject("aura", &hero);
    platform::engine::SceneObject& cape = scene.CreateObject("cape", &body);
    body.AddComponent<platform::engine::Renderer>();
    cape.AddComponent<platform::engine::Renderer>();
    auto& particles = aura.AddComponent<platform::render::ParticleSystem>();
    particles.looping = true;

    const auto renderers = MainCharacterTemplate::FindRendererComponents(hero);
    const auto systems = MainCharacterTemplate::FindParticleSystems(hero);
    // Fatal checks, because the entries are indexed right below.
    ASSERT_EQ(renderers.size(), 2u);
    ASSERT_EQ(systems.size(), 1u);
    MainCharacterTemplate::CharacterRenderer renderer;
    // Two separate calls show that a later AddRenderers adds to the earlier renderers instead of
    // replacing them.
    renderer.AddRenderers({renderers[0]});
    renderer.AddRenderers({renderers[1]});
    renderer.AddParticleSystems(systems);

    renderer.TurnOff();
    EXPECT_FALSE(body.GetComponent<platform::engine::Renderer>()->Enabled());
    EXPECT_FALSE(cape.GetComponent<platform::engine::Renderer>()->Enabled());
    EXPECT_FALSE(particles.IsAlive());

    renderer.TurnOn();
    EXPECT_TRUE(body.GetComponent<platform::engine::Renderer>()->Enabled());
    EXPECT_TRUE(particles.IsPlaying());

    // The cape goes with its object; the switch skips it.
    platform::engine::SceneObject::Destroy(cape);
    // Destroy alone leaves the removal pending; the flush carries it out, so the switch then runs
    // with one of its two renderers gone. The body must still be reached.
    scene.FlushDestroyed();
    renderer.TurnOff();
    EXPECT_FALSE(body.GetComponent<platform::engine::Renderer>()->Enabled());
}

// The template's root name and 30 degree turn end up on the parent, while the returned object is
// the child beneath it and holds the one child from the template. Callers can move the returned
// object without touching the model's own turn.
TEST_F(CharacterRendererTest, InstantiateFromTemplateAnswersTheChildOfANamedTurnedParent) {
    const auto parsed = platform::engine::SceneTemplate::Parse(
        "Characters/Hero", R"({"name": "HeroModel", "rotation": [0, 0, 30], "children": [{"name": "body"}]})");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    platform::engine::SceneObject& instance = MainCharacterTemplate::InstantiateFromTemplate(scene, *parsed.Value());
    ASSERT_NE(instance.Parent(), nullptr);
    EXPECT_EQ(instance.Parent()->Name(), "HeroModel");
    EXPECT_FLOAT_EQ(instance.Parent()->GetTransform().LocalRotationZ(), 30.0f);
    EXPECT_EQ(instance.ChildCount(), 1);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
