/*
 * Puts a skill preview component into a scene and follows it from its settings to a bound fighter
 * and on to the stand-alone monster set-up. Each scene frame publishes the settings through static
 * accessors and binds the input once a fighter object is given. Binding goes from the model
 * through its entity reference to the entity's cached arguments and input, and takes the skill ids
 * from the monster table. The stand-alone set-up comes after that and needs the table, the
 * supplied services, a well-formed model name and a skeleton, so the order of calls matters in
 * these tests.
 */
#include "devtools/preview/SkillPreview.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/input/CharacterInput.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/EntityReference.h"
#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "config/ConfigTables.h"
#include "config/fighters/FighterFixture.h"
#include "config/fighters/HeroData.h"
#include "config/monsters/MonsterConfig.h"
#include "config/registry/ConfigSubSystem.h"
#include "config/stats/EntityAbilities.h"
#include "core/Service.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/RoutineRunnerSubSystem.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "support/core/Thrown.h"
#include "support/dungeon/SetupDoubles.h"

namespace devtools::preview {
namespace GAME_FILE_LOCAL {

using test_support::ThrownBy;

// Two monsters: 4005_1 with two active skills and a passive one, 4001_1
// with one active skill.
constexpr const char* kMonsterTable = R"({"skillStats_1_3_NORMAL": {
    "4005_1_1": {"groupId": 4005, "subId": 1, "skillId": 1, "isActiveSkill": true},
    "4005_1_2": {"groupId": 4005, "subId": 1, "skillId": 2, "isActiveSkill": true},
    "4005_1_3": {"groupId": 4005, "subId": 1, "skillId": 3, "isActiveSkill": false},
    "4001_1_1": {"groupId": 4001, "subId": 1, "skillId": 1, "isActiveSkill": true}}})";


// The arguments are frame numbers, not seconds; the conversion is what the test below checks.
skills::SkillConfig Timed(const std::string& id, int32_t ignoreStart, int32_t ignoreEnd, int32_t active,
                          int32_t recovery, int32_t length) {
    skills::SkillConfig config;
    config.skillStatsId = id;
    config.runIgnoreInputWindowStartFrame = ignoreStart;
    config.runIgnoreInputWindowEndFrame = ignoreEnd;
    config.animationActiveFrame = active;
    config.animationRecoveryFrame = recovery;
    config.animationLengthInFrame = length;
    return config;
}

TEST(SkillPreviewCreateEquipSkill, TurnsTheRecordsFramesIntoSecondsAtThirtyFramesASecond) {
    auto made = std::make_shared<skills::SkillEventFrameConfig>();
    made->EditSkillConfigs().push_back(Timed("4005_1_1", 0, 0, 1, 10, 20));
    // Worked through at 30 frames a second: the ignore window 3 to 12 becomes 0.1 s to 0.4 s.
    // Active frame 14 counts from 1, so 13 frames of startup come before it; recovery frame 20
    // leaves 20 - 13 = 7 active frames, and the length of 30 leaves 30 - 20 = 10 for recovery. The
    // three parts add up to the full 30 frames.
    made->EditSkillConfigs().push_back(Timed("4005_1_2", 3, 12, 14, 20, 30));
    const std::shared_ptr<const skills::SkillEventFrameConfig> records = made;
    struct Case {
        const char* id;
        float ignoreStart, ignoreEnd, startup, active, recovery;
    };
    // The first record is the edge case: an active frame of 1 means no startup at all, so the 20
    // frames split into 0, 10 and 10.
    for (const Case& c : {Case{"4005_1_1", 0.0f, 0.0f, 0.0f, 10.0f / 30.0f, 10.0f / 30.0f},
                          Case{"4005_1_2", 3.0f / 30.0f, 12.0f / 30.0f, 13.0f / 30.0f, 7.0f / 30.0f, 10.0f / 30.0f}}) {
        SCOPED_TRACE(c.id);
        const auto slot = SkillPreview::CreateEquipSkill(c.id, records);
        EXPECT_EQ(slot->SkillId(), c.id);
        EXPECT_FLOAT_EQ(slot->IgnoreInputWindow().start, c.ignoreStart);
        EXPECT_FLOAT_EQ(slot->IgnoreInputWindow().end, c.ignoreEnd);
        EXPECT_FLOAT_EQ(slot->AnimationFrame().startupDuration, c.startup);
        EXPECT_FLOAT_EQ(slot->AnimationFrame().activeDuration, c.active);
        EXPECT_FLOAT_EQ(slot->AnimationFrame().recoveryDuration, c.recovery);
        EXPECT_EQ(slot->Sc(), nullptr) << "the slot carries no record";
    }
    // An id without a record is an error that names the id, not an empty slot.
    EXPECT_EQ(ThrownBy([&] { SkillPreview::CreateEquipSkill("4005_1_9", records); }).message,
              "Cannot find skill config for skill stats id of '4005_1_9'");
}

