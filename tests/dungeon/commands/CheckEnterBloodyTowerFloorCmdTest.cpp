/*
 * Checks who may enter a tower floor: a hero with enough stamina and at least one free inventory
 * slot. TowerGate hands the command a one-row config, a hero the test can adjust and two signals
 * whose listeners record what was sent. A check ends in an enter signal, in one tooltip that names
 * the first obstacle, or in a logged error when the floor's row or the hero is missing. The tests
 * set up the hero first, call Check and then read the two lists and the log.
 */
#include "dungeon/commands/CheckEnterBloodyTowerFloorCmd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/signals/TowerSignals.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/RunCommandDoubles.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using ::testing::ElementsAre;

// Floor 4 asks for 5 stamina.
std::shared_ptr<config::ConfigManager> FourFloorTower() {
    // The text loader finds nothing, so the tower table used here is the literal mapped below.
    auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    // The row's key and id are 504 while its floor is 4. The tests ask for 4, so the lookup has to
    // go by floor and not by key.
    configs->MapConfig<config::BloodyTowerConfig>(R"({
        "constants": {"0": {"highestFloorPlayable": 30}},
        "entries": {},
        "floors": {"504": {"id": 504, "floor": 4, "difficulty": "NORMAL", "stageId": 3004, "staminaRequire": 5,
                           "rewardType": "Crystal"}},
        "monsterFloor1": {},
        "stages": {}
    })");
    return configs;
}

// The hero's stamina and inventory as the test sets them.
class TowerHero final : public dungeon::HeroInventory {
public:
    TowerHero() { hero.GetStaminaData().SetupConfig(0, 600); }
    // Returns null while withHero is false, which is how a test plays the case without a hero.
    userdata::MainCharacterData* GetMainCharacterData() override { return withHero ? &hero : nullptr; }
    int32_t GetCurrentInventorySlot() override { return slots; }
    int32_t GetNumOfEquipmentInInventory() override { return unworn; }
    std::vector<userdata::EquipmentCollectData*> GetEquippedAncients() override { return {}; }

    userdata::MainCharacterData hero;
    bool withHero = true;
    int32_t slots = 30;
    int32_t unworn = 0;
};

struct TowerGate {
    TowerGate() {
        playState.configManager = FourFloorTower();
        // Both listeners capture this, so a TowerGate must stay where it was built; a copy's
        // signals would still write into the first one's lists.
        tooltip.AddListener([this](dungeon::ShowTooltipParameter p) { shown.push_back(p.message); });
        enter.AddListener([this](std::shared_ptr<const config::BloodyTowerFloorInfo> floor) {
            // A null floor is recorded as -1, so an enter signal without its row fails the
            // comparison instead of crashing the test.
            entered.push_back(floor ? floor->floor : -1);
        });
    }
    void Check(int32_t floor) { dungeon::CheckEnterBloodyTowerFloorCmd({&playState, &hero, &tooltip, &enter}).Execute(floor); }

    dungeon_test::ModeBoostRules playState;
    TowerHero hero;
    dungeon::ShowTooltipPopupSignal tooltip;
    dungeon::EnterBloodyTowerSignal enter;
    std::vector<std::string> shown;
    std::vector<int32_t> entered;
};

TEST(CheckEnterBloodyTowerFloorCmdTest, StaminaInWholeKeysFirstThenAFreeSlotDecideTheEntry) {
    struct Case {
        const char* name;
        float stamina;
        int32_t slots;
        int32_t unworn;
        std::vector<std::string> tooltips;
        bool enters;
    };
    // Free slots are slots minus unworn items: 30 - 29 = 1 enters, while 30 - 30 = 0 and 30 - 31 =
    // -1 are refused. 4.9 would pass for 5 only if it were rounded up. The last case has both
    // obstacles and expects one tooltip, which fixes the order of the two checks.
    const std::vector<Case> cases{
        {"4.9 against 5 is not enough", 4.9f, 30, 0, {"NOT_ENOUGH_STAMINA"}, false},
        {"5.0 is enough", 5.0f, 30, 0, {}, true},
        {"exactly one free slot enters", 5.0f, 30, 29, {}, true},
        {"no free slot", 5.0f, 30, 30, {"EQUIPMENT_INVENTORY_FULL"}, false},
        {"more items than slots", 9.0f, 30, 31, {"EQUIPMENT_INVENTORY_FULL"}, false},
        {"too little stamina and a full inventory: only the stamina tooltip", 1.0f, 30, 30, {"NOT_ENOUGH_STAMINA"},
         false},
    };
    for (const Case& c : cases) {
        // Log and gate are made anew for each case, so the counts below belong to that case alone.
        test_support::LogCapture log;
        TowerGate gate;
        gate.hero.hero.GetStaminaData().SetCurrentKey(c.stamina);
        gate.hero.slots = c.slots;
        gate.hero.unworn = c.unworn;
        gate.Check(4);
        EXPECT_EQ(gate.shown, c.tooltips) << c.name;
        EXPECT_EQ(gate.entered, c.enters ? std::vector<int32_t>{4} : std::vector<int32_t>{}) << c.name;
        // The line is expected once in the refused cases too, so it reports the attempt and not
        // its success.
        EXPECT_EQ(log.Count("enter floor: 4"), 1) << c.name;
        EXPECT_EQ(log.CountErrors("enter floor: 4"), 0) << c.name << ": progress, not an error";
        EXPECT_FLOAT_EQ(gate.hero.hero.GetStaminaData().curKey, c.stamina) << c.name << ": no stamina is taken";
    }
}

TEST(CheckEnterBloodyTowerFloorCmdTest, AFloorWithoutARowOrNoHeroIsLoggedAndRefused) {
    {
        test_support::LogCapture log;
        TowerGate gate;
        // 9 stamina and the default 30 free slots would let the hero in, so the missing row for
        // floor 5 is the sole reason for the refusal.
        gate.hero.hero.GetStaminaData().SetCurrentKey(9.0f);
        gate.Check(5);
        EXPECT_TRUE(log.HasError("Cannot find floor info of floor 5"));
        EXPECT_TRUE(gate.entered.empty());
        EXPECT_TRUE(gate.shown.empty());
    }
    {
        test_support::LogCapture log;
        TowerGate gate;
        // Floor 4 has its row, so here the missing hero is what stops the entry.
        gate.hero.withHero = false;
        gate.Check(4);
        EXPECT_TRUE(log.HasError("No hero to enter floor 4"));
        EXPECT_TRUE(gate.entered.empty());
    }
}

}  // namespace GAME_FILE_LOCAL
