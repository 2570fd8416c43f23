/*
 * Checks the reward previews of world map nodes: which pieces a preview holds, in what order, and
 * when it is made afresh instead of being handed out again. A fake generator takes the place of
 * the real one and counts every request, so a reused preview shows up as an unchanged count. The
 * drop tables are built from JSON text, which lets a test swap in a second table for the same
 * node. The last test leaves the previews aside and gives the comparer pairs of pieces directly.
 */
#include "features/worldmap/WorldMapUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../config/TableFixtures.h"
#include "config/economy/drops/JsonDungeonDropConfig.h"
#include "dungeon/ports/EquipmentGeneratorPort.h"
#include "helpers/EnumNames.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentTier;
using config::EquipmentType;
using config::Rarity;

// Rolls exactly the weights' single entries and counts the rolls; a type in
// `refused` cannot be rolled.
class CountingGenerator final : public dungeon::EquipmentGenerator {
public:
    std::optional<userdata::EquipmentConfigId> Generate(const dungeon::EquipmentGenerationWeights& weights) override {
        // Counted before the checks below, so a refused request raises the count as well.
        ++rolls;
        // A preview has to ask for one type, one rarity and one grade at a time. Wider weights
        // give no piece here, so a caller that leaves the choice to chance would end up with
        // missing entries.
        if (weights.types.size() != 1 || weights.rarities.size() != 1 || weights.grades.size() != 1) return std::nullopt;
        if (weights.types[0].first == refused) return std::nullopt;
        userdata::EquipmentConfigId piece;
        piece.EquipmentType = weights.types[0].first;
        piece.Rarity = weights.rarities[0].first;
        piece.Tier = weights.grades[0].first;
        // The running count gives each piece of one generator a different id.
        piece.collectId = rolls;
        return piece;
    }

    int rolls = 0;
    // Empty unless a test sets it. An empty optional equals no type, so by default nothing is
    // refused.
    std::optional<EquipmentType> refused;
};

// Node 901 drops three rarities of four types.
std::shared_ptr<config::JsonDungeonDropConfig> Drops() {
    // The table lists COMMON before RARE and RING before WEAPON, the reverse of the expected
    // preview, so a preview left in table order would fail. MAGIC is the third rarity and must not
    // show up.
    return config_test::LoadTable<config::JsonDungeonDropConfig>(R"({"dungeon_1_3_NORMAL": {
        "901": {"dungeonId": 901, "maxDropCount": 2, "grades": ["1=100"],
                "rarities": ["COMMON=60", "RARE=30", "MAGIC=10"],
                "types": ["RING=25", "WEAPON=25", "COSMETIC_WING=25", "HELMET=25"], "dropPercentage": 12}}})");
}

// Turns pieces into text such as "RARE RING", keeping their order. Tier and id are left out, so a
// test that cares about them checks them itself.
std::vector<std::string> Described(const std::vector<userdata::EquipmentConfigId>& pieces) {
    std::vector<std::string> described;
    for (const auto& piece : pieces)
        described.push_back(std::string(helpers::EnumToString(piece.Rarity)) + " " +
                            std::string(helpers::EnumToString(piece.EquipmentType)));
    return described;
}

TEST(WorldMapUtilsPreviewTest, TheFirstTwoRaritiesOfEveryTypeRarestFirstThenByType) {
    CountingGenerator generator;
    generator.refused = EquipmentType::HELMET;
    const auto drops = Drops();
    features::WorldMapUtils::RewardPreviews previews;
    const auto& preview = previews.GetListRewardCanReceive(901, drops, generator);
    // Two rarities of four types make 8 requests; the two for HELMET are refused, which leaves
    // these 6 pieces. Rarity sorts first, then type.
    EXPECT_EQ(Described(preview), (std::vector<std::string>{"RARE WEAPON", "RARE RING", "RARE COSMETIC_WING", "COMMON WEAPON",
                                                            "COMMON RING", "COMMON COSMETIC_WING"}));
    for (const auto& piece : preview) EXPECT_EQ(piece.Tier, EquipmentTier::ONE);
    EXPECT_EQ(generator.rolls, 8);
    // The same node again, for this hero or another: the same pieces, no
    // new rolls.
    const auto& again = previews.GetListRewardCanReceive(901, drops, generator);
    // Comparing addresses shows that the stored list itself comes back, not an equal copy.
    EXPECT_EQ(&again, &preview);
    EXPECT_EQ(generator.rolls, 8);
    // A node without a drop row gives an empty preview, kept like any other.
    const auto& none = previews.GetListRewardCanReceive(903, drops, generator);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(&previews.GetListRewardCanReceive(903, drops, generator), &none);
    // The missing row caused no request to the generator, neither on the first call nor on the
    // second.
    EXPECT_EQ(generator.rolls, 8);
}

