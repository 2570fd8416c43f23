/*
 * Checks that the crafting look-ups answer material questions from the crafting table and hand
 * rune rolls to whatever rewards are bound. The world supplies the configs, while a second binder
 * holds the look-ups, so the test itself decides when rolls become available.
 */
#include "features/crafting/CraftingRewardLookups.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "config/economy/crafting/CraftConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/RandomRewards.h"
#include "platform/inject/InjectionBinder.h"
#include "support/ui/ShellWorld.h"

namespace GAME_FILE_LOCAL {

// Returns a rune of count 1 for whatever id it is given and records that id, which lets the test
// see that the 3 it asked with arrives unchanged.
class CountingRolls final : public dungeon::RandomRewards {
public:
    std::optional<userdata::EquipmentConfigId> GenerateEquipment(int32_t) override { return std::nullopt; }
    std::optional<userdata::Rune> GenerateRandomRune(int32_t randomRuneId) override {
        asked = randomRuneId;
        userdata::Rune rune;
        rune.SetCount(1);
        return rune;
    }
    int32_t asked = 0;
};

// The rewards' material look-up reads the shipped crafting table; a rune
// roll goes to whichever rolled rewards are bound when it is asked.
TEST(CraftingRewardLookupsTest, MaterialsComeFromTheTableAndRunesFromTheBoundRolls) {
    ui_test::ShellWorld world;
    const std::shared_ptr<config::ConfigManager> configs = world.Binder().Get<config::ConfigManager>();
    platform::inject::InjectionBinder binder;
    features::BindCraftingRewardLookups(binder, [configs] { return configs; });
    features::CraftingPort& lookups = *binder.Get<features::CraftingPort>();
    const auto table = configs->GetConfig<config::CraftConfig>();
    // The id comes from the table's own rare powder row, so the look-up is checked as a round trip
    // and holds even if the ids are renumbered.
    const config::CraftingMaterialInfo* rare = table->GetMaterialInfo(userdata::CraftingMaterialType::POWDER, config::Rarity::RARE);
    ASSERT_NE(rare, nullptr);
    const auto found = lookups.GetMaterialInfo(rare->id);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->first, userdata::CraftingMaterialType::POWDER);
    EXPECT_EQ(found->second, config::Rarity::RARE);
    EXPECT_FALSE(lookups.GetMaterialInfo(-5).has_value());

    EXPECT_FALSE(lookups.GenerateRandomRune(3).has_value()) << "no rolls bound yet";
    const auto rolls = std::make_shared<CountingRolls>();
    // The look-ups made before this binding are asked again, so they must resolve the rolls on the
    // call and not keep what they found at creation.
    binder.Bind<dungeon::RandomRewards>().ToValue(rolls);
    EXPECT_TRUE(lookups.GenerateRandomRune(3).has_value());
    EXPECT_EQ(rolls->asked, 3);
}

}  // namespace GAME_FILE_LOCAL
