/*
 * Checks how GameEquipmentInventory copes when something it works with is absent or already there:
 * a hero without inventory data, no rolls, no tables, or a binder that holds an inventory. The
 * tests that build the inventory directly give it neither rolls nor tables, which adding items
 * does not need. Results are checked against the hero's stored counts and the captured log.
 */
#include "features/equipment/GameEquipmentInventory.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "platform/inject/InjectionBinder.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"

namespace features {
namespace GAME_FILE_LOCAL {

// A hero loaded from an old account may have no inventory yet: every
// addition starts it as a new hero's, and a refused stack is logged.
TEST(GameEquipmentInventory, AdditionsStartAMissingInventoryAndLogWhatTheStacksRefuse) {
    test_support::LogCapture log;
    GameEquipmentInventory inventory(nullptr, nullptr);
    userdata::MainCharacterData hero;
    ASSERT_EQ(hero.GetInventoryData(), nullptr);

    EXPECT_EQ(inventory.AddNewEquipment(hero, {}).collectID, 1);
    ASSERT_NE(hero.GetInventoryData(), nullptr);
    EXPECT_EQ(inventory.AddNewEquipment(hero, {}).collectID, 2) << "the same inventory grows";

    // `logged` is text the log must contain; null means the case must log nothing at all.
    struct Case {
        const char* what;
        int32_t amount;
        bool accepted;
        const char* logged;
    };
    // The cases share one hero and run in order. 3 runes go in and -1 is refused, so 3 remain; 4
    // materials go in, and 2147483647 more would pass the int32_t range, so 4 remain.
    for (const Case& c : {Case{"runes", 3, true, nullptr}, Case{"runes", -1, false, "-1 runes refused"},
                          Case{"materials", 4, true, nullptr},
                          Case{"materials", std::numeric_limits<int32_t>::max(), false, "crafting materials refused"}}) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.amount));
        // A capture for each case keeps lines logged by an earlier case out of this check.
        test_support::LogCapture added;
        const bool accepted =
            std::string(c.what) == "runes"
                ? inventory.AddRune(hero, userdata::RuneType::OFFENSE, userdata::RuneRarity::COMMON, c.amount,
                                    userdata::RewardReason::Undifined)
                : inventory.AddMaterial(hero, userdata::CraftingMaterialType::POWDER, config::Rarity::COMMON,
                                        c.amount, userdata::RewardReason::Undifined);
        EXPECT_EQ(accepted, c.accepted);
        if (c.logged) EXPECT_NE(added.Text().find(c.logged), std::string::npos) << added.Text();
        else EXPECT_EQ(added.Text(), "");
    }
    EXPECT_EQ(hero.GetInventoryData()->GetRuneCount(userdata::RuneType::OFFENSE, userdata::RuneRarity::COMMON), 3);
    EXPECT_EQ(hero.GetInventoryData()->GetMaterialCount(config::Rarity::COMMON), 4)
        << "a stack that would pass the range keeps what it had";
}

TEST(GameEquipmentInventory, WithoutRollsOrTablesNothingIsRolledAndTheRebalanceRefuses) {
    // The table source can be called but returns null. Generating then gives an empty optional,
    // while validating throws, so a caller has to handle the two differently.
    GameEquipmentInventory inventory(nullptr, [] { return std::shared_ptr<config::ConfigManager>(); });
    userdata::MainCharacterData hero;
    EXPECT_EQ(inventory.GenerateEquipment(1, {}), std::nullopt);
    EXPECT_THROW(inventory.ValidateEquipmentStat(hero), std::runtime_error);
}

TEST(GameEquipmentInventory, BindingLeavesAnInventoryAlreadyBound) {
    platform::inject::InjectionBinder binder;
    BindGameEquipmentInventory(binder, nullptr);
    const auto first = binder.Get<EquipmentInventoryPort>();
    ASSERT_NE(std::dynamic_pointer_cast<GameEquipmentInventory>(first), nullptr);
    // Comparing pointers afterwards shows that the second call kept the same object, not an equal
    // new one.
    BindGameEquipmentInventory(binder, nullptr);
    EXPECT_EQ(binder.Get<EquipmentInventoryPort>(), first);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace features
