/*
 * Runs the command that enters a bloody tower floor and checks what it pays, records, loads and
 * reports, and in which order. The quest signal, the save request, the load signal and the
 * analytics double all write lines into one shared timeline, so a single comparison covers the
 * order across all of them. A test sets up the hero, the boosts or the relics first and then calls
 * Enter, which sets stamina and cost and executes a new command on a copy of the floor. The relic
 * slots are kept beside the timeline, in the metric itself.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/fighters/FighterFixture.h"
#include "core/DLog.h"
#include "config/enums/QuestType.h"
#include "dungeon/modes/tower/EnterBloodyTowerCmd.h"
#include "dungeon/signals/WinSignals.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "support/config/ShippedTableText.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/dungeon/UnusedBattleMode.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

using dungeon::AncientEquipmentMetric;

// A filled slot reads like "1:Hunter's Horn:7000". An empty one keeps its index but has no name
// and skill id -1, as in "2::-1".
std::string Slot(const AncientEquipmentMetric& slot) {
    return fmt::format("{0}:{1}:{2}", slot.index, slot.visualName, slot.skillId);
}

// The entry's analytics, in the timeline of everything the command does.
class TimelineMetric final : public dungeon::TowerEntryMetric {
public:
    // Keeps a reference and no copy, so the caller's vector must outlive the metric.
    explicit TimelineMetric(std::vector<std::string>& timeline) : timeline(timeline) {}

    void SendPlayerProgressionEnterTowerMode(const dungeon::TowerPlayerProgressionData& data,
                                             const dungeon::TowerEntryBoosts& boosts, const AncientEquipmentMetric& a1,
                                             const AncientEquipmentMetric& a2, const std::string& floor,
                                             const std::string& highest) override {
        // The three flags are printed as words with nothing between them, in the order experience
        // ticket, soul ticket, potion: "falsefalsetrue" means that only the potion is on.
        timeline.push_back(fmt::format("EnterTowerMode floor {0} highest {1} node {2} boosts {3}{4}{5}", floor, highest,
                                       data.floorId, boosts.expTicket, boosts.soulTicket, boosts.hpPotion));
        // Replaced at each entry, so after several entries only the slots of the last one can be
        // read.
        slots = {Slot(a1), Slot(a2)};
    }
    void StartTrackPlayerProgressionWinInTowerMode(double, const dungeon::TowerPlayerProgressionData&,
                                                   const AncientEquipmentMetric&, const AncientEquipmentMetric&,
                                                   const std::string&, const std::string&) override {
        timeline.push_back("StartTrackWin");
    }
    void StartTrackPlayerProgressionDieInTowerMode(const dungeon::TowerPlayerProgressionData&,
                                                   const AncientEquipmentMetric&, const AncientEquipmentMetric&, double,
                                                   const std::string&, const std::string&) override {
        timeline.push_back("StartTrackDie");
    }
    void StartTrackPlayerProgressionLoseTowerMode(const dungeon::TowerPlayerProgressionData&,
                                                  const AncientEquipmentMetric&, const AncientEquipmentMetric&,
                                                  const std::string& reason, double, const std::string&,
                                                  const std::string&) override {
        // The reason is part of the line, so the expected "StartTrackLose null" also checks that
        // the command passes the text "null".
        timeline.push_back("StartTrackLose " + reason);
    }
    void SendPlayerProgressionStartMatch(const dungeon::TowerPlayerProgressionData&, config::BattleMode mode,
                                         const std::string& arena, int32_t season) override {
        // The mode is written as its enum number, so the expected lines depend on the numeric
        // values of BattleMode.
        timeline.push_back(fmt::format("StartMatch {0} {1} {2}", static_cast<int>(mode), arena, season));
    }
    void StartTrackPlayerProgressionEndMatch(const dungeon::TowerPlayerProgressionData&, config::BattleMode mode,
                                             const std::string& arena, int32_t season, double) override {
        timeline.push_back(fmt::format("StartTrackEndMatch {0} {1} {2}", static_cast<int>(mode), arena, season));
    }
    void SendAncientEnterPvE(int32_t, int32_t, const AncientEquipmentMetric&, const AncientEquipmentMetric&) override {
        timeline.push_back("AncientEnterPvE");
    }

    std::vector<std::string>& timeline;
    std::vector<std::string> slots;
};

class EnterBloodyTowerCmdTest : public ::testing::Test {
protected:
    EnterBloodyTowerCmdTest() {
        configs = fighter_test::RegistryOf(
            {{&config::DungeonConfig::Type(), test_support::ShippedTableText("DungeonConfig")},
             {&config::BloodyTowerConfig::Type(), test_support::ShippedTableText("BloodyTowerConfig")},
             {&config::AncientEquipmentConfig::Type(), test_support::ShippedTableText("AncientEquipmentConfig")}});
        playState.configManager = configs;
        const config::BloodyTowerFloorInfo* row = nullptr;
        configs->GetConfig<config::BloodyTowerConfig>()->FindFloorById(301, row);
        // A copy, so that Enter can change the stamina cost without touching the row in the table.
        floor = *row;
        // Floor 2 is the last one that is not locked, and the entry event is expected to report it
        // as the highest while floor 1 is being entered.
        hero.GetBloodyTowerProgressData().bloodyTowerFloorDatas = {{1, userdata::FloorStatus::Cleared1Star},
                                                                   {2, userdata::FloorStatus::Unlocked},
                                                                   {3, userdata::FloorStatus::Locked}};
        questProgress.AddListener([this](config::QuestType type, int32_t amount) {
            timeline.push_back(fmt::format("quest {0} {1}", static_cast<int>(type), amount));
        });
        loadDungeon.AddListener([this](std::shared_ptr<dungeon::IBattleModeLogic> mode, dungeon::BattleSeed seed) {
            // The seed may be absent and would then be written as -1. The services below supply
            // 42, so "load 42" shows that their seed reached the signal.
            timeline.push_back(fmt::format("load {0}", seed.value_or(-1)));
            loaded = std::move(mode);
        });
    }

    // Each command gets pointers to the fixture's members and lambdas that read them when called,
    // so changes a test makes before Enter are seen. The fixture has to outlive the command.
    dungeon::EnterBloodyTowerCmd Command() {
        dungeon::EnterBloodyTowerCmd::Services services;
        services.playState = &playState;
        services.currentHero = [this] { return &hero; };
        // Returns a copy of the relics as they are at the time of the call.
        services.equippedAncients = [this](userdata::MainCharacterData&) { return ancients; };
        services.requestSave = [this] { timeline.push_back("save"); };
        services.makeMode = [this](std::shared_ptr<const config::BloodyTowerFloorInfo> info) {
            // Kept so that a test can check which floor the mode was made for.
            madeFor = info;
            return std::make_shared<dungeon_test::UnusedBattleMode>();
        };
        services.battleSeed = [] { return dungeon::BattleSeed(42); };
        services.questProgress = &questProgress;
        services.loadDungeon = &loadDungeon;
        services.metric = &metric;
        services.time = &time;
        return dungeon::EnterBloodyTowerCmd(services);
    }

    // Sets stamina and cost anew each time, so cases in a loop do not inherit what an earlier
    // entry left. The command gets its own copy of the floor.
    void Enter(int32_t stamina, int32_t cost) {
        hero.GetStaminaData().SetCurrentKey(static_cast<float>(stamina));
        floor.staminaRequire = cost;
        Command().Execute(std::make_shared<config::BloodyTowerFloorInfo>(floor));
    }

    std::shared_ptr<config::ConfigManager> configs;
    dungeon_test::FixedGameStaticData playState;
    config::BloodyTowerFloorInfo floor;
    userdata::MainCharacterData hero;
    std::vector<config::ChargedAncientSkill> ancients;
    std::vector<std::string> timeline;
    // Members are built in the order they are declared, so the timeline exists before the metric
    // refers to it. The same holds for the clock and the time source that takes it.
    TimelineMetric metric{timeline};
    dungeon::UpdateFirstAnniversaryQuestProgressSignal questProgress;
    dungeon::LoadDungeonSignal loadDungeon;
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    std::shared_ptr<dungeon::IBattleModeLogic> loaded;
    std::shared_ptr<const config::BloodyTowerFloorInfo> madeFor;
};

TEST_F(EnterBloodyTowerCmdTest, TheFloorsStaminaIsTakenNeverBelowZero) {
    struct Case {
        int32_t stamina;
        int32_t cost;
        float left;
    };
    // With 30 and a cost of 10, 20 is left. With 5 and a cost of 10 the result stops at 0 and does
    // not become -5. A cost of 0 leaves all 30.
    for (const Case& c : std::vector<Case>{{30, 10, 20.0f}, {10, 10, 0.0f}, {5, 10, 0.0f}, {30, 0, 30.0f}}) {
        Enter(c.stamina, c.cost);
        EXPECT_FLOAT_EQ(hero.GetStaminaData().curKey, c.left) << c.stamina << " less " << c.cost;
    }
}

TEST_F(EnterBloodyTowerCmdTest, AnEntryIsCountedAndSavedBeforeTheBattleLoadsThenTheSevenEventsFollowInOrder) {
    // Starts from a number other than zero, so that 5 proves an increment and not a fixed value.
    hero.GetBloodyTowerProgressData().entryCount = 4;
    Enter(30, 10);

    EXPECT_EQ(hero.GetBloodyTowerProgressData().entryCount, 5);
    ASSERT_NE(loaded, nullptr) << "the battle is loaded with the mode made for the floor";
    ASSERT_NE(madeFor, nullptr);
    EXPECT_EQ(madeFor->id, 301);
    // The first three lines are the quest progress, the save and the load; the seven analytics
    // events follow. In the entry event, floor 1 is the floor's number and node 301 is its row id.
    // The last three events stay in this order even though they come from different methods.
    const std::vector<std::string> expected{
        "quest 7 1",
        "save",
        "load 42",
        "EnterTowerMode floor 1 highest 2 node 301 boosts falsefalsefalse",
        "StartTrackWin",
        "StartTrackDie",
        "StartTrackLose null",
        "StartMatch 1 null -1",
        "StartTrackEndMatch 1 null -1",
        "AncientEnterPvE"};
    EXPECT_EQ(timeline, expected);
}

TEST_F(EnterBloodyTowerCmdTest, TheBoostFlagsAreTheTowersCountOfTheHerosToggles) {
    // The toggle is set in the play state, from which the command gets its boosts. The other two
    // are left unset and must be reported as false.
    playState.usedBoostItems[userdata::BoostItemType::HpPotion] = true;
    Enter(30, 10);
    // Index 3 is the first analytics event, after the quest, save and load lines. at() throws if
    // the timeline is shorter, so a missing event fails the test.
    EXPECT_EQ(timeline.at(3), "EnterTowerMode floor 1 highest 2 node 301 boosts falsefalsetrue");
}

TEST_F(EnterBloodyTowerCmdTest, TheHerosRelicsFillTheTwoSlotsInTurn) {
    struct Case {
        std::vector<int32_t> relics;
        std::vector<std::string> slots;
    };
    // Slots fill in the order of the relics, and there are two of them: with 7000, 7005 and 7012
    // the third is not reported. The expected name of 7005 is read from the table under the key
    // "0_0_7005_1".
    const std::vector<Case> cases{
        {{}, {"1::-1", "2::-1"}},
        {{7000}, {"1:Hunter's Horn:7000", "2::-1"}},
        {{7000, 7005, 7012}, {"1:Hunter's Horn:7000", fmt::format("2:{0}:7005", [this] {
                                  const auto* stat = configs->GetConfig<config::AncientEquipmentConfig>()
                                                         ->GetAncientActiveSkillStat("0_0_7005_1");
                                  // A missing row gives "?", so the comparison fails with a
                                  // readable text and no null pointer is dereferenced.
                                  return stat ? stat->name : std::string("?");
                              }())}},
    };
    for (const Case& c : cases) {
        ancients.clear();
        for (const int32_t id : c.relics) ancients.emplace_back(id, 3);
        // The timeline keeps growing over the cases, which does no harm here because only the
        // slots, replaced at each entry, are compared.
        Enter(30, 10);
        EXPECT_EQ(metric.slots, c.slots) << c.relics.size() << " relics";
    }
}

TEST_F(EnterBloodyTowerCmdTest, WithoutAFloorNothingIsPaid) {
    // Set directly, because Enter always passes a floor and this test needs to pass none.
    hero.GetStaminaData().SetCurrentKey(30);
    // The exception has to come before the first effect: the stamina is still 30 afterwards, and
    // the empty timeline shows no quest progress, save, load or event.
    EXPECT_THROW(Command().Execute(nullptr), std::exception);
    EXPECT_FLOAT_EQ(hero.GetStaminaData().curKey, 30.0f);
    EXPECT_TRUE(timeline.empty());
}

}  // namespace GAME_FILE_LOCAL
