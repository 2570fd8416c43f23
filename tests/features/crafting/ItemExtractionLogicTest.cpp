/*
 * Tests how an equipment piece is broken down into powder: how many pieces come out, of which
 * rarities, and how the stacks are merged. Extraction runs on a small inline table with a single
 * formula, and its outcome depends on the random generator passed in, so the tests sweep seeds for
 * coverage and repeat one seed for determinism. Merging is static and needs neither table nor
 * generator.
 */
#include "features/crafting/ItemExtractionLogic.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "../../config/TableFixtures.h"
#include "config/economy/crafting/CraftConfig.h"
#include "platform/engine/Random.h"

namespace GAME_FILE_LOCAL {

using config::Rarity;
using features::ItemExtractionLogic;

// A rare piece yields 2 to 4 pieces, 70 % magic and 30 % rare.
constexpr const char* kTable = R"({"extractFormulas": {"f": {"type": "Equipment", "rarity": "RARE",
    "materialRarity": ["MAGIC=70", "RARE=30"], "materialQuantity": [2, 4]}}})";

// Leaves the type unset. Stacks still expects POWDER on what comes back, so a changed default type
// would show up there.
userdata::CraftingMaterial Powder(Rarity rarity, int32_t quantity) {
    userdata::CraftingMaterial material;
    material.rarity = rarity;
    material.SetQuantity(quantity);
    return material;
}

// Reduces materials to rarity and quantity in their given order, so comparing two results also
// compares the order of the stacks.
std::vector<std::pair<Rarity, int32_t>> Stacks(const std::vector<userdata::CraftingMaterial>& materials) {
    std::vector<std::pair<Rarity, int32_t>> stacks;
    for (const auto& material : materials) {
        EXPECT_EQ(material.type, userdata::CraftingMaterialType::POWDER);
        stacks.emplace_back(material.rarity, material.quantity());
    }
    return stacks;
}

TEST(ItemExtractionLogicTest, APieceYieldsEveryCountBetweenTheFormulasBounds) {
    const auto table = config_test::LoadTable<config::CraftConfig>(kTable);
    const ItemExtractionLogic logic(*table, userdata::ItemType::Equipment, Rarity::RARE);
    std::set<int32_t> counts;
    std::set<Rarity> rarities;
    // One seed shows one count only. Over 200 seeds the totals must hit 2, 3 and 4 and nothing
    // else, which proves that both bounds are inclusive. Quantities are summed first because one
    // yield may be split into a magic and a rare stack.
    for (int32_t seed = 1; seed <= 200; ++seed) {
        platform::engine::Random generator(seed);
        int32_t count = 0;
        for (const auto& material : logic.Extract(generator)) {
            count += material.quantity();
            rarities.insert(material.rarity);
        }
        counts.insert(count);
    }
    EXPECT_EQ(counts, (std::set<int32_t>{2, 3, 4}));
    EXPECT_EQ(rarities, (std::set<Rarity>{Rarity::MAGIC, Rarity::RARE}));

    // The same seed, the same yield.
    platform::engine::Random first(77);
    platform::engine::Random second(77);
    EXPECT_EQ(Stacks(logic.Extract(first)), Stacks(logic.Extract(second)));

    // A rarity without a formula yields nothing.
    const ItemExtractionLogic magic(*table, userdata::ItemType::Equipment, Rarity::MAGIC);
    EXPECT_TRUE(magic.Extract(first).empty());
}

TEST(ItemExtractionLogicTest, TheEssenceBonusRaisesTheMostRoundedDown) {
    const auto table = config_test::LoadTable<config::CraftConfig>(kTable);
    const std::pair<float, int32_t> cases[] = {{0.0f, 4}, {0.5f, 6}, {0.3f, 5}};
    for (const auto& [bonus, most] : cases) {
        SCOPED_TRACE(bonus);
        // The bonus scales the maximum of 4: 0.5 gives 4 * 1.5 = 6, and 0.3 gives 5.2, which is
        // cut to 5.
        EXPECT_EQ(ItemExtractionLogic(*table, userdata::ItemType::Equipment, Rarity::RARE, bonus).GetMaxMaterialQuantity(4),
                  most);
    }
}

TEST(ItemExtractionLogicTest, YieldsMergeByRarityHighestFirst) {
    // The two magic stacks become one of 2 + 3 = 5, and the rare stack moves ahead of it although
    // it was passed second.
    const auto merged = ItemExtractionLogic::ValidateMaterials(
        {Powder(Rarity::MAGIC, 2), Powder(Rarity::RARE, 1), Powder(Rarity::MAGIC, 3)});
    EXPECT_EQ(Stacks(merged), (std::vector<std::pair<Rarity, int32_t>>{{Rarity::RARE, 1}, {Rarity::MAGIC, 5}}));
    EXPECT_TRUE(ItemExtractionLogic::ValidateMaterials({}).empty());
}

}  // namespace GAME_FILE_LOCAL