// A scene with a preview over the application's monster table (through the
// sub-systems, as the game holds it) and fighter models that lead to
// entities of their own world.
class SkillPreviewTest : public ::testing::Test {
protected:
    SkillPreviewTest() {
        auto configSubSystem = std::make_unique<config::ConfigSubSystem>(runner, loads.resources,
                                                                         config::GameTableTypes(), "1.0.0");
        // The sub-system takes over the ready-made registry, so the tables come from the text
        // above and no load has to be delivered.
        configSubSystem->ReloadWithNewConfigManager(registry);
        system->AddSubSystem(std::move(configSubSystem));
        // The system is published before any frame runs or any binding is made, because the
        // preview reaches the monster table through it.
        core::Service::Set<core::DefaultSystem>(system);
        preview = &scene.CreateObject("Preview").AddComponent<SkillPreview>();
        preview->groupId = 4005;
        preview->subId = 1;
        preview->level = 3;
    }
    // The service slot is static and outlives the fixture, so it is cleared here; otherwise the
    // next test would start with this test's system.
    ~SkillPreviewTest() override { core::Service::Unset<core::DefaultSystem>(); }

    // A model named `name` whose entity is of (group, sub-id); the parts it
    // leaves out are missing.
    platform::engine::SceneObject& Fighter(const std::string& name, int32_t groupId, int32_t subId,
                                           bool reference = true, bool args = true, bool input = true) {
        platform::engine::SceneObject& model = scene.CreateObject(name);
        // The entity is made even when its parts are left out, so each missing part can be tested
        // separately from the others.
        core::Entity& entity = world->CreateEntity();
        if (args) {
            // The group and sub-id go into the cached arguments and are independent of the model's
            // name, which lets a test give a model a name that does not match them.
            entity.AddComponent(battle::CacheTemplateArgsComponent(std::make_shared<const battle::BaseHeroTemplateArgs>(
                std::make_shared<config::HeroData>(groupId, subId, 1, registry),
                std::make_shared<const config::EntityAbilities>(), platform::engine::Vector3{}, model,
                battle::HpBarType::NONE)));
        }
        if (input) entity.AddComponent(battle::CharacterInputComponent());
        // The reference is the only way from the model to its entity. It holds a plain pointer, so
        // the world must outlive its use.
        if (reference) model.AddComponent<battle::EntityReference>().Attach(&entity);
        return model;
    }
    // Needs a model made with both its reference and its input, since neither pointer is checked
    // on the way.
    static battle::CharacterInput& InputOf(platform::engine::SceneObject& model) {
        return *model.GetComponent<battle::EntityReference>()->Entity->GetComponent<battle::CharacterInputComponent>()->characterInput;
    }

    std::shared_ptr<config::ConfigManager> registry =
        fighter_test::RegistryOf({{&config::MonsterConfig::Type(), kMonsterTable}});
    core::RoutineRunnerSubSystem runner;
    dungeon_test::HeldLoads loads;
    // Declared after the runner and the loads it is built over, so it is destroyed before them.
    // The scene comes after the world and the effect table for the same reason.
    std::shared_ptr<core::DefaultSystem> system = std::make_shared<core::DefaultSystem>();
    std::shared_ptr<core::EntityWorld> world = std::make_shared<core::EntityWorld>();
    skills::HackToolsForEffector effects{{}};
    platform::engine::ComponentRegistry components;
    platform::engine::Scene scene{components};
    // Owned by its scene object; this is only a shortcut to it.
    SkillPreview* preview = nullptr;
};

TEST_F(SkillPreviewTest, WithoutAFighterItPublishesItsIdsAndBindsNothing) {
    // A single frame is enough to publish the settings, even with no fighter to bind.
    scene.Update(0.02f);
    EXPECT_TRUE(SkillPreview::IsActivated());
    EXPECT_EQ(SkillPreview::GroupId(), 4005);
    EXPECT_EQ(SkillPreview::SubId(), 1);
    EXPECT_EQ(SkillPreview::Level(), 3);
    EXPECT_EQ(SkillPreview::go.Get(), &preview->Owner());
    // The static accessors hold what the last frame wrote, so a changed setting shows only after
    // the next update.
    preview->groupId = 4001;
    preview->level = 7;
    scene.Update(0.02f);
    EXPECT_EQ(SkillPreview::GroupId(), 4001) << "every frame publishes the settings again";
    EXPECT_EQ(SkillPreview::Level(), 7);
    EXPECT_FALSE(preview->Ready());
    EXPECT_EQ(preview->Input(), nullptr);
    // Casting before a fighter is bound is an error with a message of its own, not a silent no-op.
    EXPECT_EQ(ThrownBy([&] { preview->CastSkill(1); }).message, "The previewed fighter is not assembled yet");
}

