/*
 * Checks the rules that decide which equipment a hero wears, compares, sells, awakens or sorts,
 * using one hero built in memory. The fixture's helpers put pieces in the inventory, ids in the
 * hero's slots and ids on a pet; the tests then ask EquipmentTools, the inventory rules or the
 * comparers about that state. Worn state is held as collect ids, so a piece can be worn without
 * being in the inventory, and several cases rely on that. Main stats come from a base value and
 * awaken experience, read against two small config tables. The last test adds hero and weapon
 * skill tables through a ConfigManager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../TableFixtures.h"
#include "config/ConfigTables.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentInventoryRules.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "userdata/CollectDataRules.h"
#include "userdata/MainCharacterData.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using userdata::EquipmentCollectData;
using userdata::EquipmentStat;

// Rare grade-one pieces; each awaken level (100 exp) adds a hundredth of
// the base main stat, so a base of 10 at awaken level 7 ends at 10.7.
const char* const kEquipment = R"({
  "statEnhanceConstants": {"WEAPON_10": {"maxLevel": 15}, "RING_10": {"maxLevel": 10},
                           "AMULET_10": {"maxLevel": 10}, "HELMET_10": {"maxLevel": 10}}
})";
// The bonus of 0.1 is reached at awakenMaxLevel 10, which makes 0.01 of the base per level: base 9
// at level 10 gives 9.9. The sub stat bonus is 0, so awakening changes only the main stat.
const char* const kAwaken = R"({
  "equipmentInfos": {"10": {"tier": 1, "expRequire": 100, "materialExp": 30}},
  "constant": {"a": {"awakenMaxLevel": 10, "bonusMainStat": 0.1, "bonusSubStat": 0}}
})";

// Builds a piece whose strength is set by three numbers: base main stat, awaken level and number
// of bonus stats. The type, tier and rarity match the RARE, tier-one rows the tables above
// describe.
EquipmentCollectData Piece(int32_t collectId, EquipmentType type, float base, int32_t awakenLevel = 0,
                           size_t bonusStats = 0) {
    EquipmentCollectData piece;
    piece.collectID = collectId;
    piece.configId.EquipmentType = type;
    piece.configId.Tier = EquipmentTier::ONE;
    piece.configId.Rarity = Rarity::RARE;
    piece.configId.MainStat = {base, StatType::BONUS_ATK, 0};
    // The cast from 10 + i only serves to give each bonus stat a different type; the tests that
    // use it care about the count.
    for (size_t i = 0; i < bonusStats; ++i)
        piece.configId.Stats.push_back({1, static_cast<StatType>(10 + i), 0});
    // One level costs expRequire, 100, so this factor has to change together with the awaken
    // table.
    piece.awakenExpObscured = awakenLevel * 100;
    return piece;
}

// Asks the rule about a copy of the item, as a grid hands it over.
template <class Record>
bool Keeps(const userdata::IGetCollectDataRule& rule, Record item) {
    // The ICollectData entry refers to the record instead of owning a copy. The by-value parameter
    // keeps that record alive until the rule has answered.
    return rule.IsSuitableConditions(userdata::ICollectData(item));
}

// Keeps the order of the list, so it can be compared directly after a sort.
std::vector<int32_t> Ids(const std::vector<userdata::ICollectData>& list) {
    std::vector<int32_t> ids;
    for (const auto& item : list) ids.push_back(item.collectID());
    return ids;
}

// Each test gets a new instance from gtest, so what one test owns or wears cannot reach the next.
// Within a test the hero is shared by all cases.
class EquipmentWornRulesTest : public ::testing::Test {
protected:
    EquipmentWornRulesTest() {
        // Own, Wear and PetWears dereference these two objects without a check, so both must be in
        // place before a test body runs.
        hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
        hero.SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());
    }
    // The key is the piece's own id, so owning a second piece with the same id takes the place of
    // the first.
    void Own(const EquipmentCollectData& piece) {
        hero.GetInventoryData()->equipmentCollectDatas.Set(std::to_string(piece.collectID), piece);
    }
    // Slots are named by text, with relic slots numbered as in "ANCIENT-0", and -1 stands for an
    // empty slot. The id is not checked against the inventory.
    void Wear(const std::string& slot, int32_t collectId) {
        hero.GetCharacterEquippedEquipmentData()->equippedEquipmentData.Set(slot, collectId);
    }
    // A pet of the hero wearing the piece.
    void PetWears(int32_t collectId, EquipmentType type) {
        // The pet is stored under the fixed key "1", so a test has one pet, and a further call
        // would replace it along with what it wears. The piece itself need not be owned.
        userdata::PetCollectData pet;
        pet.collectID = 1;
        pet.petEquippedEquipmentData.EquipEquipment(type, collectId);
        hero.GetInventoryData()->petCollectDatas.Set("1", pet);
    }
    bool Stronger(const EquipmentCollectData* current, const EquipmentCollectData* target) {
        return EquipmentTools::IsEquipmentStronger(current, target, *equipment, *awaken);
    }

    std::shared_ptr<EquipmentConfig> equipment = LoadTable<EquipmentConfig>(kEquipment);
    std::shared_ptr<AwakenEquipmentConfig> awaken = LoadTable<AwakenEquipmentConfig>(kAwaken);
    userdata::MainCharacterData hero;
};

// A higher main stat wins, and when it is not higher, equal whole parts let the bonus stat count
// decide. Against 10.7 with two bonus stats, 10.2 has the same whole part 10 and wins only with
// three. 9.9 falls to 9, so five bonus stats do not help it. 10.8 wins with none.
TEST_F(EquipmentWornRulesTest, StrengthComparesWholeMainStatsThenBonusStatCounts) {
    const EquipmentCollectData current = Piece(1, EquipmentType::WEAPON, 10, 7, 2);  // 10.7
    struct Case {
        const char* name;
        EquipmentCollectData target;
        bool stronger;
    };
    // The last row has base 20 and nine bonus stats but the same collect id as the current piece,
    // so identity has to be settled before any stat is compared.
    const Case cases[] = {
        {"10.2 with more bonus stats", Piece(2, EquipmentType::WEAPON, 10, 2, 3), true},
        {"10.2 with as many bonus stats", Piece(2, EquipmentType::WEAPON, 10, 2, 2), false},
        {"10.2 with fewer bonus stats", Piece(2, EquipmentType::WEAPON, 10, 2, 1), false},
        {"9.9 with more bonus stats", Piece(2, EquipmentType::WEAPON, 9, 10, 5), false},
        {"11", Piece(2, EquipmentType::WEAPON, 11, 0, 0), true},
        {"10.8 with fewer bonus stats", Piece(2, EquipmentType::WEAPON, 10, 8, 0), true},
        {"the same piece", Piece(1, EquipmentType::WEAPON, 20, 0, 9), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Stronger(&current, &c.target), c.stronger) << c.name;
    EXPECT_TRUE(Stronger(nullptr, &current)) << "anything beats no piece";
    EXPECT_FALSE(Stronger(&current, nullptr));
}

// For each type the worn piece is the starting point, and a stronger one that no pet wears
// replaces it. The worn weapon 1 gives way to 2, while 3 is passed over because of the pet. Helmet
// 7 stays in the result although it is already worn. The order is weapon, helmet, ring, not that
// of the ids.
TEST_F(EquipmentWornRulesTest, PicksTheStrongestUnwornByPetsPerTypeInTypeOrder) {
    Own(Piece(1, EquipmentType::WEAPON, 10, 7, 2));  // worn, 10.7
    Own(Piece(2, EquipmentType::WEAPON, 10, 2, 3));  // beats it on bonus stats
    Own(Piece(3, EquipmentType::WEAPON, 30));        // strongest, but a pet wears it
    Own(Piece(4, EquipmentType::RING, 5));           // first ring: the ring slot is empty
    // At 4 against 5 this must not push out ring 4, which shows that later pieces are compared
    // with the best so far and not with the empty slot.
    Own(Piece(5, EquipmentType::RING, 4));           // a weaker ring later
    Own(Piece(6, EquipmentType::ANCIENT, 99));       // relics are picked elsewhere
    Own(Piece(7, EquipmentType::HELMET, 3));         // worn, nothing beats it
    Wear("WEAPON", 1);
    Wear("HELMET", 7);
    PetWears(3, EquipmentType::WEAPON);

    std::vector<int32_t> picked;
    for (const EquipmentCollectData& piece :
         EquipmentTools::GetListequipmentStrongerThanCurrentEquippedEquipment(hero, *equipment, *awaken))
        picked.push_back(piece.collectID);
    EXPECT_EQ(picked, (std::vector<int32_t>{2, 7, 4}));
}

// A slot query must resolve the slot to a piece in the inventory, while IsEquippedEquipment only
// asks whether an id is in use by the hero or a pet.
TEST_F(EquipmentWornRulesTest, WornQueriesReadSlotsAndPets) {
    Own(Piece(1, EquipmentType::ANCIENT, 1));
    Own(Piece(2, EquipmentType::RING, 1));
    Wear("ANCIENT-0", 1);
    Wear("WEAPON", 42);  // a piece the inventory no longer holds
    PetWears(2, EquipmentType::RING);

    const EquipmentCollectData* relic =
        EquipmentTools::GetEquipmentEquippedInSlot(hero, EquipmentType::ANCIENT, SlotType::DEFAULT);
    ASSERT_NE(relic, nullptr) << "DEFAULT of a relic type is its first slot";
    EXPECT_EQ(relic->collectID, 1);
    // The slot is filled, but its id 42 finds no piece, so the answer is the same as for an empty
    // or absent slot.
    EXPECT_EQ(EquipmentTools::GetEquipmentEquippedInSlot(hero, EquipmentType::WEAPON, SlotType::DEFAULT), nullptr);
    EXPECT_EQ(EquipmentTools::GetEquipmentEquippedInSlot(hero, EquipmentType::PANT, SlotType::DEFAULT), nullptr);
    EXPECT_FALSE(hero.GetCharacterEquippedEquipmentData()->equippedEquipmentData.Contains("PANT"))
        << "a query adds no slot";

    EXPECT_TRUE(EquipmentTools::IsEquippedEquipment(hero, 1));
    EXPECT_TRUE(EquipmentTools::IsEquippedEquipment(hero, 2)) << "worn by a pet";
    EXPECT_FALSE(EquipmentTools::IsEquippedEquipment(hero, 3));
    // The slot now really stores -1, so comparing stored ids alone would report -1 as worn.
    Wear("PANT", -1);
    EXPECT_FALSE(EquipmentTools::IsEquippedEquipment(hero, -1)) << "an empty slot wears nothing";
}

// With the check on, a helmet is not shown even though its switch is true, and a wing follows its
// own switch. With the check off, any worn piece reports its look, so the helmet returns 33.
TEST_F(EquipmentWornRulesTest, WornLooksHonourTheSwitchesAndNeverDrawHelmetsOrChestArmour) {
    EquipmentCollectData helmet = Piece(1, EquipmentType::HELMET, 1);
    helmet.configId.visualId = 33;
    EquipmentCollectData wing = Piece(2, EquipmentType::COSMETIC_WING, 1);
    wing.configId.visualId = 5;
    wing.configId.Rarity = Rarity::LEGENDARY;
    Own(helmet);
    Own(wing);
    Wear("HELMET", 1);
    Wear("COSMETIC_WING", 2);
    auto& switches = hero.GetCharacterEquippedEquipmentData()->visualEnableData;
    switches.Set("HELMET", true);
    switches.Set("COSMETIC_WING", false);

    struct Case {
        const char* name;
        EquipmentType type;
        bool checkEnableVisual;
        bool available;
        int32_t visualId;
        Rarity rarity;
    };
    const Case cases[] = {
        {"helmet switched on", EquipmentType::HELMET, true, false, 0, Rarity::COMMON},
        {"helmet without the switch", EquipmentType::HELMET, false, true, 33, Rarity::RARE},
        {"wing switched off", EquipmentType::COSMETIC_WING, true, false, 0, Rarity::COMMON},
        {"wing without the switch", EquipmentType::COSMETIC_WING, false, true, 5, Rarity::LEGENDARY},
        {"nothing worn", EquipmentType::WEAPON, false, false, 0, Rarity::COMMON},
    };
    for (const Case& c : cases) {
        // Both outputs start with values that no case expects, which proves that a negative answer
        // still writes 0 and COMMON.
        int32_t visualId = -7;
        Rarity rarity = Rarity::ULTIMATE;
        EXPECT_EQ(EquipmentTools::GetEquipmentVisualInfo(hero, c.type, c.checkEnableVisual, visualId, rarity),
                  c.available)
            << c.name;
        EXPECT_EQ(visualId, c.visualId) << c.name;
        EXPECT_EQ(rarity, c.rarity) << c.name;
    }
    int32_t visualId = 0;
    Rarity rarity = Rarity::COMMON;
    // The switch was set to false above, and this query still returns the wing's look 5.
    EXPECT_TRUE(EquipmentTools::GetCosmeticWingVisualId(hero, visualId, rarity)) << "the wing ignores its switch";
    EXPECT_EQ(visualId, 5);
}

// The difference is right minus left, and is filled in only where both sides have the stat: attack
// 12 - 10 = 2 and HP 8 - 5 = 3. DEF has no partner on the left, so it stays 0 instead of showing
// 3.
TEST_F(EquipmentWornRulesTest, ComparisonLinesWriteDifferencesOnTheRightOnly) {
    EquipmentCollectData left = Piece(1, EquipmentType::WEAPON, 10);
    left.configId.Stats = {{0.5f, StatType::BONUS_CRIT_CHANCE, 0}, {5, StatType::BONUS_HP, 0}};
    EquipmentCollectData right = Piece(2, EquipmentType::WEAPON, 12);
    right.configId.Stats = {{8, StatType::BONUS_HP, 0}, {3, StatType::BONUS_DEF, 0}};

    const ComparerItemResult lines = EquipmentTools::ComparerTwoEquipment(&left, &right, *equipment, *awaken);
    ASSERT_EQ(lines.leftMainLines.size(), 1u);
    ASSERT_EQ(lines.rightMainLines.size(), 1u);
    EXPECT_EQ(lines.leftMainLines[0].comparerDiff, 0);
    EXPECT_EQ(lines.rightMainLines[0].comparerDiff, 2);
    ASSERT_EQ(lines.rightSubLines.size(), 2u);
    EXPECT_EQ(lines.rightSubLines[0].comparerDiff, 3) << "HP on both sides";
    EXPECT_EQ(lines.rightSubLines[1].comparerDiff, 0) << "DEF on the right only";
    for (const ShowSubStatParameter& line : lines.leftSubLines) EXPECT_EQ(line.comparerDiff, 0);

    EquipmentCollectData ring = Piece(3, EquipmentType::RING, 40);
    // Without the type check, HP 40 against attack 10 would show a difference of 30.
    ring.configId.MainStat.type = StatType::BONUS_HP;
    EXPECT_EQ(EquipmentTools::ComparerTwoEquipment(&left, &ring, *equipment, *awaken).rightMainLines[0].comparerDiff, 0)
        << "main stats of different types are not compared";

    // With no right piece the left lines are still produced and the right lists stay empty, so
    // callers must not index them unchecked.
    const ComparerItemResult alone = EquipmentTools::ComparerTwoEquipment(&left, nullptr, *equipment, *awaken);
    EXPECT_EQ(alone.leftMainLines.size(), 1u);
    EXPECT_TRUE(alone.rightMainLines.empty());
    EXPECT_TRUE(alone.rightSubLines.empty());

    // One row makes 0 the only valid index; 1 and -1 lie just outside on either side.
    std::vector<ShowSubStatParameter> rows(1);
    EquipmentTools::SetComparerResult(1, rows, 9);
    EquipmentTools::SetComparerResult(-1, rows, 9);
    EXPECT_EQ(rows[0].comparerDiff, 0) << "an index outside the rows changes nothing";
}

// A tab keeps a piece when its type belongs to the tab and neither the hero nor a pet wears it.
// Helmet 1 fails through the hero and pant 2 through the pet. The cosmetic chest armour fails by
// type, as cosmetics have their own tab.
TEST_F(EquipmentWornRulesTest, TabRulesKeepUnwornPiecesOfTheTabsKinds) {
    Own(Piece(1, EquipmentType::HELMET, 1));
    Wear("HELMET", 1);
    // Piece 2 is never owned; the rule has only the worn id to go by.
    PetWears(2, EquipmentType::PANT);
    const GetEquipmentWithTypeRule armor(InventoryType::ARMOR, hero);
    struct Case {
        EquipmentCollectData piece;
        bool kept;
    };
    const Case cases[] = {
        {Piece(3, EquipmentType::CHEST_ARMOR, 1), true},   {Piece(4, EquipmentType::PANT, 1), true},
        {Piece(1, EquipmentType::HELMET, 1), false},       {Piece(2, EquipmentType::PANT, 1), false},
        {Piece(5, EquipmentType::COSMETIC_CHEST_ARMOR, 1), false}, {Piece(6, EquipmentType::WEAPON, 1), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Keeps(armor, c.piece), c.kept) << c.piece.collectID;
    EXPECT_FALSE(Keeps(armor, userdata::Rune{})) << "a rune is no piece of any tab";

    EXPECT_TRUE(IsSameType(InventoryType::ANCIENT, EquipmentType::ANCIENT));
    // The ANCIENT tab matches that one relic type, not the whole group of relics.
    EXPECT_FALSE(IsSameType(InventoryType::ANCIENT, EquipmentType::ANCIENT_2));
    EXPECT_TRUE(IsSameType(InventoryType::COSMETIC, EquipmentType::COSMETIC_WING));
    EXPECT_FALSE(IsSameType(InventoryType::RUNE, EquipmentType::WEAPON));
}

// The rule is built around the piece being awakened and keeps others that may be used up for it.
// The piece itself, locked ids and worn pieces are refused. Ring and amulet count as one family.
TEST_F(EquipmentWornRulesTest, AwakenRulesKeepOtherUnlockedUnwornPiecesOfTheFamily) {
    const EquipmentCollectData ring = Piece(10, EquipmentType::RING, 1);
    userdata::ItemLockData locks;
    locks.listCollectId = {12};
    PetWears(13, EquipmentType::AMULET);
    const GetAwakenEquipmentWithTypeRule accessories(ring, InventoryType::ACCESORIES, locks, [this] { return &hero; });
    // The tab differs from the ring's family here. Neither a weapon nor an amulet is kept, so a
    // candidate has to fit both the tab and the piece being awakened.
    const GetAwakenEquipmentWithTypeRule weapons(ring, InventoryType::WEAPON, locks, [this] { return &hero; });
    struct Case {
        const char* name;
        // Held by reference, so the rules must be declared before the cases and outlive them.
        const GetAwakenEquipmentWithTypeRule& rule;
        EquipmentCollectData piece;
        bool kept;
    };
    const Case cases[] = {
        {"an amulet", accessories, Piece(11, EquipmentType::AMULET, 1), true},
        {"the ring itself", accessories, ring, false},
        {"a locked amulet", accessories, Piece(12, EquipmentType::AMULET, 1), false},
        {"an amulet a pet wears", accessories, Piece(13, EquipmentType::AMULET, 1), false},
        {"a weapon", weapons, Piece(14, EquipmentType::WEAPON, 1), false},
        {"an amulet in the weapon tab", weapons, Piece(11, EquipmentType::AMULET, 1), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Keeps(c.rule, c.piece), c.kept) << c.name;
    EXPECT_FALSE(Keeps(accessories, userdata::Rune{})) << "a rune feeds no awakening";

    // The hero is fetched through a function that may return null. The worn check then drops out,
    // and amulet 13, refused above because of the pet, is kept.
    const GetAwakenEquipmentWithTypeRule withoutHero(ring, InventoryType::ACCESORIES, locks, [] {
        return static_cast<const userdata::MainCharacterData*>(nullptr);
    });
    EXPECT_TRUE(Keeps(withoutHero, Piece(13, EquipmentType::AMULET, 1)));
}

// Four conditions must hold together: a ticked category, a ticked rarity, no lock, and not worn by
// hero or pet. Each refused piece breaks just one of them, so a failing case points to the
// condition at fault.
TEST_F(EquipmentWornRulesTest, SellRuleKeepsTickedCategoriesAndRaritiesOfFreePieces) {
    Own(Piece(1, EquipmentType::WEAPON, 1));
    Wear("WEAPON", 1);
    PetWears(2, EquipmentType::RING);
    userdata::ItemLockData locks;
    locks.listCollectId = {3};
    // The categories are broader than the types: ACCESSORY takes in both amulets and rings.
    // Cosmetics count separately, so a cosmetic weapon is not covered by the ticked WEAPON.
    const GetAllEquipmentCanSellRule rule({EquipmentCombinedType::WEAPON, EquipmentCombinedType::ACCESSORY,
                                           EquipmentCombinedType::COSMETIC_ARMOR},
                                          {Rarity::RARE, Rarity::MAGIC}, locks, hero);
    // Piece always makes RARE items; this changes the rarity on a copy.
    auto withRarity = [](EquipmentCollectData piece, Rarity rarity) {
        piece.configId.Rarity = rarity;
        return piece;
    };
    struct Case {
        const char* name;
        EquipmentCollectData piece;
        bool kept;
    };
    const Case cases[] = {
        {"a free rare weapon", Piece(4, EquipmentType::WEAPON, 1), true},
        {"a free magic amulet", withRarity(Piece(5, EquipmentType::AMULET, 1), Rarity::MAGIC), true},
        {"a cosmetic helmet counts as cosmetic armour", Piece(6, EquipmentType::COSMETIC_HELMET, 1), true},
        {"a legendary weapon", withRarity(Piece(7, EquipmentType::WEAPON, 1), Rarity::LEGENDARY), false},
        {"a helmet: armour is not ticked", Piece(8, EquipmentType::HELMET, 1), false},
        {"a cosmetic weapon is not a weapon", Piece(9, EquipmentType::COSMETIC_WEAPON, 1), false},
        {"the worn weapon", Piece(1, EquipmentType::WEAPON, 1), false},
        {"a ring a pet wears", Piece(2, EquipmentType::RING, 1), false},
        {"a locked weapon", Piece(3, EquipmentType::WEAPON, 1), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Keeps(rule, c.piece), c.kept) << c.name;
    EXPECT_FALSE(Keeps(rule, userdata::Rune{})) << "only equipment is sold in bulk";
}

// The default rule keeps everything until RejectAll turns it round, and the default order is
// ascending collect id.
TEST_F(EquipmentWornRulesTest, DefaultRuleAndOrder) {
    userdata::DefaultGetCollectDataRule rule;
    const EquipmentCollectData piece = Piece(1, EquipmentType::WEAPON, 1);
    EXPECT_TRUE(Keeps(rule, piece));
    EXPECT_FALSE(Keeps(rule.RejectAll(), piece));

    EquipmentCollectData seven = Piece(7, EquipmentType::WEAPON, 1), two = Piece(2, EquipmentType::WEAPON, 1);
    // A rune spells its field collectId where equipment has collectID; the entries give both out
    // through collectID(), which lets one list mix them.
    userdata::Rune five;
    five.collectId = 5;
    std::vector<userdata::ICollectData> list = {seven, two, five};
    userdata::DefaultCollectDataComparer().Sort(list);
    EXPECT_EQ(Ids(list), (std::vector<int32_t>{2, 5, 7})) << "kinds mixed in one list";
    // Sorting moves the entries and leaves the records where they are, so the records must outlive
    // the list.
    EXPECT_EQ(list.front().AsEquipment(), &two) << "the entries refer to the records";
}

// Compare returns 1 when the second piece is stronger, which puts the strongest first. For equal
// strength it returns -1 in both directions, so it gives no consistent order for ties. Sort must
// therefore end without relying on one; std::sort does not allow such a comparison.
TEST_F(EquipmentWornRulesTest, PowerOrderSortsStrongestFirstAndEndsOverEqualPieces) {
    const EquipmentPowerComparer power(equipment, awaken);
    EquipmentCollectData weak = Piece(1, EquipmentType::WEAPON, 3), strong = Piece(2, EquipmentType::WEAPON, 9);
    EXPECT_EQ(power.Compare(weak, strong), 1);
    EXPECT_EQ(power.Compare(strong, weak), -1);
    EquipmentCollectData twin = Piece(3, EquipmentType::WEAPON, 3);
    EXPECT_EQ(power.Compare(weak, twin), -1) << "never 0";
    EXPECT_EQ(power.Compare(twin, weak), -1);

    // 2,000 pieces already in ascending strength: the first pivot's worst case.
    std::vector<EquipmentCollectData> pieces;
    for (int32_t id = 1; id <= 2000; ++id) pieces.push_back(Piece(id, EquipmentType::WEAPON, static_cast<float>(id)));
    // The entries are made only after the vector is full, because a later push_back could move the
    // records they refer to.
    std::vector<userdata::ICollectData> list(pieces.begin(), pieces.end());
    power.Sort(list);
    ASSERT_EQ(list.size(), 2000u);
    // Strength equals the id, so position 0 must hold 2000 and position 1999 must hold 1.
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].collectID(), 2000 - static_cast<int32_t>(i));

    std::vector<EquipmentCollectData> equals;
    for (int32_t id = 1; id <= 2000; ++id) equals.push_back(Piece(id, EquipmentType::WEAPON, 5));
    std::vector<userdata::ICollectData> same(equals.begin(), equals.end());
    power.Sort(same);
    std::vector<int32_t> ids = Ids(same);
    // The order among equal pieces is left open. Sorting the ids first reduces the check to
    // whether each of 1 to 2000 is still there once.
    std::sort(ids.begin(), ids.end());
    for (size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(ids[i], static_cast<int32_t>(i) + 1) << "every piece kept once";
}

// Hero 1_1's skills 3 and 4; the weapon skill 1_1_3 has stats at level 2 only.
const char* const kHeroSkills = R"({
  "characterActiveSkillStats": {"1_1_3": {"skillId": 3}, "1_1_4": {"skillId": 4}}
})";
const char* const kWeaponSkills = R"({
  "weaponActiveSkillsStats": {"a": {"characterId": "1_1", "skillId": 3, "skillLevel": 2, "power": 5}}
})";

// A hero skill is enhanced when the worn weapon's active skill has the same id, exists in the hero
// table, and has weapon stats at its exact level. The weapon table has level 2 only, so {"1_1_3",
// 2} succeeds for the third skill and {"1_1_3", 5} does not.
TEST_F(EquipmentWornRulesTest, AWornWeaponEnhancesTheHeroSkillItsActiveSkillIsWithStats) {
    // These two numbers form the hero id "1_1" that the skill keys begin with.
    hero.groupId = 1;
    hero.subId = 1;
    // The text source yields nothing, so the tables can come only from the two MapConfig calls,
    // which must run before GetConfig.
    auto configs = std::make_shared<ConfigManager>(
        GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    configs->MapConfig<HeroConfig>(kHeroSkills);
    configs->MapConfig<JsonEquipmentDropConfig>(kWeaponSkills);
    const auto heroes = configs->GetConfig<HeroConfig>();
    const auto drops = configs->GetConfig<JsonEquipmentDropConfig>();
    // The references point into the loaded hero table, which the heroes pointer keeps alive for
    // the whole test.
    const CharacterActiveSkillStat& third = *heroes->GetCharacterActiveSkillStat("1_1_3");
    const CharacterActiveSkillStat& fourth = *heroes->GetCharacterActiveSkillStat("1_1_4");

    struct Case {
        const char* name;
        std::optional<userdata::ActiveSkill> weaponSkill;  // none: no weapon worn
        const CharacterActiveSkillStat* asked;
        bool enhanced;
    };
    const Case cases[] = {
        {"no weapon worn", std::nullopt, &third, false},
        {"its skill with stats", userdata::ActiveSkill{"1_1_3", 2}, &third, true},
        {"another hero skill", userdata::ActiveSkill{"1_1_3", 2}, &fourth, false},
        {"no stats at its level", userdata::ActiveSkill{"1_1_3", 5}, &third, false},
        {"a skill the hero table lacks", userdata::ActiveSkill{"1_1_9", 2}, &third, false},
    };
    for (const Case& c : cases) {
        // The hero carries over between cases, so the slot is emptied first. The previous weapon
        // stays in the inventory until Own replaces it under the same id 1.
        Wear("WEAPON", -1);
        if (c.weaponSkill) {
            EquipmentCollectData weapon = Piece(1, EquipmentType::WEAPON, 1);
            weapon.configId.activeSkills = {*c.weaponSkill};
            Own(weapon);
            Wear("WEAPON", 1);
        }
        // The weapon's skill is listed whenever a weapon is worn, even "1_1_9", which the hero
        // table lacks; whether it enhances anything is decided separately.
        EXPECT_EQ(EquipmentTools::GetWeaponEquipmentActiveSkillInfo(hero).size(), c.weaponSkill ? 1u : 0u) << c.name;
        EXPECT_EQ(EquipmentTools::IsEnhancedSkill(*c.asked, hero, *heroes, *drops), c.enhanced) << c.name;
        // The placeholder shows whether the call wrote to its output: a refused case must leave
        // "none" in place.
        EquipmentSkillInfo info{"none", 0};
        EXPECT_EQ(EquipmentTools::GetEquipmentSkilInfoWithSkill(hero, *c.asked, *configs, info), c.enhanced) << c.name;
        EXPECT_EQ(info.skillId, c.enhanced ? "1_1_3" : "none") << c.name << ": handed out on success only";
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
