/*
 * Checks how a generated piece of equipment is completed: which look it gets, how its bonus stats
 * are merged, and which error a hero group without a generation table raises. The look tests
 * format small JSON tables with Look, load them through LoadTable, and hand the table, a piece and
 * a seeded generator to EquipmentTools. A chosen id is taken out of the caller's preferred list,
 * so tests that pass a list check it after the call too. The fixture is built anew for each test,
 * so a replaced table or an advanced generator does not carry over.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "../../TableFixtures.h"
#include "config/ConfigTables.h"
#include "config/economy/equipment/EquipmentGenerationConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/economy/equipment/VisualId.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/ConfigManager.h"
#include "platform/engine/Random.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// Doubled braces are literal braces to fmt. The categories go in unquoted, so they must already be
// JSON array text; the default [] puts the look in no category. The wide rarity range keeps the
// RARE pieces from being turned away by rarity.
std::string Look(const char* type, int id, const char* categories = "[]") {
    return fmt::format(R"({{"equipmentType": "{0}", "visualId": {1}, "minRarity": "DAMAGED",
        "maxRarity": "ULTIMATE", "visualCategory": {2}}})",
                       type, id, categories);
}

// Rings 11 and 12; relics 7005 (category "ancient_7005") and 7006 ("old").
std::string Looks() {
    return fmt::format(R"({{"ringAvailables": {{"a": {0}, "b": {1}}}, "ancientAvailables": {{"a": {2}, "b": {3}}}}})",
                       Look("RING", 11), Look("RING", 12), Look("ANCIENT", 7005, R"(["ancient_7005"])"),
                       Look("ANCIENT", 7006, R"(["old"])"));
}

// The visualId is the piece's own look, used as the fallback. Tests pass 5, which is in none of
// the tables, so an answer of 5 can only be the fallback.
userdata::EquipmentConfigId Piece(EquipmentType type, int32_t visualId = 0) {
    userdata::EquipmentConfigId piece;
    piece.EquipmentType = type;
    piece.Rarity = Rarity::RARE;
    piece.visualId = visualId;
    return piece;
}

class EquipmentCompletionTest : public ::testing::Test {
protected:
    std::shared_ptr<EquipmentVisualConfig> looks = LoadTable<EquipmentVisualConfig>(Looks());
    platform::engine::Random lookGenerator{3};
};

TEST_F(EquipmentCompletionTest, TheLookIsThePreferredOneOfferedElseADrawElseTheOwn) {
    struct Case {
        const char* name;
        EquipmentType type;
        std::vector<VisualId> preferred;
        std::vector<int32_t> expected;  // any of these
        // The lists as they should stand after the call: only the chosen id is gone, and an entry
        // emptied by that stays in place.
        std::vector<VisualId> left;
    };
    // In the first row 99 is not offered, so it is skipped but kept; 12 is the first id offered
    // and is taken; 11 stays although it is offered too.
    const Case cases[] = {
        {"the first offered preferred id, removed", EquipmentType::RING,
         {{EquipmentType::RING, {99, 12, 11}}}, {12}, {{EquipmentType::RING, {99, 11}}}},
        {"entries of other types are passed over", EquipmentType::RING,
         {{EquipmentType::WEAPON, {11}}, {EquipmentType::RING, {12}}}, {12},
         {{EquipmentType::WEAPON, {11}}, {EquipmentType::RING, {}}}},
        {"no preferred id offered: a draw", EquipmentType::RING, {{EquipmentType::RING, {99}}}, {11, 12},
         {{EquipmentType::RING, {99}}}},
        {"nothing offered: the own look", EquipmentType::HELMET, {}, {5}, {}},
    };
    for (const Case& c : cases) {
        // The call changes the list it is given and the cases are const, so it works on a copy.
        auto preferred = c.preferred;
        const auto piece = Piece(c.type, 5);
        const int32_t chosen =
            EquipmentTools::GenerateVisualId(*looks, piece, "", preferred.empty() ? nullptr : &preferred, lookGenerator);
        EXPECT_NE(std::find(c.expected.begin(), c.expected.end(), chosen), c.expected.end()) << c.name << ": " << chosen;
        // Stops here on a size mismatch, because the loop below indexes both lists with the same
        // i.
        ASSERT_EQ(preferred.size(), c.left.size()) << c.name;
        for (size_t i = 0; i < preferred.size(); ++i) EXPECT_EQ(preferred[i].visualIds, c.left[i].visualIds) << c.name;
    }
}

// A draw takes one number below the count of looks offered and answers the
// look at that place among the type's and rarity's looks of the category (all
// of them without one), in index order; with none offered, the own look and
// no draw. Categories sort the looks of relics and cosmetics only.
TEST_F(EquipmentCompletionTest, ADrawPicksTheDrawnPlaceAmongTheLooksOfTheCategory) {
    // Look 7012 has no category, so it is offered only when the category is empty; 7014 has two
    // and is offered under either.
    looks = LoadTable<EquipmentVisualConfig>(fmt::format(
        R"({{"ancientAvailables": {{"a": {0}, "b": {1}, "c": {2}, "d": {3}}}}})", Look("ANCIENT", 7011, R"(["x"])"),
        Look("ANCIENT", 7012), Look("ANCIENT", 7013, R"(["x"])"), Look("ANCIENT", 7014, R"(["x", "y"])")));
    struct Case {
        const char* category;
        std::vector<int32_t> offered;
    };
    const Case cases[] = {{"x", {7011, 7013, 7014}}, {"", {7011, 7012, 7013, 7014}}, {"y", {7014}}, {"z", {}}};
    for (const Case& c : cases) {
        for (int32_t seed = 0; seed < 20; ++seed) {
            platform::engine::Random drawn(seed);
            // Shares the seed with drawn, so it yields the number the call should draw. For "x"
            // that is 0, 1 or 2, and 1 stands for 7013.
            platform::engine::Random reference(seed);
            const int32_t expected = c.offered.empty()
                                         ? 5
                                         : c.offered[static_cast<size_t>(
                                               reference.Range(0, static_cast<int32_t>(c.offered.size())))];
            EXPECT_EQ(EquipmentTools::GenerateVisualId(*looks, Piece(EquipmentType::ANCIENT, 5), c.category, nullptr, drawn),
                      expected)
                << c.category << " seed " << seed;
            // Equal next numbers show that both generators advanced equally. For "z" the reference
            // has drawn nothing, so a needless draw would show up here.
            EXPECT_EQ(drawn.NextUInt(), reference.NextUInt()) << c.category << ": as many draws";
        }
    }
}

TEST_F(EquipmentCompletionTest, ARelicTakesTheCategoryOfTheFirstPreferredRelicLook) {
    // The preferred relic 7005 sets the category "ancient_7005", which offers
    // only 7005; without it every relic look is offered.
    std::vector<VisualId> preferred{{EquipmentType::ANCIENT, {7005}}};
    auto relic = Piece(EquipmentType::ANCIENT);
    relic.AddAncientSkill(7001, 2);
    relic.AddAncientSkill(7002, 1);
    // The argument "old" alone would offer only 7006, so the 7005 below shows that the preferred
    // relic overrides it.
    EquipmentTools::ValidateEquipmentHasGenerated(relic, *looks, "old", &preferred, lookGenerator);
    EXPECT_EQ(relic.visualId, 7005);
    for (const auto& skill : relic.ancientSkills) EXPECT_EQ(skill.id, 7005) << "every relic skill takes the look's id";
    EXPECT_TRUE(preferred[0].visualIds.empty());

    auto other = Piece(EquipmentType::ANCIENT);
    EXPECT_EQ(EquipmentTools::GenerateVisualId(*looks, other, "old", nullptr, lookGenerator), 7006);
}

TEST_F(EquipmentCompletionTest, BonusStatsAreMergedByTypeInTypeOrder) {
    auto piece = Piece(EquipmentType::RING);
    // The two BONUS_HP_PERCENT entries become one of 2 + 3 = 5, and BONUS_ATK moves to the front
    // although it is given second.
    piece.Stats = {{2.0f, StatType::BONUS_HP_PERCENT}, {1.0f, StatType::BONUS_ATK}, {3.0f, StatType::BONUS_HP_PERCENT}};
    EquipmentTools::ValidateEquipmentStatsHasGenerated(piece);
    ASSERT_EQ(piece.Stats.size(), 2u);
    EXPECT_EQ(piece.Stats[0].type, StatType::BONUS_ATK);
    EXPECT_EQ(piece.Stats[1].type, StatType::BONUS_HP_PERCENT);
    EXPECT_FLOAT_EQ(piece.Stats[1].value, 5.0f);
}

TEST(EquipmentGenerationTableTest, OnlyGroupsOneToFiveHaveATable) {
    ConfigManager configs(GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    try {
        EquipmentGenerationConfig::GetEquipmentGenerationConfig(configs, 6, 2);
        // Reached only when the lookup returns; without it, a call that throws nothing would pass.
        ADD_FAILURE();
    } catch (const ConfigDataError& error) {
        EXPECT_STREQ(error.what(), "Cannot find Equipment drop config for hero of group id 6 sub id 2");
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
