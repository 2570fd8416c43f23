/*
 * Runs an adventure mode object against dungeon 1 of the real dungeon table and checks what it
 * leaves in a set of recording doubles. The fixture constructor loads the tables and copies the
 * node, and Mode() then builds a mode whose services point back into the fixture. A mode starts
 * unbound: reading its tables or its interface logic throws until MapBindingContext has run, so
 * most tests bind first and some check the refusal before that. Counting loads, making start
 * logics and asking for equipment visuals are tested without binding. Results are read from the
 * shared doubles after the calls, such as the battle count, the slots asked for and the binder
 * seen by the interface factory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "config/dungeon/Dungeon.h"
#include "core/DLog.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/fighters/FighterFixture.h"
#include "config/fighters/MonsterData.h"
#include "config/heroes/HeroLevelStats.h"
#include "battle/damage/HealthComponent.h"
#include "config/stats/EntityAbilities.h"
#include "config/monsters/MonsterConfig.h"
#include "platform/Error.h"
#include "dungeon/modes/adventure/AdventureModeLogic.h"
#include "dungeon/modes/adventure/DefaultDungeonStartLogic.h"
#include "dungeon/ports/AdventurePlayState.h"
#include "dungeon/ports/EquipmentVisualRules.h"
#include "dungeon/ports/HeroVisuals.h"
#include "dungeon/signals/SceneSignals.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/Context.h"
#include "platform/json/Json.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/skills/FighterEntityWorld.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

// The keys in the level block join group, id and level, so "1002_1_5" is group 1002, id 1, level
// 5. The mob and the boss hold the same HP, Def and Atk, so a difference between their generated
// stats can come only from how the mode treats the two.
constexpr const char* kNodeMonsters = R"({
    "basic": {"1002_1": {"id": 1, "groupId": 1002, "name": "MONSTER_1002_1_NAME"},
              "4005_1": {"id": 1, "groupId": 4005, "name": "MONSTER_4005_1_NAME"}},
    "level_1_3_NORMAL": {
        "1002_1_5": {"level": 5, "id": 1, "groupId": 1002, "type": "mob", "HP": 1000, "Def": 20, "Atk": 100},
        "4005_1_5": {"level": 5, "id": 1, "groupId": 4005, "type": "boss", "HP": 1000, "Def": 20, "Atk": 100}}})";

// The shipped dungeon table with dungeon 1's stat scale and the resurrection
// switch set.
std::string NodeTable(double statScale, bool resurrection) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/config/DungeonConfig.json");
    std::stringstream text;
    text << file.rdbuf();
    platform::json::Json table = platform::json::Parse(text.str());
    // Just these two values are replaced and the rest stays as shipped. Expectations on other
    // columns of dungeon 1 therefore depend on the data file and can fail when that file is
    // edited.
    table["dungeons"]["1"]["statScale"] = statScale;
    table["constants"]["0"]["enableResurrectionInDungeon"] = resurrection;
    return platform::json::Dump(table);
}

// Plain storage with no counting of its own: the number rises only when the mode writes a higher
// one through SetBattleCount. Both fields start at 0, so an entered id of 1 proves that the mode
// made the call.
class CountingAdventureState final : public dungeon::AdventurePlayState {
public:
    int32_t BattleCount() override { return battleCount; }
    void SetBattleCount(int32_t count) override { battleCount = count; }
    void SetCurrentAdventureDungeon(int32_t dungeonId) override { entered = dungeonId; }
    int32_t battleCount = 0;
    int32_t entered = 0;
};

// Answers every slot with its type as the visual id; the wing slot is empty.
class SlotRules final : public dungeon::EquipmentVisualRules {
public:
    void GetEquipmentVisualInfo(const userdata::MainCharacterData&, config::EquipmentType type, bool checkEnableVisual,
                                dungeon::CharacterVisualInfo& info) override {
        // Recorded before the wing check below, so a slot that turns out empty still appears in
        // the list of questions, in the order asked.
        asked.push_back(type);
        EXPECT_TRUE(checkEnableVisual);
        // The info is left as the caller passed it in, which means an empty slot is shown by what
        // this double does not write.
        if (type == config::EquipmentType::COSMETIC_WING) return;
        // The slot's own number serves as the visual id, so a test can tell which slot an answer
        // came from. An answer for COSMETIC_WEAPON, for example, cannot pass for one for WEAPON.
        info = {static_cast<int32_t>(type), 1, true};
    }
    void GetEquippedPet(const userdata::MainCharacterData&, dungeon::PetCollectVisualData&) override {}
    std::vector<config::EquipmentType> asked;
};

// Does nothing on a win. It and the lose logic below only give the factories something to return,
// since no test of this fixture plays out an outcome.
class NoWinLogic final : public dungeon::IOnBattleWinLogic {
public:
    void OnExcute() override {}
};
class NoLoseLogic final : public dungeon::IOnBattleLoseLogic {
public:
    void OnExcute(dungeon::Metric&, config::ConfigManager&, battle::DungeonLoseReason) override {}
};

class AdventureModeLogicTest : public ::testing::Test {
protected:
    // TEST_F constructs the fixture without arguments, so the tests here run with a stat scale of
    // 2.0. Another scale would need a derived fixture that passes it on.
    explicit AdventureModeLogicTest(double statScale = 2.0) {
        configs = fighter_test::RegistryOf({{&config::MonsterConfig::Type(), kNodeMonsters},
                                            {&config::DungeonConfig::Type(), NodeTable(statScale, true)}});
        playState.configManager = configs;
        // Copies the row out of the table. The lookup result is dereferenced unchecked, so the
        // table must hold dungeon 1 for any test of the fixture to run.
        node = *configs->GetConfig<config::DungeonConfig>()->GetDungeonInfo(1);
    }

    // Returns the mode unbound, and each test decides when to bind it. The services hold raw
    // pointers to fixture members and a lambda that captures the fixture, so the mode must not
    // outlive the test. Tests keep it in a local, which is destroyed before the fixture.
    std::unique_ptr<dungeon::AdventureModeLogic> Mode() {
        dungeon::AdventureModeLogic::Services services;
        services.playState = &playState;
        services.adventureState = &adventureState;
        services.equipmentVisuals = &rules;
        // Stores the binder's address and not a copy, so a test can check that the mode passed on
        // the very binder it was bound with.
        services.makeInterfaceLogic = [this](const config::Dungeon& row, platform::inject::InjectionBinder& binder) {
            interfaceMadeWith.push_back({row.id, &binder});
            return std::make_unique<dungeon_test::ScriptedInterfaceLogic>();
        };
        services.makeWinLogic = [](platform::inject::InjectionBinder&, const userdata::MainCharacterData&) {
            return std::make_unique<NoWinLogic>();
        };
        services.makeLoseLogic = [](platform::inject::InjectionBinder&, userdata::MainCharacterData&) { return std::make_unique<NoLoseLogic>(); };
        return std::make_unique<dungeon::AdventureModeLogic>(node, std::make_shared<userdata::MainCharacterData>(),
                                                             std::move(services));
    }

    std::shared_ptr<config::ConfigManager> configs;
    dungeon_test::FixedGameStaticData playState;
    CountingAdventureState adventureState;
    SlotRules rules;
    config::Dungeon node;
    // GoogleTest builds a new fixture for each test, so bindings made in one test never reach the
    // next.
    platform::inject::Context scene{&core::DLog::LogException};
    // The node and the binder each interface logic was made with.
    std::vector<std::pair<int32_t, platform::inject::InjectionBinder*>> interfaceMadeWith;
};

TEST_F(AdventureModeLogicTest, TheSetUpSequenceBindsItsTwentyFourStepsInOrderToTheFinishOfLoading) {
    auto mode = Mode();
    mode->MapBindingContext(scene.Injection(), scene.Commands());

    const std::vector<std::string> steps = dungeon::AdventureModeLogic::SetUpSequence();
    // An ASSERT, because the fixed indexes below would read past the end of a shorter list.
    ASSERT_EQ(steps.size(), 24u);
    EXPECT_EQ(steps.front(), "InitBattleEnvirnomentCmd");
    EXPECT_EQ(steps[14], "SpawnMainCharacterCmd");
    EXPECT_EQ(steps[18], "InitDungeonSystemCmd");
    EXPECT_EQ(steps.back(), "AdventureModeFinishSetupDungeonCmd");
    // The list gives the names and their order, while this counts the commands really bound to the
    // signal. A step that is listed but not bound makes the two disagree.
    EXPECT_EQ(scene.Injection().Get<dungeon::FinishLoadDungeonSignal>()->BoundCommands().CommandCount(), 24u);
    EXPECT_EQ(adventureState.entered, 1) << "the node is the current adventure dungeon";
}

// The screen reads the battle's blackboard, which exists only once the
// battle scene binds the mode.
TEST_F(AdventureModeLogicTest, TheInterfaceLogicIsMadeForTheNodeWhenTheBattleBindsTheMode) {
    auto mode = Mode();
    // Building the mode must not call the factory yet. Together with the size of 1 after binding,
    // this pins the creation to MapBindingContext.
    EXPECT_TRUE(interfaceMadeWith.empty());
    EXPECT_THROW(mode->GetDungeonInterfaceLogic(), std::exception);

    mode->MapBindingContext(scene.Injection(), scene.Commands());
    ASSERT_EQ(interfaceMadeWith.size(), 1u);
    EXPECT_EQ(interfaceMadeWith[0].first, 1);
    EXPECT_EQ(interfaceMadeWith[0].second, &scene.Injection());
    // A dynamic_cast on a pointer gives null for another type, so a wrong logic fails the
    // expectation and does not throw.
    EXPECT_NE(dynamic_cast<dungeon_test::ScriptedInterfaceLogic*>(&mode->GetDungeonInterfaceLogic()), nullptr);
}

// The potion event names the hero at the node entered, with its health as
// it is when the event is sent.
TEST_F(AdventureModeLogicTest, ThePotionEventCarriesTheNodeEnteredAndTheHeroesHealth) {
    auto mode = Mode();
    skills::testing::BeatableFighterRows rows;
    config::EntityAbilities abilities;
    abilities.HP = 1000;
    battle::HealthComponent health(rows, abilities, nullptr);
    // Current health is set apart from the maximum of 1000, so the text "100.000000/1000.000000"
    // shows that both values are sent and in which order.
    health.SetCurHealth(100.0f);
    dungeon_test::RecordingMetric metric;
    // This call fails before anything is recorded: the list compared at the end holds one event,
    // the one sent after binding.
    EXPECT_THROW(mode->SendUseHpPotionMetric(metric, mode->MainCharacterData(), health), platform::Error)
        << "the node's table is read only once the bindings are made";

    mode->MapBindingContext(scene.Injection(), scene.Commands());
    mode->SendUseHpPotionMetric(metric, mode->MainCharacterData(), health);
    EXPECT_EQ(metric.events, std::vector<std::string>{"potion node 1 hp 100.000000/1000.000000"});
}

TEST_F(AdventureModeLogicTest, EachLoadCountsABattle) {
    auto mode = Mode();
    // No binding is needed to count a load. One mode loaded twice takes the count from 0 to 2, so
    // counting goes by load and not by mode.
    mode->OnStartLoadScene();
    mode->OnStartLoadScene();
    EXPECT_EQ(adventureState.battleCount, 2);
}

TEST_F(AdventureModeLogicTest, TheTablesAreReadOnlyOnceTheBindingsAreMade) {
    auto mode = Mode();
    EXPECT_THROW(mode->IsCanResurrection(), platform::Error);
    mode->MapBindingContext(scene.Injection(), scene.Commands());
    EXPECT_TRUE(mode->IsCanResurrection());
    EXPECT_EQ(mode->CurrentlyEnterDungeonInfo().id, 1);
    // Starts as null and must still be null after the failed lookup, so a caller can test the
    // pointer as well as the returned bool.
    const config::IDungeonInfo* found = nullptr;
    EXPECT_FALSE(mode->FindDungeonInfo(987654, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(mode->KeyRequire(), 5);
    EXPECT_EQ(mode->BattleMode(), config::BattleMode::Adventure);
}

// With the scale of 2.0, the mob's HP goes from 1000 to 2000, Atk from 100 to 200 and Def from 20
// to 40. The boss keeps 1000, 100 and 20 although its row lies in the same table and goes through
// the same call.
TEST_F(AdventureModeLogicTest, TheNodesStatScaleDoublesAMobAndLeavesABossAsTheTableHasIt) {
    auto mode = Mode();
    mode->MapBindingContext(scene.Injection(), scene.Commands());
    struct Case {
        int32_t groupId;
        double expectedHp, expectedAtk, expectedDef;
    };
    for (const Case& c : {Case{1002, 2000, 200, 40}, Case{4005, 1000, 100, 20}}) {
        SCOPED_TRACE(c.groupId);
        // Group, id and level select the row, so the first case reads "1002_1_5" and the second
        // "4005_1_5".
        auto monster = mode->GenerateMonsterData(c.groupId, 1, 5, *configs);
        auto stats = monster->GetHeroLevelStats();
        ASSERT_NE(stats, nullptr);
        EXPECT_DOUBLE_EQ(stats->HP, c.expectedHp);
        EXPECT_DOUBLE_EQ(stats->Atk, c.expectedAtk);
        EXPECT_DOUBLE_EQ(stats->Def, c.expectedDef);
    }
}

TEST_F(AdventureModeLogicTest, EveryRunGetsANewStartLogicWhoseOpeningIsOneFrame) {
    auto mode = Mode();
    auto first = mode->GetDungeonStartLogic();
    auto second = mode->GetDungeonStartLogic();
    // Both results are held at the same time, so two separate objects cannot share an address and
    // the comparison is reliable.
    EXPECT_NE(first, second);

    test_support::SteppedRoutineRunner routines;
    routines.StartRoutine(first->EffectPrepare(scene.Injection()), true);
    // The routine is still waiting after its start and is gone after one tick. An opening with no
    // wait would already show 0 here, and a longer one would still show 1 after the tick.
    EXPECT_EQ(routines.scheduler.Count(), 1u);
    routines.Tick();
    EXPECT_EQ(routines.scheduler.Count(), 0u);
}

TEST_F(AdventureModeLogicTest, EachSlotAsksForTheWornItemThenItsCosmeticAndAnEmptyWingShowsNone) {
    auto mode = Mode();
    const userdata::MainCharacterData hero;
    dungeon::CharacterVisualInfo weapon, cosmeticWeapon, wing;
    mode->EquippedEquipmentVisualInfo().GetWeaponInfo(hero, weapon, cosmeticWeapon);
    mode->EquippedEquipmentVisualInfo().GetWingInfo(hero, wing);

    // The weapon call asks for two slots, the worn item first, while the wing call asks for the
    // cosmetic slot alone. Comparing the whole list also catches an extra question or a swapped
    // order.
    EXPECT_EQ(rules.asked, (std::vector<config::EquipmentType>{config::EquipmentType::WEAPON,
                                                               config::EquipmentType::COSMETIC_WEAPON,
                                                               config::EquipmentType::COSMETIC_WING}));
    EXPECT_TRUE(weapon.available);
    EXPECT_EQ(cosmeticWeapon.visualId, static_cast<int32_t>(config::EquipmentType::COSMETIC_WEAPON));
    EXPECT_FALSE(wing.available);
}

}  // namespace GAME_FILE_LOCAL
