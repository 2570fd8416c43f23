#include "dungeon/factory/DungeonFactory.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/dungeon/definition/ShortNameMapping.h"
#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/model/DefaultGate.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/model/ModelComponents.h"
#include "support/dungeon/DefinitionDoubles.h"
#include "support/dungeon/DungeonDoubles.h"

namespace GAME_FILE_LOCAL {

using dungeon_test::NamedPart;
using ::testing::ElementsAre;

// What the factory made, in the order it made it.
std::vector<std::string> factoryBuildLog;

// Joins the cookies with commas: "goal" with {"a", "b"} becomes "goal(a,b)", and without cookies
// it becomes "goal()".
void Record(const std::string& what, const std::vector<std::string>& cookies) {
    factoryBuildLog.push_back(fmt::format("{0}({1})", what, fmt::join(cookies, ",")));
}

// Logs on SetCookies and not in the constructor, so an entry proves that the goal was both made
// and given its cookies.
class LoggedGoal final : public dungeon::Goal, public dungeon::CookieReceiver {
public:
    explicit LoggedGoal(dungeon::Environment&) {}
    void SetCookies(const std::vector<std::string>& cookies) override { Record("goal", cookies); }
    bool IsAchieved() const override { return false; }
    void Update(float) override {}
    void OnAddedToStage(dungeon::Stage&) override {}
    std::string Reason() const override { return {}; }
};

// Follows the same pattern as LoggedGoal, under its own word, so that the two families can be told
// apart in the log.
class LoggedCondition final : public dungeon::LosingCondition, public dungeon::CookieReceiver {
public:
    explicit LoggedCondition(dungeon::Environment&) {}
    void SetCookies(const std::vector<std::string>& cookies) override { Record("condition", cookies); }
    bool IsMet() const override { return false; }
    void Update(float) override {}
};

// A trigger gets its environment through SetEnv and not through its constructor, so the factory
// has to call SetEnv before SetCookies. In the other order the entry would read
// "trigger-without-environment" and the comparison of the build order would fail.
class LoggedTrigger final : public dungeon::Trigger {
public:
    void SetEnv(dungeon::Environment&) override { hasEnvironment = true; }
    void SetCookies(const std::vector<std::string>& cookies) override {
        Record(hasEnvironment ? "trigger" : "trigger-without-environment", cookies);
    }
    bool IsFinished() const override { return false; }
    void Update(float, int32_t) override {}
    std::string UnfinishedReason() const override { return {}; }
    bool hasEnvironment = false;
};

// Cookie 0 must be a number.
class NumberActivator final : public dungeon::StageActivator, public dungeon::CookieReceiver {
public:
    explicit NumberActivator(dungeon::Environment&) {}
    void SetCookies(const std::vector<std::string>& cookies) override {
        // Logged before parsing, so a bad cookie still leaves its entry.
        Record("activator", cookies);
        // The number itself is dropped; the line is there to throw. An empty list fails in at(0)
        // and "far" fails in std::stof, while "70.5" passes.
        static_cast<void>(std::stof(cookies.at(0)));
    }
    bool IsActive() const override { return false; }
    void Update(float) override {}
    void Activate() override {}
    void Deactivate() override {}
};

// Owns both triggers, so they live exactly as long as the challenge does.
class PairChallenge final : public dungeon::Challenge {
public:
    PairChallenge(std::unique_ptr<dungeon::Trigger> start, std::unique_ptr<dungeon::Trigger> main)
        : start_(std::move(start)), main_(std::move(main)) {}
    bool IsFinished() const override { return false; }
    void Update(float, int32_t) override {}
    std::string UnfinishedReason() const override { return {}; }

private:
    std::unique_ptr<dungeon::Trigger> start_;
    std::unique_ptr<dungeon::Trigger> main_;
};

// Full class names made by the config helpers. The rig registers parts under these same strings,
// and the definitions must use them too, because the registry does not accept the short form.
const std::string kGoal = config::GoalClassName("KillAllEnemy");
const std::string kCondition = config::LosingConditionClassName("HeroDead");
const std::string kTrigger = config::TriggerClassName("WaitForSeconds");
const std::string kGate = config::GateClassName("Default");
const std::string kActivator = config::StageActivatorClassName("HeroPosition");

struct FactoryRig {
    FactoryRig() {
        // The log is global and outlives a rig, so without this the entries of an earlier test
        // would show up in the next one.
        factoryBuildLog.clear();
        registry.RegisterGoal<LoggedGoal>(kGoal);
        registry.RegisterLosingCondition<LoggedCondition>(kCondition);
        registry.RegisterTrigger<LoggedTrigger>(kTrigger);
        registry.RegisterStageActivator<NumberActivator>(kActivator);
        // The lambda captures this rig, so the rig must stay in place for as long as its registry
        // can make stages.
        registry.SetStageMaker([this](dungeon::Environment&) {
            factoryBuildLog.push_back("stage");
            auto stage = std::make_unique<dungeon_test::ScriptedStage>(0);
            // Keeps a raw pointer while ownership goes to the caller. It may be followed only
            // while the built dungeon is alive.
            stages.push_back(stage.get());
            return stage;
        });
        // Both triggers already exist when this runs, which is why "challenge" comes after its two
        // trigger entries in the log.
        registry.SetChallengeMaker([](auto start, auto main) {
            factoryBuildLog.push_back("challenge");
            return std::make_unique<PairChallenge>(std::move(start), std::move(main));
        });
    }