TEST(WorldMapUtilsPreviewTest, ANewDropTableMakesThePreviewsAfresh) {
    CountingGenerator generator;
    features::WorldMapUtils::RewardPreviews previews;
    const auto before = Drops();
    // Nothing is refused here, so all 2 x 4 pieces are present.
    ASSERT_EQ(previews.GetListRewardCanReceive(901, before, generator).size(), 8u);
    EXPECT_EQ(generator.rolls, 8);
    // The tables are read again: node 901 now drops one rarity of one type.
    const auto after = config_test::LoadTable<config::JsonDungeonDropConfig>(R"({"dungeon_1_3_NORMAL": {
        "901": {"dungeonId": 901, "maxDropCount": 1, "grades": ["1=100"], "rarities": ["MAGIC=100"],
                "types": ["RING=100"], "dropPercentage": 12}}})");
    // Same previews object and same node, but another table. Both tables are still alive, so they
    // cannot share an address. One rarity of one type costs one more roll, 8 + 1 = 9.
    EXPECT_EQ(Described(previews.GetListRewardCanReceive(901, after, generator)),
              std::vector<std::string>{"MAGIC RING"});
    EXPECT_EQ(generator.rolls, 9);
    // Two applications keep their previews apart.
    features::WorldMapUtils::RewardPreviews other;
    other.GetListRewardCanReceive(901, after, generator);
    EXPECT_EQ(generator.rolls, 10);
}

TEST(WorldMapUtilsPreviewTest, TheComparerOrdersByRarityTierAndTypePoints) {
    struct Case {
        Rarity xRarity;
        EquipmentTier xTier;
        EquipmentType xType;
        Rarity yRarity;
        EquipmentTier yTier;
        EquipmentType yType;
        // Negative when x goes before y, positive when it goes after, 0 when neither leads.
        int order;
    };
    // Rarity outweighs tier: RARE of tier ONE goes before COMMON of tier THREE. Tier outweighs
    // type: a WEAPON of tier ONE goes after a RING of tier TWO. Type decides only when both are
    // equal, and the last pair ties although its types differ.
    const std::vector<Case> cases{
        {Rarity::RARE, EquipmentTier::ONE, EquipmentType::RING, Rarity::COMMON, EquipmentTier::THREE,
         EquipmentType::WEAPON, -1},
        {Rarity::RARE, EquipmentTier::ONE, EquipmentType::WEAPON, Rarity::RARE, EquipmentTier::TWO,
         EquipmentType::RING, 1},
        {Rarity::RARE, EquipmentTier::ONE, EquipmentType::HELMET, Rarity::RARE, EquipmentTier::ONE,
         EquipmentType::CHEST_ARMOR, -1},
        {Rarity::RARE, EquipmentTier::ONE, EquipmentType::PANT, Rarity::RARE, EquipmentTier::ONE,
         EquipmentType::AMULET, -1},
        {Rarity::RARE, EquipmentTier::ONE, EquipmentType::RING, Rarity::RARE, EquipmentTier::ONE,
         EquipmentType::COSMETIC_WING, -1},
        {Rarity::RARE, EquipmentTier::ONE, EquipmentType::COSMETIC_WING, Rarity::RARE, EquipmentTier::ONE,
         EquipmentType::ANCIENT, 0},
    };
    const features::WorldMapUtils::Comparer comparer;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        userdata::EquipmentConfigId x;
        x.Rarity = c.xRarity;
        x.Tier = c.xTier;
        x.EquipmentType = c.xType;
        userdata::EquipmentConfigId y;
        y.Rarity = c.yRarity;
        y.Tier = c.yTier;
        y.EquipmentType = c.yType;
        EXPECT_EQ(comparer.onCompare(x, y), c.order) << "case " << i;
        // Swapping the arguments must flip the sign, and a tie must stay a tie; a sort relying on
        // the comparer needs both.
        EXPECT_EQ(comparer.onCompare(y, x), -c.order) << "case " << i;
    }
}

}  // namespace GAME_FILE_LOCAL
