/*
 * Follows the souls a hero loses on the hard difficulties: a loss turns them into a saved
 * tombstone, a later run places it in the scene, trackers notice when the hero comes near, and a
 * win returns the collected souls. HellModeLogicTest holds the scene, the board and the hero's
 * record, and its HeldLoader keeps asset loads waiting until a test answers them, so late and
 * failed loads can be played through. Tombstones exist in a run only after their loads have been
 * answered, and trackers react on the third tick. InitHellModeLogicCommandTest then runs the
 * command that builds the logic from services, hands it out and has the battle tick it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/DungeonConfig.h"
#include "core/DLog.h"
#include "config/fighters/FighterFixture.h"
#include "core/ecs/EntityWorld.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/hell/HellModeEntitySystem.h"
#include "dungeon/hell/HellModeLogic.h"
#include "dungeon/hell/InitHellModeLogicCommand.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/Context.h"
#include "platform/json/Json.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "support/battle/TestHeroRunData.h"
#include "support/config/ShippedRemoteValues.h"
#include "support/config/ShippedTableText.h"
#include "support/core/LogCapture.h"
#include "support/core/Thrown.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/platform/GameLayers.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using dungeon::HellModeLogic;
using platform::engine::SceneObject;
using platform::engine::Vector3;

// Dungeons of the shipped table, one per difficulty (42 turned INSANE).
constexpr int32_t kNormal = 1;
constexpr int32_t kHard = 21;
constexpr int32_t kHell = 41;
constexpr int32_t kInsane = 42;

// The tables with at most tombstoneLimit tombstones a hero.
std::shared_ptr<config::ConfigManager> Tables(int32_t tombstoneLimit = 3) {
    // Takes the shipped table and changes a single field, so the other dungeons keep their real
    // difficulties.
    platform::json::Json table = platform::json::Parse(test_support::ShippedTableText("DungeonConfig"));
    table["dungeons"][std::to_string(kInsane)]["difficulty"] = "INSANE";
    // A limit of 1 gives {"config": {"hellModeMaxTombstone": 1}}; the closing braces come after
    // the number.
    const std::string constants = R"({"config": {"hellModeMaxTombstone": )" + std::to_string(tombstoneLimit) + "}}";
    return fighter_test::RegistryOf({{&config::DungeonConfig::Type(), platform::json::Dump(table)},
                                     {&config::GameConfigConstant::Type(), constants}});
}

std::shared_ptr<const config::DungeonConfig> TableWithEveryDifficulty() {
    // Static, so the tables are parsed once and then shared by the tests; the const result keeps
    // them from changing it.
    static const auto configs = Tables();
    return configs->GetConfig<config::DungeonConfig>();
}

// Keeps every load for the test to answer.
class HeldLoader final : public core::ResourcesLoader {
public:
    // Just stores the request. Neither callback runs until the test calls Deliver or Fail.
    void Load(core::LoadAssetRequest request) override { requests.push_back(std::move(request)); }
    // Throws so that a synchronous load would show up as a failure instead of bypassing the queue.
    platform::engine::AssetStore& Assets() override { throw std::logic_error("the logic loads asynchronously only"); }

    // Answers the oldest waiting load with a template named after the last
    // part of its path.
    void Deliver() {
        // The request leaves the queue before its callback runs, so a callback may ask for another
        // load without disturbing the list.
        core::LoadAssetRequest request = Take();
        request.onSuccess(platform::engine::SceneTemplate::Parse(request.resourcePath, "{}").Value());
    }
    // Answers the oldest waiting request as well, so Fail followed by Deliver fails the first and
    // completes the second.
    void Fail(const std::string& error) { Take().onFailure(error); }
    void DeliverAll() {
        while (!requests.empty()) Deliver();
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : requests) paths.push_back(request.resourcePath);
        return paths;
    }

    std::vector<core::LoadAssetRequest> requests;

private:
    core::LoadAssetRequest Take() {
        // Answering a load that was never requested is a mistake in the test's expectations and is
        // reported as such.
        if (requests.empty()) throw std::logic_error("no load is waiting");
        core::LoadAssetRequest request = std::move(requests.front());
        // Removes from the front, which keeps the remaining requests in the order they were made.
        requests.erase(requests.begin());
        return request;
    }
};

class HellModeLogicTest : public ::testing::Test {
protected:
    HellModeLogicTest() {
        test_support::LoadGameLayers();
        // The shipped values are the starting point, and a test that does not call SetSwitch runs
        // with them.
        remoteConfig.SetDefaults(test_support::ShippedRemoteValues());
    }

    void SetSwitch(int64_t mode, bool enabled) {
        remoteConfig.SetDefaults({{std::string(config::FirebaseRemoteConfigUtils::DEATH_PENALTY_MODE), mode},
                                  {std::string(config::FirebaseRemoteConfigUtils::DEATH_PENALTY_ENABLED), enabled}});
    }

    // The capacity goes straight to the constructor, so the limit in the tables plays no part in
    // these tests. The logic works on the fixture's scene, board and loader, which have to outlive
    // it.
    std::unique_ptr<HellModeLogic> Logic(int32_t capacity = 3) {
        return std::make_unique<HellModeLogic>(TableWithEveryDifficulty(), hero, loader, capacity,
                                               HellModeLogic::Battle{scene, board, remoteConfig, nullptr});
    }

    // The battle's hero, its model at (x, y).
    core::Entity& SpawnHero(float x, float y = 0.0f) {
        SceneObject& model = scene.CreateObject("Hero");
        core::Entity& entity = world.CreateEntity();
        entity.AddComponent(battle::CharacterMediatorComponent({x, y, 0.0f}, model, "NormalEntity"));
        // The logic finds the hero through this entry. Tests that skip SpawnHero use that to play
        // a battle without a readable hero, and a further call makes the newer hero the current
        // one.
        board.SetEntry<core::Entity*>(battle::DungeonBlackBoardName::MAIN_CHARACTER, &entity);
        return entity;
    }
    static void MoveHero(core::Entity& entity, Vector3 to) {
        entity.GetComponent<battle::CharacterMediatorComponent>()->SetPosition(to);
    }

    // Goes through hero on each call because one test replaces the hero's data halfway.
    userdata::HellModeData& Record() { return hero->GetHellModeData(); }
    // The record numbers its locations from 1 in the order they are saved, and the tests refer to
    // tombstones by those ids.
    void SaveLocation(int32_t dungeonId, float x, int32_t soul) { Record().AddDeathLocation(dungeonId, x, soul); }

    std::vector<int32_t> SavedIds() {
        std::vector<int32_t> ids;
        for (const auto& location : Record().ShowDeathLocations()) ids.push_back(location.id);
        return ids;
    }

    // The id is part of the object's name, so two tombstones at the same place can be told apart.
    // Gives null when none stands.
    SceneObject* Tombstone(int32_t locationId) {
        return scene.FindRoot("BattleFieldIndicator-Tombstone#" + std::to_string(locationId));
    }

    // Starts the run in the dungeon with every tombstone placed.
    std::unique_ptr<HellModeLogic> StartedRun(int32_t dungeonId) {
        auto logic = Logic();
        logic->OnDungeonStart(dungeonId);
        // Without the answers there would be no trackers, and the ticks that follow would have
        // nothing to collect.
        loader.DeliverAll();
        return logic;
    }
    // Three ticks make one step of the trackers, which is why the tests mostly ask for multiples
    // of three.
    static void Ticks(HellModeLogic& logic, int count) {
        for (int i = 0; i < count; ++i) logic.Update();
    }

    // Declaration order matters: the scene needs the registry and the physics needs the scene.
    // They are destroyed in reverse.
    test_support::LogCapture log;
    platform::cloud::RemoteConfig remoteConfig;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    core::EntityWorld world;
    dungeon::DungeonService board;
    HeldLoader loader;
    std::shared_ptr<userdata::MainCharacterData> hero = std::make_shared<userdata::MainCharacterData>();
};

// --- The gate ---------------------------------------------------------------

TEST_F(HellModeLogicTest, TheSwitchChoosesWhichHardDifficultiesCostTheSouls) {
    struct Case {
        int64_t mode;
        bool enabled;
        bool hell, insane;
    };
    const Case cases[] = {
        {10, true, true, true},    // both, the default
        {2, true, true, false},    // HELL alone
        {3, true, false, true},    // INSANE alone
        {0, true, false, false},   // another difficulty's number
        {7, true, false, false},   // any other value
        {10, false, false, false}, // switched off
        {2, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.enabled ? " on" : " off"));
        // Set before the logic is made, so each case starts with its switch in place.
        SetSwitch(c.mode, c.enabled);
        auto logic = Logic();
        EXPECT_EQ(logic->IsHellModeEnableWithId(kHell), c.hell);
        EXPECT_EQ(logic->IsHellModeEnableWithId(kInsane), c.insane);
        // Asked in each case, because no value of the switch may bring the lower difficulties in.
        EXPECT_FALSE(logic->IsHellModeEnableWithId(kNormal));
        EXPECT_FALSE(logic->IsHellModeEnableWithId(kHard));
    }
}

TEST_F(HellModeLogicTest, TheDefaultsAloneLetBothHardDifficultiesCostTheSouls) {
    auto logic = Logic();
    EXPECT_TRUE(logic->IsHellModeEnableWithId(kHell));
    EXPECT_TRUE(logic->IsHellModeEnableWithId(kInsane));
}

TEST_F(HellModeLogicTest, AnAffectedDungeonWithTheSwitchOffLogsThatThePenaltyIsDisabled) {
    SetSwitch(10, false);
    auto logic = Logic();
    // The unaffected dungeon goes first, so the count of 0 proves that the difficulty is checked
    // before the disabled penalty is logged.
    EXPECT_FALSE(logic->IsHellModeEnableWithId(kNormal));
    EXPECT_EQ(log.Count("Death penalty disabled!!!!!!"), 0) << "only an affected difficulty is reported";
    EXPECT_FALSE(logic->IsHellModeEnableWithId(kHell));
    EXPECT_EQ(log.Count("Death penalty disabled!!!!!!"), 1);
}

TEST_F(HellModeLogicTest, ADungeonTheTableLacksHasNoPenalty) {
    auto logic = Logic();
    // An unknown id means "no penalty" plus a logged error with the id in it, not an exception.
    EXPECT_FALSE(logic->IsHellModeEnableWithId(987654));
    EXPECT_TRUE(log.HasError("987654"));
}

// --- The loss ---------------------------------------------------------------

TEST_F(HellModeLogicTest, AFirstDeathLeavesOneTombstoneWithEverySoulWhereTheHeroFell) {
    hero->SetSoul(420, "test");
    SpawnHero(17.5f);
    std::vector<std::string> sources;
    // Registered after the souls are set to 420, so the one change recorded is the loss.
    [[maybe_unused]] const auto listening = hero->ListenToSoulChangedEvent(
        [&sources](int32_t before, int32_t after, std::string_view source) {
            sources.push_back(std::to_string(before) + ">" + std::to_string(after) + " " + std::string(source));
        });
    auto logic = Logic();

    logic->OnDungeonLose(kHell);

    EXPECT_EQ(hero->GetSoul(), 0);
    EXPECT_EQ(sources, std::vector<std::string>{"420>0 Dungeon.HellModeDeath"});
    // The ledger files the amount under "HellMode", a different name from the source passed to the
    // listener. Find gives a pointer, which has to be checked before it is read.
    const int32_t* ledger = hero->GetSoulLogData().logConsumeSoul.Find("HellMode");
    ASSERT_NE(ledger, nullptr);
    EXPECT_EQ(*ledger, 420);
    ASSERT_EQ(Record().GetNumberOfDeathLocations(), 1);
    const userdata::DeathLocation& left = Record().ShowDeathLocations().front();
    EXPECT_EQ(left.id, 1);
    EXPECT_EQ(left.dungeonId, kHell);
    EXPECT_FLOAT_EQ(left.x, 17.5f);
    EXPECT_EQ(left.soul, 420);
    EXPECT_EQ(logic->GetDeathLocationsCount(), 1) << "the lose popup's first-death notice";
    EXPECT_FALSE(logic->IsJustRemoveOldestLocation());
}

TEST_F(HellModeLogicTest, ADeathBeyondTheLimitGivesUpTheOldestTombstoneUntilTheNextStart) {
    // Three saved tombstones fill the limit. One belongs to another dungeon and still counts, so
    // the new death gets id 4 and pushes out id 1.
    SaveLocation(kHell, 1.0f, 10);
    SaveLocation(kInsane, 2.0f, 20);
    SaveLocation(kHell, 3.0f, 30);
    hero->SetSoul(40, "test");
    SpawnHero(4.0f);
    auto logic = Logic(3);

    logic->OnDungeonLose(kHell);

    EXPECT_EQ(SavedIds(), (std::vector<int32_t>{2, 3, 4}));
    ASSERT_NE(Record().GetLastestRemovedLocation(), nullptr);
    EXPECT_EQ(Record().GetLastestRemovedLocation()->id, 1);
    EXPECT_TRUE(logic->IsJustRemoveOldestLocation());

    // A new logic on the same hero gives the same answer, so the removal is remembered in the
    // hero's record and not in the logic.
    auto nextRun = Logic(3);
    EXPECT_TRUE(nextRun->IsJustRemoveOldestLocation()) << "the record keeps it until a run starts";
    // Starting any run clears the memory, even in a dungeon that has no penalty.
    nextRun->OnDungeonStart(kNormal);
    EXPECT_FALSE(nextRun->IsJustRemoveOldestLocation());
}

TEST_F(HellModeLogicTest, ALossWithoutSoulsLeavesNoTombstoneAndPushesNoneOut) {
    SaveLocation(kHell, 1.0f, 10);
    SaveLocation(kHell, 2.0f, 20);
    SaveLocation(kHell, 3.0f, 30);
    // The hero's souls are never set here, so there is nothing to lose. The list is full, so a
    // tombstone made anyway would have pushed out id 1.
    SpawnHero(4.0f);
    auto logic = Logic(3);

    logic->OnDungeonLose(kHell);

    EXPECT_EQ(SavedIds(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Record().id, 3) << "no id is given out";
    EXPECT_FALSE(logic->IsJustRemoveOldestLocation());
    EXPECT_TRUE(hero->GetSoulLogData().logConsumeSoul.Empty()) << "nothing is taken";
}

TEST_F(HellModeLogicTest, ALossOutsideTheHardDifficultiesKeepsTheSoulsAndTheRecord) {
    for (const int32_t dungeonId : {kNormal, kHard}) {
        SCOPED_TRACE(dungeonId);
        hero->SetSoul(300, "test");
        SpawnHero(4.0f);
        Logic()->OnDungeonLose(dungeonId);
        EXPECT_EQ(hero->GetSoul(), 300);
        EXPECT_EQ(Record().GetNumberOfDeathLocations(), 0);
        // The id counter is checked too, since a location that was added and removed again would
        // have moved it.
        EXPECT_EQ(Record().id, 0);
    }
}

TEST_F(HellModeLogicTest, AHeroWhosePositionCannotBeReadLeavesTheTombstoneAtFive) {
    hero->SetSoul(50, "test");
    // No hero was spawned, so the position cannot be read. The loss still goes through with the
    // fallback x and logs one error.
    auto logic = Logic();
    logic->OnDungeonLose(kHell);
    ASSERT_EQ(Record().GetNumberOfDeathLocations(), 1);
    EXPECT_FLOAT_EQ(Record().ShowDeathLocations().front().x, HellModeLogic::FALLBACK_DEATH_X);
    EXPECT_EQ(log.Errors().size(), 1u);
}

// --- Placing the tombstones --------------------------------------------------

TEST_F(HellModeLogicTest, EveryTombstoneOfTheDungeonIsPlacedAtItsXOnceItsTemplateArrives) {
    SaveLocation(kHell, 8.0f, 100);
    SaveLocation(kInsane, 9.0f, 200);
    SaveLocation(kHell, 8.0f, 300);
    // The hero stands far from both tombstones, so this test sees nothing but the placing.
    SpawnHero(-50.0f);
    auto logic = Logic();

    logic->OnDungeonStart(kHell);
    // One load per tombstone of this dungeon, although the path is the same: ids 1 and 3 match, id
    // 2 belongs to kInsane.
    EXPECT_EQ(loader.Paths(), (std::vector<std::string>(2, std::string(HellModeLogic::TOMBSTONE_PATH))));
    EXPECT_TRUE(logic->Trackers().empty()) << "nothing stands before the loads answer";

    loader.DeliverAll();
    ASSERT_EQ(logic->Trackers().size(), 2u);
    // Trackers keep the order of the record, without a gap for the location that was skipped.
    EXPECT_EQ(logic->Trackers()[0].DeathLocation().id, 1);
    EXPECT_EQ(logic->Trackers()[1].DeathLocation().id, 3);
    for (const int32_t id : {1, 3}) {
        SCOPED_TRACE(id);
        SceneObject* tombstone = Tombstone(id);
        ASSERT_NE(tombstone, nullptr) << "two tombstones at the same x both stand";
        EXPECT_EQ(tombstone->GetTransform().Position(), (Vector3{8.0f, 0.0f, 0.0f}));
    }
    EXPECT_EQ(Tombstone(2), nullptr) << "another dungeon's tombstone";
}

TEST_F(HellModeLogicTest, ATombstoneThatFailsToLoadIsLeftOutOfTheRunAndStaysSaved) {
    SaveLocation(kHell, 8.0f, 100);
    SaveLocation(kHell, 9.0f, 200);
    auto logic = Logic();
    logic->OnDungeonStart(kHell);

    // The oldest load belongs to id 1, so that tombstone drops out and id 2 gets its template. The
    // saved record is left alone, so id 1 is not lost with the failed load.
    loader.Fail("disk on fire");
    loader.Deliver();

    EXPECT_TRUE(log.HasError("Cannot load tombstone prefab: disk on fire"));
    ASSERT_EQ(logic->Trackers().size(), 1u);
    EXPECT_EQ(logic->Trackers()[0].DeathLocation().id, 2);
    EXPECT_EQ(SavedIds(), (std::vector<int32_t>{1, 2}));
}

TEST_F(HellModeLogicTest, ATombstoneArrivingAfterTheRunEndedIsNotPlaced) {
    SaveLocation(kHell, 8.0f, 100);
    // The logic is a temporary and is gone at the end of this statement, while its load is still
    // waiting. The answer that follows must do nothing without it.
    Logic()->OnDungeonStart(kHell);
    loader.DeliverAll();
    EXPECT_EQ(Tombstone(1), nullptr);
}

// --- Collecting ----------------------------------------------------------------

TEST_F(HellModeLogicTest, TheHeroCollectsATombstoneWithinTwoUnitsDepthIgnored) {
    struct Case {
        Vector3 hero;
        bool collected;
    };
    // The limit is a straight-line distance that includes 2.0 itself. At (11.5, 1.5) each axis is
    // just 1.5 away, but the distance is the root of 2.25 + 2.25, about 2.12, so a check per axis
    // would be wrong.
    const Case cases[] = {
        {{10.0f, 0.0f, 0.0f}, true},
        {{12.0f, 0.0f, 0.0f}, true},   // exactly 2.0 away
        {{8.0f, 0.0f, 0.0f}, true},
        {{12.01f, 0.0f, 0.0f}, false},
        {{10.0f, 2.0f, 0.0f}, true},   // above it
        {{10.0f, 2.01f, 0.0f}, false},
        {{11.5f, 1.5f, 0.0f}, false},  // 2.12 away on the diagonal
        {{10.0f, 0.0f, 30.0f}, true},  // depth does not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hero.x << ", " << c.hero.y << ", " << c.hero.z);
        // Fresh data for each case, so the location saved next is the only one and there is a
        // single tracker.
        hero = std::make_shared<userdata::MainCharacterData>();
        SaveLocation(kHell, 10.0f, 100);
        core::Entity& heroEntity = SpawnHero(0.0f);
        auto logic = StartedRun(kHell);
        // The run starts with the hero 10 units away, so whatever is collected comes from the move
        // and the three ticks after it.
        MoveHero(heroEntity, c.hero);
        Ticks(*logic, 3);
        EXPECT_EQ(logic->Trackers().at(0).Collected(), c.collected);
    }
}

TEST_F(HellModeLogicTest, TrackersMoveOnEveryThirdTick) {
    SaveLocation(kHell, 10.0f, 100);
    SpawnHero(10.0f);
    auto logic = StartedRun(kHell);

    // The hero stands on the tombstone from the start, so only the tick count holds back the
    // collection.
    Ticks(*logic, 2);
    EXPECT_FALSE(logic->Trackers()[0].Collected());
    Ticks(*logic, 1);
    EXPECT_TRUE(logic->Trackers()[0].Collected());
}

TEST_F(HellModeLogicTest, ACollectedTombstoneBreaksWhereItStood) {
    SaveLocation(kHell, 10.0f, 100);
    // Half a unit beside the tombstone, so the effect's position shows whether it was taken from
    // the tombstone (10) or the hero (10.5).
    SpawnHero(10.5f);
    auto logic = StartedRun(kHell);
    Ticks(*logic, 3);
    EXPECT_EQ(loader.Paths(), std::vector<std::string>{std::string(HellModeLogic::TOMBSTONE_BREAK_PATH)});

    loader.Deliver();
    // Completes pending destructions before the scene is searched for the old tombstone.
    scene.FlushDestroyed();
    EXPECT_EQ(Tombstone(1), nullptr);
    SceneObject* broken = scene.FindRoot("BattleFieldIndicator_Break");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->GetTransform().Position(), (Vector3{10.0f, 0.0f, 0.0f}));

    // Six more ticks are two more tracker steps with the hero still in range; a collected
    // tombstone must not ask for the effect again.
    Ticks(*logic, 6);
    EXPECT_TRUE(loader.requests.empty()) << "a tombstone breaks once";
}

TEST_F(HellModeLogicTest, ABreakEffectThatFailsToLoadLeavesTheTombstoneCollected) {
    SaveLocation(kHell, 10.0f, 100);
    SpawnHero(10.0f);
    auto logic = StartedRun(kHell);
    Ticks(*logic, 3);

    loader.Fail("gone");

    EXPECT_TRUE(log.HasError("Cannot load prefab Effect/Effect Other/BattleFieldIndicator_Break error: gone"));
    // The tombstone is replaced when the effect arrives, so after a failed load it stays visible.
    // It counts as collected all the same, and the win pays its 100 souls.
    EXPECT_NE(Tombstone(1), nullptr);
    EXPECT_TRUE(logic->Trackers()[0].Collected());
    EXPECT_EQ(logic->OnDungeonWin(kHell), 100);
}

TEST_F(HellModeLogicTest, ATrackerFollowsTheHerosNewModelWhenTheOldOneIsDestroyed) {
    SaveLocation(kHell, 10.0f, 100);
    core::Entity& heroEntity = SpawnHero(0.0f);
    auto logic = StartedRun(kHell);

    auto* mediator = heroEntity.GetComponent<battle::CharacterMediatorComponent>();
    // The mediator gets a new model while the run is under way. The tracker has to ask it for the
    // current one; an object remembered from the start of the run would be the destroyed one at 0.
    SceneObject::Destroy(*mediator->GetSceneObject());
    SceneObject& newModel = scene.CreateObject("NewHero");
    newModel.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    mediator->UpdateModel(newModel);

    Ticks(*logic, 3);
    EXPECT_TRUE(logic->Trackers()[0].Collected());
}

TEST_F(HellModeLogicTest, ATrackerWithoutItsTombstoneOrAHeroFailsLoudly) {
    using test_support::Thrown;
    SaveLocation(kHell, 10.0f, 100);
    {
        // No hero exists yet, so the third tick is the first to need one and throws.
        auto logic = StartedRun(kHell);
        EXPECT_EQ(test_support::ThrownBy([&] { Ticks(*logic, 3); }),
                  (Thrown{"NullReferenceError", "Hero game object is null"}));
    }
    // With a hero on the board, the error below can come only from the destroyed tombstone.
    SpawnHero(0.0f);
    auto logic = StartedRun(kHell);
    // This run's tombstone, and the one the run above left standing.
    while (SceneObject* tombstone = Tombstone(1)) SceneObject::Destroy(*tombstone);
    EXPECT_EQ(test_support::ThrownBy([&] { Ticks(*logic, 3); }),
              (Thrown{"NullReferenceError", "Tomstone game object is null"}));
}

// --- The win -----------------------------------------------------------------

TEST_F(HellModeLogicTest, AWinBringsBackTheCollectedTombstonesAndKeepsTheOthers) {
    SaveLocation(kHell, 10.0f, 100);
    SaveLocation(kHell, 30.0f, 250);
    SaveLocation(kHell, 60.0f, 700);
    SaveLocation(kInsane, 10.0f, 1000);
    core::Entity& heroEntity = SpawnHero(10.0f);
    auto logic = StartedRun(kHell);
    // Collects id 1 at x = 10. The move to 30 and three more ticks add id 2.
    Ticks(*logic, 3);
    MoveHero(heroEntity, {30.0f, 0.0f, 0.0f});
    Ticks(*logic, 3);

    // 100 + 250 = 350. The two collected locations leave the record, while id 3 was never reached
    // and id 4 belongs to another dungeon despite its equal x.
    EXPECT_EQ(logic->OnDungeonWin(kHell), 350);
    EXPECT_EQ(SavedIds(), (std::vector<int32_t>{3, 4}));
}

TEST_F(HellModeLogicTest, AWinWithoutCollectingBringsBackNothing) {
    SaveLocation(kHell, 10.0f, 100);
    SpawnHero(50.0f);
    auto logic = StartedRun(kHell);
    Ticks(*logic, 3);
    // The hero was 40 units away, so the win returns 0 and the location stays for a later run.
    EXPECT_EQ(logic->OnDungeonWin(kHell), 0);
    EXPECT_EQ(SavedIds(), std::vector<int32_t>{1});
}

// --- The set-up step ------------------------------------------------------------

class StandInSystem final : public core::EntitySystemWithTime {
public:
    // Does nothing when run; the tests use these systems only for their place in the run order.
    void Process(float) override {}
};

class InitHellModeLogicCommandTest : public HellModeLogicTest {
protected:
    InitHellModeLogicCommandTest() {
        // The board has to hold the world and the run data before the command executes.
        board.SetEntry<core::EntityWorld*>(dungeon::DungeonService::Keys::ENTITY_WORLD, &world);
        board.SetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME, &runData);
        runData.hero = hero;
        // A limit of 1 differs from the 3 used elsewhere, so the test of the limit can tell that
        // it was read from the configuration.
        playState.configManager = Tables(1);
        playState.adventureDungeonEnter = kHell;
    }

    // A complete set of services, made anew on each call, so a test can take one out without
    // affecting the next.
    dungeon::InitHellModeLogicCommand::Services Services() {
        dungeon::InitHellModeLogicCommand::Services services;
        services.configManager = playState.configManager;
        services.resourcesLoader = &loader;
        services.playState = &playState;
        services.board = &board;
        services.injectionBinder = &battleScene.Injection();
        services.scene = &scene;
        services.remoteConfig = &remoteConfig;
        services.sceneLoader = &sceneLoader;
        return services;
    }
    void Run(dungeon::InitHellModeLogicCommand::Services services) {
        // The command is released when Run returns, so the logic it made has to be held by others
        // to answer loads and ticks later on.
        std::make_shared<dungeon::InitHellModeLogicCommand>(std::move(services))->Execute();
    }

    battle::testing::TestHeroRunData runData;
    dungeon_test::FixedGameStaticData playState;
    dungeon_test::CountingSceneLoader sceneLoader;
    platform::inject::Context battleScene{&core::DLog::LogException};
};

TEST_F(InitHellModeLogicCommandTest, TheRunsLogicPlacesTheDungeonsTombstonesAndIsHandedOut) {
    SaveLocation(kHell, 10.0f, 100);
    SaveLocation(kNormal, 10.0f, 200);
    SaveLocation(kHell, 40.0f, 300);
    // A leftover from an earlier run. It is gone afterwards, which shows that the command also
    // starts the run on the new logic.
    Record().lastestRemovedLocation = std::make_unique<userdata::DeathLocation>();

    Run(Services());

    ASSERT_TRUE(sceneLoader.errors.empty()) << sceneLoader.errors.front();
    EXPECT_EQ(loader.Paths(), (std::vector<std::string>(2, std::string(HellModeLogic::TOMBSTONE_PATH))));
    EXPECT_FALSE(Record().GetLastestRemovedLocation());
    const auto logic = battleScene.Injection().TryGet<HellModeLogic>();
    ASSERT_NE(logic, nullptr);
    // The same object is handed out under its own type and two interfaces. Separate instances
    // would not share which tombstones were collected.
    EXPECT_EQ(battleScene.Injection().TryGet<dungeon::TombstoneSouls>().get(), logic.get()) << "the win asks it";
    EXPECT_EQ(battleScene.Injection().TryGet<dungeon::HellModeLoss>().get(), logic.get()) << "the loss asks it";
    EXPECT_EQ(board.GetEntry<dungeon::HellModeLoss*>(dungeon::DungeonService::Keys::HELL_MODE_LOGIC), logic.get());
}

TEST_F(InitHellModeLogicCommandTest, TheLimitIsTheGameConfigurations) {
    SaveLocation(kHell, 10.0f, 100);
    // A loss without souls leaves no tombstone, so a few are needed here. The new location gets id
    // 2 and, with a limit of 1, pushes out id 1.
    hero->SetSoul(5, "test");
    SpawnHero(3.0f);
    Run(Services());

    battleScene.Injection().Get<dungeon::HellModeLoss>()->OnDungeonLose(kHell);
    EXPECT_EQ(SavedIds(), std::vector<int32_t>{2}) << "one tombstone at most";
}

// Set after the death system and before the item drops, it runs between them.
TEST_F(InitHellModeLogicCommandTest, TheBattleTicksTheLogicInTheDeathLayer) {
    auto& systems = world.SystemManager();
    // Two systems share number 10, one set before the command and one after it; the third has 9.
    // Lower numbers run first and equal ones run in the order they were set, so the hell system
    // must end up between the two with 10.
    const auto* before = &systems.SetSystem(std::make_unique<StandInSystem>(), core::GameLoopType::Update, 10);
    const auto* below = &systems.SetSystem(std::make_unique<StandInSystem>(), core::GameLoopType::Update, 9);
    SaveLocation(kHell, 10.0f, 100);
    SpawnHero(10.0f);

    Run(Services());
    const auto* after = &systems.SetSystem(std::make_unique<StandInSystem>(), core::GameLoopType::Update, 10);

    const auto* hell = systems.GetSystem<dungeon::HellModeEntitySystem>();
    ASSERT_NE(hell, nullptr);
    // The casts only fit the element type of the list; the pointers are compared, never written
    // through.
    const std::vector<core::EntitySystem*> expected{const_cast<StandInSystem*>(below),
                                                    const_cast<StandInSystem*>(before),
                                                    const_cast<dungeon::HellModeEntitySystem*>(hell),
                                                    const_cast<StandInSystem*>(after)};
    EXPECT_EQ(systems.RunOrder(core::GameLoopType::Update), expected);

    // The loads must be answered before the ticks, or there would be no tracker to step. The third
    // update then collects the tombstone.
    loader.DeliverAll();
    for (int tick = 0; tick < 3; ++tick) world.Update(0.02f);
    const auto logic = battleScene.Injection().Get<HellModeLogic>();
    ASSERT_EQ(logic->Trackers().size(), 1u);
    EXPECT_TRUE(logic->Trackers()[0].Collected());
}

TEST_F(InitHellModeLogicCommandTest, ADungeonWithoutTombstonesStillRunsTheSystem) {
    SaveLocation(kNormal, 10.0f, 100);
    Run(Services());
    // The saved tombstone belongs to another dungeon, so nothing is loaded, yet the system is
    // still set up.
    EXPECT_TRUE(loader.requests.empty());
    EXPECT_NE(world.SystemManager().GetSystem<dungeon::HellModeEntitySystem>(), nullptr);
}

TEST_F(InitHellModeLogicCommandTest, AMissingServiceTakesThePlayerOutOfTheBattleNamingIt) {
    struct Case {
        const char* missing;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*remove)(dungeon::InitHellModeLogicCommand::Services&);
    };
    const Case cases[] = {
        {"RemoteConfig", [](auto& s) { s.remoteConfig = nullptr; }},
        {"ConfigManager", [](auto& s) { s.configManager = nullptr; }},
        {"ResourcesLoader", [](auto& s) { s.resourcesLoader = nullptr; }},
        {"Scene", [](auto& s) { s.scene = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // The loader is shared by the cases, so it is emptied to make the count of 1 hold for
        // each.
        sceneLoader.errors.clear();
        auto services = Services();
        c.remove(services);
        // The failure goes two ways: the exception stops the sequence, and the scene loader
        // receives a message naming the service.
        EXPECT_THROW(Run(services), std::exception) << "the sequence stops";
        ASSERT_EQ(sceneLoader.errors.size(), 1u);
        EXPECT_NE(sceneLoader.errors[0].find(std::string(c.missing) + " is null"), std::string::npos)
            << sceneLoader.errors[0];
        // All cases share one world, so a system left behind by any failed set-up would show here.
        EXPECT_EQ(world.SystemManager().GetSystem<dungeon::HellModeEntitySystem>(), nullptr);
    }
}

}  // namespace GAME_FILE_LOCAL
