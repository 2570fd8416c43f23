/*
 * Checks the gate in front of a dungeon: the command either sends the enter signal with the node
 * or shows one tooltip with the reason for refusing. Listeners on both signals record the outcome,
 * and a log capture reads what was written. The first test covers stamina and equipment slots, the
 * second a missing node, a missing hero and a missing inventory.
 */
#include "features/worldmap/CheckEnterNodeCmd.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "WorldMapEntryRig.h"
#include "av/localization/LocalizationText.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/worldmap/WorldMapSignals.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using worldmap_test::WorldMapEntryRig;

TEST(CheckEnterNodeCmdTest, StaminaInWholePointsThenAFreeSlot) {
    struct Case {
        const char* name;
        int32_t node;
        float stamina;
        int32_t slots;
        int32_t pieces;
        std::optional<std::string> tooltip;
    };
    // Node 1 costs 5 points, and a fraction does not count: 5.0 passes, while 4.9 is taken as 4
    // and refused. Node 21 refuses the same 5.0. For the slots, 29 pieces in 30 leave room for one
    // more and 30 leave none. When both are short, stamina alone is reported.
    const std::vector<Case> cases{
        {"enough of everything", 1, 60.0f, 30, 0, std::nullopt},
        {"the stamina exactly", 1, 5.0f, 30, 0, std::nullopt},
        {"4.9 is 4", 1, 4.9f, 30, 0, av::LocalizationText::NOT_ENOUGH_STAMINA()},
        {"HARD costs more", 21, 5.0f, 30, 0, av::LocalizationText::NOT_ENOUGH_STAMINA()},
        {"one slot left", 1, 60.0f, 30, 29, std::nullopt},
        {"no slot left", 1, 60.0f, 30, 30, av::LocalizationText::EQUIPMENT_INVENTORY_FULL()},
        {"stamina first", 1, 0.0f, 30, 30, av::LocalizationText::NOT_ENOUGH_STAMINA()},
    };
    for (const Case& c : cases) {
        WorldMapEntryRig rig;
        rig.hero.GetStaminaData().curKey = c.stamina;
        // The last recovery is set to the present moment, so that no elapsed time can add stamina
        // to the value the case asks for.
        rig.hero.GetStaminaData().lastTimeRecovery = std::to_string(std::time(nullptr));
        rig.inventory.slots = c.slots;
        rig.inventory.pieces = c.pieces;
        dungeon::ShowTooltipPopupSignal tooltip;
        features::EnterDungeonSignal enter;
        std::vector<std::string> tooltips;
        std::vector<int32_t> entered;
        tooltip.AddListener([&tooltips](const dungeon::ShowTooltipParameter& shown) { tooltips.push_back(shown.message); });
        enter.AddListener([&entered](int32_t node) { entered.push_back(node); });
        test_support::LogCapture log;
        features::CheckEnterNodeCmd({&rig.playState, &rig.inventory, &tooltip, &enter}).Execute(c.node);
        EXPECT_EQ(log.Count("enter node: " + std::to_string(c.node)), 1) << c.name;
        EXPECT_TRUE(log.Errors().empty()) << c.name << ": the entry is written as information";
        // The two outcomes exclude each other. Comparing whole lists also catches a tooltip shown
        // twice or a node entered twice.
        if (c.tooltip) {
            EXPECT_EQ(tooltips, std::vector<std::string>{*c.tooltip}) << c.name;
            EXPECT_TRUE(entered.empty()) << c.name;
        } else {
            EXPECT_TRUE(tooltips.empty()) << c.name;
            EXPECT_EQ(entered, std::vector<int32_t>{c.node}) << c.name;
        }
        EXPECT_FLOAT_EQ(rig.hero.GetStaminaData().curKey, c.stamina) << c.name << ": checking spends nothing";
    }
}

TEST(CheckEnterNodeCmdTest, ANodeTheTableLacksOrNoHeroIsRefusedAndLogged) {
    WorldMapEntryRig rig;
    dungeon::ShowTooltipPopupSignal tooltip;
    features::EnterDungeonSignal enter;
    int entered = 0;
    enter.AddListener([&entered](int32_t) { ++entered; });
    test_support::LogCapture log;
    // An unknown node is an error in the log and no exception, unlike the missing inventory at the
    // end of this test.
    features::CheckEnterNodeCmd({&rig.playState, &rig.inventory, &tooltip, &enter}).Execute(9999);
    EXPECT_TRUE(log.HasError("No dungeon to enter node 9999"));
    // The node is valid this time, so the missing hero is the one reason left to refuse.
    rig.inventory.hero = nullptr;
    features::CheckEnterNodeCmd({&rig.playState, &rig.inventory, &tooltip, &enter}).Execute(1);
    EXPECT_TRUE(log.HasError("No hero to enter node 1"));
    EXPECT_EQ(entered, 0);
    // The inventory is required when the command is built: the constructor itself throws, before
    // any Execute.
    EXPECT_ANY_THROW(features::CheckEnterNodeCmd({&rig.playState, nullptr, &tooltip, &enter}));
}

}  // namespace GAME_FILE_LOCAL
