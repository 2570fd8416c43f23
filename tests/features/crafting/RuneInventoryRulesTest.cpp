/*
 * Checks the rules behind the rune lists without any scene: which stacks a tab accepts, how two
 * comparers order them, and how a stat line is worded. Filters and comparers see a rune only
 * through its ICollectData wrapper, so the helpers build plain runes and wrap them. The stat lines
 * are looked up in a small table written inside the test, while their words come from the texts in
 * the data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../config/TableFixtures.h"
#include "av/localization/LocalizationScope.h"
#include "config/economy/runes/RuneConfig.h"
#include "features/crafting/RuneStatDesc.h"
#include "features/crafting/ui/RuneInventoryRules.h"
#include "helpers/EnumNames.h"
#include "userdata/records/ICollectData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace features {
namespace GAME_FILE_LOCAL {

using userdata::RuneRarity;
using userdata::RuneType;

// Sets only the kind, the rarity and the count. The count defaults to 1 so that a stack is not
// empty where only its kind and rarity matter.
userdata::Rune Stack(RuneType type, RuneRarity rarity, int32_t count = 1) {
    userdata::Rune rune;
    rune.type = type;
    rune.rarity = rarity;
    rune.SetCount(count);
    return rune;
}

TEST(RuneInventoryRulesTest, EachTabListsItsKindsWithACountAboveZero) {
    using T = RuneInventoryTabType;
    struct Case {
        T tab;
        RuneType type;
        int32_t count;
        bool listed;
    };
    // The OFFENSE tab appears with three rows to separate the two conditions: the right kind with
    // 1 is listed, a wrong kind with 1 is not, and the right kind with 0 is not either.
    const Case cases[] = {
        {T::OFFENSE, RuneType::OFFENSE, 1, true},      {T::OFFENSE, RuneType::DEFENSE, 1, false},
        {T::OFFENSE, RuneType::OFFENSE, 0, false},     {T::TACTIC, RuneType::TACTIC, 3, true},
        {T::ALL_EQUIPPABLE_RUNE, RuneType::SURVIVAL, 1, true},
        {T::RUNE, RuneType::TACTIC, 1, true},          {T::RUNE, RuneType::REFORGE_TIER, 1, false},
        {T::ORE, RuneType::REFORGE_SOCKET, 1, true},   {T::ORE, RuneType::REFORGE_SKILL_LEVEL, 1, true},
        {T::ORE, RuneType::OFFENSE, 1, false},
        // Plain FORGE runes fit no tab.
        {T::ORE, RuneType::FORGE, 1, false},           {T::ALL_EQUIPPABLE_RUNE, RuneType::FORGE, 1, false},
    };
    for (const auto& c : cases) {
        userdata::Rune rune = Stack(c.type, RuneRarity::COMMON, c.count);
        EXPECT_EQ(GetRuneWithTypeRule(c.tab).IsSuitableConditions(userdata::ICollectData(rune)), c.listed)
            << helpers::EnumToString(c.tab) << " " << helpers::EnumToString(c.type) << " x" << c.count;
    }
}

// The order of the stacks after sorting, as (kind, rarity).
std::vector<std::pair<RuneType, RuneRarity>> Sorted(std::vector<userdata::Rune> runes,
                                                    const userdata::CollectDataComparer& comparer) {
    // The runes come in by value, so one list can be sorted by both comparers without the first
    // sort affecting the second. AsRune is read without a check below, which holds because the
    // list is filled from runes alone.
    std::vector<userdata::ICollectData> list;
    for (auto& rune : runes) list.emplace_back(rune);
    comparer.Sort(list);
    std::vector<std::pair<RuneType, RuneRarity>> order;
    for (const auto& item : list) order.push_back({item.AsRune()->type, item.AsRune()->rarity});
    return order;
}

TEST(RuneInventoryRulesTest, TheChestSortsByRarityAndTheManagerByKindThenRarity) {
    // The stacks are picked so that the two orders differ: the legendary defense rune comes first
    // by rarity but only third by kind, behind both offense runes.
    const std::vector<userdata::Rune> runes = {Stack(RuneType::TACTIC, RuneRarity::RARE),
                                               Stack(RuneType::OFFENSE, RuneRarity::COMMON),
                                               Stack(RuneType::DEFENSE, RuneRarity::LEGENDARY),
                                               Stack(RuneType::OFFENSE, RuneRarity::MAGIC)};
    const auto byRarity = Sorted(runes, RuneComparer());
    EXPECT_EQ(byRarity.front().second, RuneRarity::LEGENDARY);
    EXPECT_EQ(byRarity[1].second, RuneRarity::RARE);
    EXPECT_EQ(byRarity.back(), std::make_pair(RuneType::OFFENSE, RuneRarity::COMMON));

    // Rarity counts only within a kind here, so the common offense rune still goes before the
    // legendary defense rune.
    const auto mixed = Sorted(runes, MixedRuneComparer());
    const std::vector<std::pair<RuneType, RuneRarity>> expected = {{RuneType::OFFENSE, RuneRarity::MAGIC},
                                                                   {RuneType::OFFENSE, RuneRarity::COMMON},
                                                                   {RuneType::DEFENSE, RuneRarity::LEGENDARY},
                                                                   {RuneType::TACTIC, RuneRarity::RARE}};
    EXPECT_EQ(mixed, expected);

    // Reforge kinds are one apart: a legendary stat-type rune ties with a
    // rare socket rune (530), and both come before a damaged socket rune.
    userdata::Rune legendaryStatType = Stack(RuneType::REFORGE_STAT_TYPE, RuneRarity::LEGENDARY);
    userdata::Rune rareSocket = Stack(RuneType::REFORGE_SOCKET, RuneRarity::RARE);
    userdata::Rune damagedSocket = Stack(RuneType::REFORGE_SOCKET, RuneRarity::DAMAGED);
    // For ore runes the key mixes kind and rarity closely enough that a high rarity of one kind
    // can equal a lower rarity of the next.
    const MixedRuneComparer comparer;
    EXPECT_EQ(MixedRuneComparer::Key(userdata::ICollectData(legendaryStatType)), 530);
    // A result of 0 means that neither stack has to come first, so code that lists ore must not
    // count on the order of such a pair.
    EXPECT_EQ(comparer.Compare(userdata::ICollectData(legendaryStatType), userdata::ICollectData(rareSocket)), 0);
    // A negative result puts the first argument earlier, so the higher key leads the list.
    EXPECT_LT(comparer.Compare(userdata::ICollectData(legendaryStatType), userdata::ICollectData(damagedSocket)), 0);
    // A stack must tie with itself, or a sort built on the comparer would have no consistent
    // order.
    EXPECT_EQ(RuneComparer().Compare(userdata::ICollectData(rareSocket), userdata::ICollectData(rareSocket)), 0);
}

TEST(RuneStatDescTest, TheLineNamesTheCategoryAndTheStatOrIsEmptyWithoutARow) {
    // Kept in a named local so that it lasts for the whole test, as an unnamed temporary would end
    // with its own statement.
    av::LocalizationScope texts{std::filesystem::path(GAME_SOURCE_DIR) / "data"};
    // A line takes two lookups. The rune kind and the equipment type give the stat, then the stat
    // and the rarity give the value: OFFENSE on WEAPON leads to BONUS_ATK, and at RARE that gives
    // 24.
    const auto table = config_test::LoadTable<config::RuneConfig>(R"({
      "runeStatsBySlots": {"1": {"id": 1, "runeType": "OFFENSE", "equipmentType": "WEAPON", "statsType": "BONUS_ATK"},
                           "2": {"id": 2, "runeType": "TACTIC", "equipmentType": "WEAPON",
                                 "statsType": "BONUS_CRIT_CHANCE"}},
      "statsValues": {"1": {"id": 1, "statsType": "BONUS_ATK", "rarity": "RARE", "statsValue": 24},
                      "2": {"id": 2, "statsType": "BONUS_CRIT_CHANCE", "rarity": "RARE", "statsValue": 0.025}}})");
    struct Case {
        RuneType type;
        RuneRarity rarity;
        config::EquipmentType slot;
        // Puts the name of the equipment before the stat, as in "Weapon: ".
        bool category;
        // Wraps the signed value in colour tags and leaves the rest of the line plain.
        bool colour;
        const char* text;
    };
    // Critical chance is stored as a fraction and shown as a percentage, so 0.025 reads +2.5%. The
    // last two rows each break one lookup: MAGIC finds the stat but no value for it, and
    // CHEST_ARMOR finds no stat at all. Both give an empty line.
    const Case cases[] = {
        {RuneType::OFFENSE, RuneRarity::RARE, config::EquipmentType::WEAPON, true, true,
         "Weapon: Attack [63893BFF]+24[-]"},
        {RuneType::OFFENSE, RuneRarity::RARE, config::EquipmentType::WEAPON, false, false, "Attack +24"},
        {RuneType::TACTIC, RuneRarity::RARE, config::EquipmentType::WEAPON, false, false, "Critical chance +2.5%"},
        {RuneType::OFFENSE, RuneRarity::MAGIC, config::EquipmentType::WEAPON, true, true, ""},       // no value
        {RuneType::OFFENSE, RuneRarity::RARE, config::EquipmentType::CHEST_ARMOR, true, true, ""},  // no row
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetRuneStatDesc(c.type, c.rarity, c.slot, c.category, c.colour, *table), c.text)
            << helpers::EnumToString(c.type) << " in " << helpers::EnumToString(c.slot);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace features