TEST_F(SkillPreviewTest, ReplacingTheFighterRebindsTheInputInThatFrame) {
    platform::engine::SceneObject& boss = Fighter("4005_1_Prefab", 4005, 1);
    platform::engine::SceneObject& bomber = Fighter("4001_1_Prefab", 4001, 1);
    preview->entity = boss.Handle();
    // Binds directly, without waiting for a scene frame.
    preview->InitInput();
    ASSERT_NE(preview->Input(), nullptr);
    // The addresses must match: the preview has to drive the fighter's own input object, as a cast
    // on a copy would never reach the fighter.
    EXPECT_EQ(&preview->Input()->characterInput, &InputOf(boss));
    EXPECT_EQ(preview->Input()->skillIds, (std::vector<std::string>{"4005_1_1", "4005_1_2", "4005_1_3"}))
        << "active, then passive";

    // Only the handle changes, and the preview's settings still say 4005. The ids that follow are
    // 4001's, so they come from the fighter and not from the settings.
    preview->entity = bomber.Handle();
    scene.Update(0.02f);
    EXPECT_TRUE(preview->Ready());
    EXPECT_EQ(&preview->Input()->characterInput, &InputOf(bomber));
    EXPECT_EQ(preview->Input()->skillIds, (std::vector<std::string>{"4001_1_1"}));
}

TEST_F(SkillPreviewTest, TheFirstFrameWithAFighterBindsIt) {
    // One frame passes with no fighter, so the binding has to be tried again in later frames
    // rather than just once at the start.
    scene.Update(0.02f);
    EXPECT_FALSE(preview->Ready());
    platform::engine::SceneObject& boss = Fighter("4005_1_Prefab", 4005, 1);
    preview->entity = boss.Handle();
    scene.Update(0.02f);
    EXPECT_TRUE(preview->Ready());
    EXPECT_EQ(&preview->Input()->characterInput, &InputOf(boss));
}

TEST_F(SkillPreviewTest, TheBindingNamesWhatTheFighterLacks) {
    struct Case {
        bool reference, args, input;
        const char* message;
    };
    // Each case leaves out exactly one part, so each message can be tied to that part.
    for (const Case& c : {Case{false, true, true, "The fighter object 'Boss' has no entity reference"},
                          Case{true, false, true,
                               "The entity of the fighter object 'Boss' has no cached template arguments"},
                          Case{true, true, false, "The entity of the fighter object 'Boss' has no character input"}}) {
        SCOPED_TRACE(c.message);
        // The three models share the name "Boss" in one scene; the handle, not the name, picks the
        // one to bind.
        preview->entity = Fighter("Boss", 4005, 1, c.reference, c.args, c.input).Handle();
        EXPECT_EQ(ThrownBy([&] { preview->InitInput(); }), (test_support::Thrown{"NullReferenceError", c.message}));
        // A failed binding must leave no half-made input behind.
        EXPECT_EQ(preview->Input(), nullptr);
    }
    // An empty handle passed to a direct call is an error, whereas a scene frame without a fighter
    // simply binds nothing.
    preview->entity = {};
    EXPECT_EQ(ThrownBy([&] { preview->InitInput(); }).message, "The skill preview has no fighter object");
}

TEST_F(SkillPreviewTest, TheStandAloneSetUpNeedsTheGroupAndSubIdAtTheStartOfTheModelsName) {
    preview->Supply(world, registry, loads.resources, effects);
    // The names fail in different ways: no number at all, no sub-id, a sub-id that is not a
    // number, an empty group, an empty sub-id, and a letter inside the group.
    for (const char* name : {"Boss", "4005", "4005_x_Prefab", "_1_Prefab", "4005__Prefab", "40o5_1"}) {
        SCOPED_TRACE(name);
        // The entity itself is a proper 4005_1, so the refusal can only come from the model's
        // name.
        preview->entity = Fighter(name, 4005, 1).Handle();
        // The binding has to succeed first, as it reads the monster table; without it the set-up
        // would stop at the missing table and never look at the name.
        preview->InitInput();
        EXPECT_EQ(ThrownBy([&] { preview->InitForMonster(); }),
                  (test_support::Thrown{"FormatError", std::string("The fighter object's name '") + name +
                                                           "' does not start with its group and sub-id joined by '_'"}));
        // The name is refused before a state machine is kept, so nothing is left half set up.
        EXPECT_EQ(preview->EntityStateMachine(), nullptr);
    }
}

TEST_F(SkillPreviewTest, TheStandAloneSetUpReadsTheTableTheBindingKeptAndWhatTheSceneGave) {
    // The steps below remove one obstacle at a time, and each message shows which need is checked
    // next: the table, then the supplied services, then the skeleton.
    preview->entity = Fighter("4005_1_Prefab", 4005, 1).Handle();
    EXPECT_EQ(ThrownBy([&] { preview->InitForMonster(); }).message,
              "The skill preview has not read the monster table yet");
    preview->InitInput();
    EXPECT_EQ(ThrownBy([&] { preview->InitForMonster(); }).message,
              "The skill preview's scene gave no loader, registry, entity world or effect table");
    preview->Supply(world, registry, loads.resources, effects);
    // The name "4005_1_Prefab" is well formed, so the set-up gets past it and stops at the model,
    // which was never given a skeleton.
    EXPECT_EQ(ThrownBy([&] { preview->InitForMonster(); }).message, "The fighter object '4005_1_Prefab' has no skeleton");
}

}  // namespace GAME_FILE_LOCAL
}  // namespace devtools::preview