    // The factory is a temporary that is gone when the call returns, so the dungeon has to stand
    // without it. The definition, the environment and the registry stay with the rig.
    std::unique_ptr<dungeon::Dungeon> Build(int32_t dungeonId = 1) {
        return dungeon::DungeonFactory(&definition, &environment, &registry).CreateDungeon(dungeonId);
    }

    platform::engine::ComponentRegistry components;
    platform::engine::Scene scene{components};
    // The scene has objects for gates 5 and 6 alone; a definition that asks for another id fails
    // in the environment's lookup.
    std::vector<platform::engine::SceneObject*> gates{&scene.CreateObject("Gate5"), &scene.CreateObject("Gate6")};
    dungeon_test::StandingCharacter character;
    dungeon_test::RecordingSpawner spawner;
    dungeon::DefaultEnvironment environment{&character, &spawner, &gates};
    dungeon::DungeonPartRegistry registry = dungeon::DungeonPartRegistry::WithShippedGates();
    dungeon_test::TestDungeonDefinition definition;
    std::vector<dungeon_test::ScriptedStage*> stages;
};

TEST(DungeonFactoryTest, BuildsStagesGatesAndActivatorsInDefinitionOrder) {
    FactoryRig rig;
    auto& first = rig.definition.AddStage();
    first.goals.push_back(std::make_unique<dungeon_test::TestGoal>(NamedPart{kGoal, {"g1"}}));
    first.goals.push_back(std::make_unique<dungeon_test::TestGoal>(NamedPart{kGoal, {"g2"}}));
    first.losingConditions.push_back(std::make_unique<dungeon_test::TestLosingCondition>(NamedPart{kCondition, {"c1"}}));
    // The wave orders 1, -1, 1 hold a duplicate and a negative number, so sorting or merging by
    // order would change the expected result.
    first.challenges.push_back(std::make_unique<dungeon_test::TestChallenge>(1, NamedPart{kTrigger, {"s1"}},
                                                                             NamedPart{kTrigger, {"m1"}}));
    first.challenges.push_back(std::make_unique<dungeon_test::TestChallenge>(-1, NamedPart{kTrigger, {"s2"}},
                                                                             NamedPart{kTrigger, {"m2"}}));
    first.challenges.push_back(std::make_unique<dungeon_test::TestChallenge>(1, NamedPart{kTrigger, {"s3"}},
                                                                             NamedPart{kTrigger, {"m3"}}));
    rig.definition.AddStage();
    rig.definition.AddStage();
    // Gate 6 is defined before gate 5, so the check at the end can tell definition order from
    // numeric order.
    rig.definition.AddGate(6, {kGate, {"60"}});
    rig.definition.AddGate(5, {kGate, {"50"}});
    rig.definition.AddActivator(1, {kActivator, {"30"}});
    rig.definition.AddActivator(2, {kActivator, {"70.5"}});

    const auto dungeon = rig.Build();

    // Goals come before losing conditions and those before challenges, within each stage. The
    // activators follow once all three stages exist.
    EXPECT_THAT(factoryBuildLog,
                ElementsAre("stage", "goal(g1)", "goal(g2)", "condition(c1)", "trigger(s1)", "trigger(m1)", "challenge",
                            "trigger(s2)", "trigger(m2)", "challenge", "trigger(s3)", "trigger(m3)", "challenge",
                            "stage", "stage", "activator(30)", "activator(70.5)"));
    ASSERT_EQ(rig.stages.size(), 3u);
    EXPECT_EQ(rig.stages[0]->goals.size(), 2u);
    EXPECT_EQ(rig.stages[0]->losingConditions.size(), 1u);
    EXPECT_THAT(rig.stages[0]->challengeWaveOrders, ElementsAre(1, -1, 1));
    ASSERT_EQ(dungeon->GateCount(), 2u);
    // A cast to a reference throws when the gate is of another class, so a wrong type fails the
    // test here.
    EXPECT_EQ(dynamic_cast<dungeon::DefaultGate&>(dungeon->GateAt(0)).GateId(), 6);
    EXPECT_EQ(dynamic_cast<dungeon::DefaultGate&>(dungeon->GateAt(1)).GateId(), 5);
    EXPECT_EQ(dungeon->StageActivatorCount(), 2u);
}

TEST(DungeonFactoryTest, TheEnvironmentComponentComesFirstAndTheStageComponentFollowsAfterStartUp) {
    FactoryRig rig;
    rig.definition.AddStage();
    const auto dungeon = rig.Build();
    auto components = dungeon->Components();
    // One stage needs no gate, so this dungeon can start up. Before that it holds nothing but the
    // environment component.
    ASSERT_EQ(components.size(), 1u);
    EXPECT_NE(dynamic_cast<dungeon::EnvironmentComponent*>(components[0]), nullptr);
    dungeon->StartUp();
    // Asked for again because StartUp is what adds the stage component, at index 1 behind the
    // environment.
    components = dungeon->Components();
    ASSERT_EQ(components.size(), 2u);
    EXPECT_NE(dynamic_cast<dungeon::StageComponent*>(components[1]), nullptr);
}

TEST(DungeonFactoryTest, StagesWithoutGatesOrActivatorsBuildAndFailAtStartUp) {
    FactoryRig rig;
    rig.definition.AddStage();
    rig.definition.AddStage();
    // Building does not compare the counts; two stages with no gate between them are refused
    // later, by StartUp.
    const auto dungeon = rig.Build();
    EXPECT_EQ(dungeon->StageCount(), 2u);
    EXPECT_THROW(dungeon->StartUp(), std::exception);
}

TEST(DungeonFactoryTest, ASetUpFailureNamesTheDungeonForTheLoadingScreen) {
    FactoryRig rig;
    rig.definition.AddStage();
    rig.definition.AddStage();
    const dungeon::DungeonFactory factory(&rig.definition, &rig.environment, &rig.registry);
    try {
        // Builds and starts up in one call. Whatever goes wrong comes out as a DungeonSetUpError
        // carrying the dungeon id, with the cause appended to the message.
        factory.CreateSetUpDungeon(1);
        FAIL();
    } catch (const dungeon::DungeonSetUpError& error) {
        EXPECT_EQ(error.DungeonId(), 1);
        EXPECT_STREQ(error.what(), "Dungeon 1 cannot be set up: Stage count '2' mismatches gate count '0'");
    }
    // CreateDungeon lets std::out_of_range through for an unknown id; here the caller gets the
    // set-up error instead.
    EXPECT_THROW(factory.CreateSetUpDungeon(3), dungeon::DungeonSetUpError) << "a dungeon the definition lacks";
    // One stage and no gates match again. The same factory now succeeds, so an earlier failure
    // leaves nothing behind in it, and the two components show that StartUp ran.
    rig.definition.stages.pop_back();
    EXPECT_EQ(factory.CreateSetUpDungeon(1)->Components().size(), 2u);
}

// One faulty definition: define fills an empty definition, and message is a part of the error text
// that Build must throw.
struct FactoryFailureCase {
    const char* name;
    std::function<void(dungeon_test::TestDungeonDefinition&)> define;
    std::string message;
};

class DungeonFactoryFailureTest : public ::testing::TestWithParam<FactoryFailureCase> {};

TEST_P(DungeonFactoryFailureTest, StopsBuildingWithAnErrorNamingTheCause) {
    FactoryRig rig;
    GetParam().define(rig.definition);
    try {
        rig.Build();
        // Reached only when Build does not throw; otherwise a definition accepted by mistake would
        // pass unnoticed.
        FAIL() << "built";
    } catch (const std::exception& error) {
        EXPECT_THAT(std::string(error.what()), ::testing::HasSubstr(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Causes, DungeonFactoryFailureTest,
    ::testing::Values(
        FactoryFailureCase{"UnknownGoal",
                           [](auto& d) {
                               d.AddStage().goals.push_back(
                                   std::make_unique<dungeon_test::TestGoal>(NamedPart{"Stages.Goals.Nope", {}}));
                           },
                           "No dungeon goal class named 'Stages.Goals.Nope'"},
        FactoryFailureCase{"GoalUnderAShortName",
                           [](auto& d) {
                               // The goal exists under its full name, yet the short name is not
                               // translated on the way to the registry.
                               d.AddStage().goals.push_back(
                                   std::make_unique<dungeon_test::TestGoal>(NamedPart{"KillAllEnemy", {}}));
                           },
                           "No dungeon goal class named 'KillAllEnemy'"},
        FactoryFailureCase{"GoalNameInTheWrongFamily",
                           [](auto& d) {
                               // kGoal is registered, but as a goal. Families are looked up
                               // separately, so a name that is valid in one is unknown in another.
                               d.AddStage().losingConditions.push_back(
                                   std::make_unique<dungeon_test::TestLosingCondition>(NamedPart{kGoal, {}}));
                           },
                           "No dungeon losing condition class named '" + kGoal + "'"},
        FactoryFailureCase{"UnknownTrigger",
                           [](auto& d) {
                               // The first trigger is valid and the second is not, so the error
                               // must come from the second lookup.
                               d.AddStage().challenges.push_back(std::make_unique<dungeon_test::TestChallenge>(
                                   1, NamedPart{kTrigger, {}}, NamedPart{"X.Trigger", {}}));
                           },
                           "No dungeon trigger class named 'X.Trigger'"},
        FactoryFailureCase{"UnknownGate",
                           [](auto& d) {
                               d.AddStage();
                               d.AddStage();
                               d.AddGate(5, {"Gates.Other", {}});
                           },
                           "No dungeon gate class named 'Gates.Other'"},
        FactoryFailureCase{"GateWithoutItsObject",
                           [](auto& d) {
                               // The class name is valid this time. What is lacking is a "Gate8"
                               // object, so the message comes from the environment and not from
                               // the registry.
                               d.AddStage();
                               d.AddStage();
                               d.AddGate(8, {kGate, {}});
                           },
                           "Cannot find gate of id '8'"},
        FactoryFailureCase{"ActivatorCookieNotANumber",
                           [](auto& d) {
                               // The expected "stof" is text that the standard library puts into
                               // its exception. The C++ standard does not fix that wording, so
                               // this case depends on the library in use.
                               d.AddStage();
                               d.AddActivator(1, {kActivator, {"far"}});
                           },
                           "stof"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DungeonFactoryTest, EachBuildMakesItsOwnPartsAndTheDefinitionStaysAsItWas) {
    FactoryRig rig;
    auto& stage = rig.definition.AddStage();
    stage.goals.push_back(std::make_unique<dungeon_test::TestGoal>(NamedPart{kGoal, {"a", "b"}}));
    // Throws before a stage is made: the count at the end is 2, one for each of the two builds
    // that follow.
    EXPECT_THROW(rig.Build(2), std::out_of_range) << "a dungeon the definition lacks";
    // The returned dungeon is destroyed at once, so the pointers in rig.stages must not be
    // followed here; only their number is used.
    rig.Build();
    rig.Build();
    // The cookies are still in the definition after two builds, so the factory may not move them
    // out.
    EXPECT_EQ(stage.goals[0]->CookiesList(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(rig.stages.size(), 2u) << "each build makes its own stages";
}

TEST(DungeonFactoryTest, RefusesMissingInputsByName) {
    FactoryRig rig;
    const auto message = [](auto call) { return dungeon_test::ErrorMessageOf(call); };
    // Each call leaves out one input, and the message uses the constructor's own name for it.
    EXPECT_EQ(message([&] { dungeon::DungeonFactory(nullptr, &rig.environment, &rig.registry); }), "dungeonConfig is null");
    EXPECT_EQ(message([&] { dungeon::DungeonFactory(&rig.definition, nullptr, &rig.registry); }),
              "defaultEnvironment is null");
    EXPECT_EQ(message([&] { dungeon::DungeonFactory(&rig.definition, &rig.environment, nullptr); }), "registry is null");
}

TEST(DungeonPartRegistryTest, WithoutStageClassesBuildingAStageFails) {
    dungeon_test::SceneEnvironment environment;
    // This registry knows the gates but has no makers for stages or challenges. Asking for one
    // must throw instead of returning null.
    const auto registry = dungeon::DungeonPartRegistry::WithShippedGates();
    EXPECT_THROW(registry.MakeStage(environment), std::exception);
    EXPECT_THROW(registry.MakeChallenge(nullptr, nullptr), std::exception);
}

}  // namespace GAME_FILE_LOCAL
