/*
 * Checks the rules that combine a character's saved skill data with the rows of HeroConfig: skill
 * points, slots, automatic equipping, newly opened skills, passive bonuses and moves. Hero()
 * builds a record with experience for a chosen level, and the rules derive the level back from the
 * table before comparing it with each row's unlockLevel. The later rules take the group, sub id
 * and level as plain numbers and need no record. Cases sit mostly on or just below an unlock
 * level, where an off-by-one would show.
 */
#include "config/heroes/SkillDataUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../TableFixtures.h"
#include "config/heroes/CharacterInitData.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigDataError.h"
#include "config/stats/EntityAbilities.h"
#include "core/Errors.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using userdata::Preset;
using Ids = std::vector<int32_t>;

// Hero 1_1: levels 1 to 35 at 100 experience a level; eight active skills
// opening at levels 1, 3, 5, 8, 12, 20, 30 (1007, the ultimate slot's row)
// and 35 (1008, another ultimate); movement rows; three passives.
constexpr const char* kHeroes = R"({
  "level_1_1": {
    "1": {"level": 1, "id": 1, "groupId": 1},
    "2": {"level": 2, "id": 1, "groupId": 1, "expNeededToReachLevel": 200},
    "3": {"level": 3, "id": 1, "groupId": 1, "expNeededToReachLevel": 300},
    "4": {"level": 4, "id": 1, "groupId": 1, "expNeededToReachLevel": 400},
    "5": {"level": 5, "id": 1, "groupId": 1, "expNeededToReachLevel": 500},
    "10": {"level": 10, "id": 1, "groupId": 1, "expNeededToReachLevel": 1000},
    "29": {"level": 29, "id": 1, "groupId": 1, "expNeededToReachLevel": 2900},
    "30": {"level": 30, "id": 1, "groupId": 1, "expNeededToReachLevel": 3000},
    "35": {"level": 35, "id": 1, "groupId": 1, "expNeededToReachLevel": 3500}},
  "characterActiveSkillStats": {
    "1_1_1001": {"groupId": 1, "subId": 1, "skillId": 1001, "order": 1, "unlockLevel": 1},
    "1_1_1002": {"groupId": 1, "subId": 1, "skillId": 1002, "order": 2, "unlockLevel": 3},
    "1_1_1003": {"groupId": 1, "subId": 1, "skillId": 1003, "order": 3, "unlockLevel": 5},
    "1_1_1004": {"groupId": 1, "subId": 1, "skillId": 1004, "order": 4, "unlockLevel": 8},
    "1_1_1005": {"groupId": 1, "subId": 1, "skillId": 1005, "order": 5, "unlockLevel": 12},
    "1_1_1006": {"groupId": 1, "subId": 1, "skillId": 1006, "order": 6, "unlockLevel": 20},
    "1_1_1007": {"groupId": 1, "subId": 1, "skillId": 1007, "order": 7, "unlockLevel": 30},
    "1_1_1008": {"groupId": 1, "subId": 1, "skillId": 1008, "order": 8, "unlockLevel": 35}},
  "signatureSkillStats": {
    "1_1_1": {"groupId": 1, "subId": 1, "skillId": 1, "name": "Attack1", "order": 1, "unlockLevel": 1},
    "1_1_2": {"groupId": 1, "subId": 1, "skillId": 2, "name": "Attack2", "order": 2, "unlockLevel": 5},
    "1_1_3": {"groupId": 1, "subId": 1, "skillId": 3, "name": "Attack3", "order": 3, "unlockLevel": 10},
    "1_1_10": {"groupId": 1, "subId": 1, "skillId": 10, "name": "Dash", "order": 10, "unlockLevel": 1},
    "1_1_11": {"groupId": 1, "subId": 1, "skillId": 11, "name": "DashAttack", "order": 11, "unlockLevel": 8},
    "1_1_30": {"groupId": 1, "subId": 1, "skillId": 30, "name": "JumpAttack1", "order": 30, "unlockLevel": 3},
    "1_1_31": {"groupId": 1, "subId": 1, "skillId": 31, "name": "JumpAttack2", "order": 31, "unlockLevel": 29}},
  "passiveSkillStats": {
    "1_1_2001": {"groupId": 1, "subId": 1, "skillId": 2001, "name": "BonusSoulGain", "order": 1,
                 "unlockLevel": 1, "value": [0.1, 0.2]},
    "1_1_2002": {"groupId": 1, "subId": 1, "skillId": 2002, "name": "BonusExpGain", "order": 2,
                 "unlockLevel": 5, "value": [0, 0.3]},
    "1_1_2003": {"groupId": 1, "subId": 1, "skillId": 2003, "name": "IncreaseAttack", "order": 3,
                 "unlockLevel": 1, "value": [5]},
    "1_1_2004": {"groupId": 1, "subId": 1, "skillId": 2004, "name": "BonusItemDropRate", "order": 4,
                 "unlockLevel": 10, "value": [0.5]}}})";

// GoogleTest builds a new fixture object for each TEST_F, so every test loads its own table and
// none can depend on what another did.
class SkillDataUtilsTest : public ::testing::Test {
protected:
    // Builds a hero 1_1 at the given level, with the given skills equipped in the PVE preset. The
    // record owns its skill data and is returned by value.
    userdata::MainCharacterData Hero(int32_t level, const Ids& pve = {}) {
        userdata::MainCharacterData hero;
        hero.groupId = 1;
        hero.subId = 1;
        // Matches the 100 experience a level of the table: level 5 gives 500, exactly the
        // threshold of that row, and level 1 gives 100, still short of the 200 needed for level 2.
        hero.SetExp(level * 100);
        // A default record answers as having no skill data, and several tests dereference
        // GetCharacterSkillData(), so it has to be set here.
        hero.SetSkillData(std::make_unique<userdata::CharacterSkillData>());
        hero.GetPreset(Preset::PVE).GetSkillEquippedData().listActiveSkillEquipped = pve;
        return hero;
    }
    // Turns row pointers into skill numbers for comparison. A null row becomes -1 and is not
    // dropped, so a gap in the list stays visible at its position.
    template <class Row>
    static Ids IdsOf(const std::vector<const Row*>& rows) {
        Ids ids;
        for (const Row* row : rows) ids.push_back(row ? row->skillId : -1);
        return ids;
    }
    std::shared_ptr<HeroConfig> heroes = LoadTable<HeroConfig>(kHeroes);
};

// Both presets draw on the same total, but each is charged only for its own loadout. The total is
// 10 + 2 + 5 = 17: PVE spends 4 on a rune and keeps 13, while PVP spends 20 and is clamped to 0,
// not -3.
TEST_F(SkillDataUtilsTest, PointsAreChargedPerPresetAgainstOneTotal) {
    userdata::MainCharacterData hero = Hero(1);
    hero.GetCharacterSkillData()->AddSkillPointByLevel(10);
    hero.GetCharacterSkillData()->AddPointBonus(2);
    hero.AddSkillPoinPurchase(5);
    hero.GetPvpPreset().Init();
    hero.GetPreset(Preset::PVP).GetSkillEquippedData().SetSignatureSkillLevel(1, 20);
    hero.GetPreset(Preset::PVE).GetSkillEquippedData().SetRuneLevel(1001, loadout::RuneType::Power, 4);
    // The bonus points count as points by level, hence 10 + 2 = 12, and the purchased ones are
    // kept separately.
    EXPECT_EQ(SkillDataUtils::GetSkillPointByLevel(hero), 12);
    EXPECT_EQ(SkillDataUtils::GetSkillPointByPurchased(hero), 5);
    EXPECT_EQ(SkillDataUtils::GetSkillPointTotal(hero), 17);
    EXPECT_EQ(SkillDataUtils::GetSkillPointRemaining(hero, Preset::PVP), 0) << "overspent clamps to 0";
    EXPECT_EQ(SkillDataUtils::GetSkillPointRemaining(hero, Preset::PVE), 13);

    userdata::MainCharacterData bare;
    EXPECT_EQ(SkillDataUtils::GetSkillPointTotal(bare), 0) << "no skill records, no points";
    // Compares addresses to show that the battle mode selects the preset's own loadout and not a
    // copy: Arena uses PVP and BloodyTower uses PVE. A change made through the result therefore
    // reaches the hero.
    EXPECT_EQ(&SkillDataUtils::GetSkillEquippedData(hero, BattleMode::Arena),
              &hero.GetPreset(Preset::PVP).GetSkillEquippedData());
    EXPECT_EQ(&SkillDataUtils::GetSkillEquippedData(hero, BattleMode::BloodyTower),
              &hero.GetPreset(Preset::PVE).GetSkillEquippedData());
}

// The first three slots open with rows 1 to 3, at levels 1, 3 and 5. Slot 4 skips to the seventh
// row and opens at 30, so it stays closed at 29 although 1004 itself unlocks at 8.
TEST_F(SkillDataUtilsTest, SlotsOpenAtTheUnlockLevelsOfRowsOneToThreeAndSeven) {
    struct Case {
        int32_t level;
        bool open[4];
    };
    const Case cases[] = {
        {1, {true, false, false, false}},
        {3, {true, true, false, false}},
        {5, {true, true, true, false}},
        {29, {true, true, true, false}},
        {30, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        const userdata::MainCharacterData hero = Hero(c.level);
        // Each level used here has a row in level_1_1, so the level derived from experience can be
        // compared exactly. Slots count from 1, hence the slot - 1 when reading the array.
        EXPECT_EQ(SkillDataUtils::GetCharacterLevel(hero, *heroes), c.level);
        for (int32_t slot = 1; slot <= 4; ++slot)
            EXPECT_EQ(SkillDataUtils::IsUnlotSkillSlot(hero, slot, *heroes), c.open[slot - 1])
                << "level " << c.level << " slot " << slot;
    }
    const userdata::MainCharacterData hero = Hero(1);
    EXPECT_EQ(SkillDataUtils::GetLevelRequireToUnlockSkillSlot(hero, 4, *heroes), 30);
    // A slot number outside 1 to 4 is the caller's mistake and throws ArgumentError; missing rows
    // for the hero, tested next, throw ConfigDataError instead.
    EXPECT_THROW(SkillDataUtils::GetLevelRequireToUnlockSkillSlot(hero, 5, *heroes), core::ArgumentError);

    userdata::MainCharacterData stranger = Hero(1);
    stranger.groupId = 9;
    EXPECT_THROW(SkillDataUtils::IsUnlotSkillSlot(stranger, 1, *heroes), ConfigDataError)
        << "a hero without seven active rows is the table's fault";
}

// A longer number such as 21007 and a full row key such as 1_1_1008 both count, so the check looks
// at part of the text and does not require the whole to equal 1007 or 1008.
TEST_F(SkillDataUtilsTest, UltimatesByTheirDecimalText) {
    for (const char* id : {"1007", "1008", "21007", "1_1_1008"}) EXPECT_TRUE(SkillDataUtils::IsUltimateSkill(id)) << id;
    for (const char* id : {"1006", "100", ""}) EXPECT_FALSE(SkillDataUtils::IsUltimateSkill(id)) << id;
}

// The equipped list is positional: the first entry is slot 1. Open slots are filled from the
// lowest free skill whose level is reached, and slot 4 accepts ultimates only.
TEST_F(SkillDataUtilsTest, AutoFillFillsOpenEmptySlotsOnceWithSlotFourForUltimatesOnly) {
    struct Case {
        const char* name;
        int32_t level;
        Ids before;
        Ids after;
    };
    // In the fourth case 1003 and 1001 stay, slot 3 takes 1002 as the first unused skill, and slot
    // 4 takes 1007. In the last case 1007 already sits in slot 1, so slot 4 moves on to 1008,
    // which opens at 35. At level 20 six skills are open but only three slots, so the list stops
    // at three.
    const Case cases[] = {
        {"slots 1 and 2 open", 3, {}, {1001, 1002}},
        {"three slots, no ultimate slot yet", 20, {}, {1001, 1002, 1003}},
        {"slot 4 takes the first ultimate", 30, {}, {1001, 1002, 1003, 1007}},
        {"filled slots stay, nothing twice", 30, {1003, 1001}, {1003, 1001, 1002, 1007}},
        {"an equipped ultimate is not taken again", 35, {1004, 1005, 1006, 1007}, {1004, 1005, 1006, 1007}},
        {"the second ultimate when the first is equipped", 35, {1007, 1005, 1006}, {1007, 1005, 1006, 1008}},
    };
    for (const Case& c : cases) {
        userdata::MainCharacterData hero = Hero(c.level, c.before);
        SkillDataUtils::AutoGenerateActiveSkillEquippedWithCurrentLevel(hero, Preset::PVE, *heroes);
        EXPECT_EQ(hero.GetPreset(Preset::PVE).GetSkillEquippedData().listActiveSkillEquipped, c.after) << c.name;
    }
}

TEST_F(SkillDataUtilsTest, ANewHeroGetsItsBonusAPointPerLevelBeyondTheFirstAndItsSlots) {
    userdata::MainCharacterData hero = Hero(5);
    CharacterInitData init;
    init.skillPointBonus = 1;
    SkillDataUtils::GenerateSkillDataInit(init, hero, Preset::PVE, *heroes);
    // Level 5 gives 5 - 1 = 4 points, and the bonus from the init data is stored beside them, not
    // added in. The same call also fills the three slots open at level 5.
    EXPECT_EQ(hero.GetCharacterSkillData()->pointBylevel, 4);
    EXPECT_EQ(hero.GetCharacterSkillData()->pointBonus, 1);
    EXPECT_EQ(hero.GetPreset(Preset::PVE).GetSkillEquippedData().listActiveSkillEquipped, (Ids{1001, 1002, 1003}));
}

// The old level is excluded and the new one included. From 4 to 10 that reports 1003 (5) and 1004
// (8), signature rows 2 (5), 3 (10) and 11 (8), and passives 2002 (5) and 2004 (10). From 1 to 3
// the rows opening at 1 are not reported again. An equal or lower new level reports nothing.
TEST_F(SkillDataUtilsTest, NewSkillsAreThoseOpenedAboveTheOldLevelUpToTheNew) {
    struct Case {
        int32_t before, after;
        Ids active, signature, passive;
    };
    const Case cases[] = {
        {5, 5, {}, {}, {}},
        {6, 5, {}, {}, {}},
        {4, 10, {1003, 1004}, {2, 3, 11}, {2002, 2004}},
        {1, 3, {1002}, {30}, {}},
    };
    for (const Case& c : cases) {
        const auto skills = SkillDataUtils::GetNewSkillUnlocked(1, 1, c.before, c.after, *heroes);
        EXPECT_EQ(IdsOf(skills.active), c.active) << c.before << " to " << c.after;
        EXPECT_EQ(IdsOf(skills.signature), c.signature) << c.before << " to " << c.after;
        EXPECT_EQ(IdsOf(skills.passive), c.passive) << c.before << " to " << c.after;
    }
}

// At level 5, 4242 has no row and 1007 opens only at 30, which leaves 1001 and 1003.
TEST_F(SkillDataUtilsTest, EquippedListsKeepOnlyRowsAvailableAtTheHeroLevel) {
    userdata::MainCharacterData hero = Hero(5, {1001, 4242, 1003, 1007});
    EXPECT_EQ(SkillDataUtils::GetListActiveSkillEquipped(hero, Preset::PVE, *heroes), (Ids{1001, 1003}))
        << "a number without a row and a row not yet open are left out, later ones move up";
    // The row variant keeps positions and does not filter by level: 4242 becomes a null row, shown
    // as -1, and 1007 is still returned. Callers must check for null.
    EXPECT_EQ(IdsOf(SkillDataUtils::GetListActiveSkillEquippedRows(hero, Preset::PVE, *heroes)),
              (Ids{1001, -1, 1003, 1007}));
    // This one ignores what is equipped and lists each active row open at the level, so 1002
    // appears although it is in no slot.
    EXPECT_EQ(SkillDataUtils::GetListActiveSkillAvailableWithLevel(hero, *heroes), (Ids{1001, 1002, 1003}));
}

// A passive's level picks its entry in "value", counting from 1: soul gain [0.1, 0.2] at level 2
// gives 0.2, and experience [0, 0.3] at level 1 gives 0. Level 0 means not learnt and adds
// nothing.
TEST_F(SkillDataUtilsTest, OnlyLearntSoulExpAndDropPassivesWithAValueAddToTheStats) {
    struct Case {
        const char* name;
        int32_t level;
        int32_t soul, exp, attack, drop;
        double soulGain, expGain, dropRate;
    };
    // Two levels are in play: the hero's decides whether the row is open, the passive's decides
    // how much it gives. Item drop is learnt in both of the last cases but opens at 10, so it adds
    // nothing at hero level 5.
    const Case cases[] = {
        {"nothing learnt", 10, 0, 0, 0, 0, 0, 0, 0},
        {"soul at level 2", 10, 2, 0, 0, 0, 0.2, 0, 0},
        {"experience at a level whose value is 0", 10, 0, 1, 0, 0, 0, 0, 0},
        {"experience at level 2", 10, 0, 2, 0, 0, 0, 0.3, 0},
        {"attack is the battle's own", 10, 0, 0, 1, 0, 0, 0, 0},
        {"item drop not open yet", 5, 0, 0, 0, 1, 0, 0, 0},
        {"item drop open", 10, 1, 0, 0, 1, 0.1, 0, 0.5},
    };
    for (const Case& c : cases) {
        userdata::SkillEquippedData loadout;
        loadout.SetPassiveSkillLevel(2001, c.soul);
        loadout.SetPassiveSkillLevel(2002, c.exp);
        loadout.SetPassiveSkillLevel(2003, c.attack);
        loadout.SetPassiveSkillLevel(2004, c.drop);
        // A new object for each case, because the bonuses are added to what it holds and would
        // otherwise carry over.
        EntityAbilities abilities;
        SkillDataUtils::ApplyPassiveSkill(1, 1, c.level, loadout, abilities, *heroes);
        EXPECT_DOUBLE_EQ(abilities.BonusSoulGain, c.soulGain) << c.name;
        EXPECT_DOUBLE_EQ(abilities.BonusExpGain, c.expGain) << c.name;
        EXPECT_DOUBLE_EQ(abilities.BonusItemDropRate, c.dropRate) << c.name;
    }
}

// Combo names run one ahead of the rows: the second combo attack needs the row Attack1, the third
// Attack2 and the fourth Attack3.
TEST_F(SkillDataUtilsTest, MovesAreAvailableOnceTheirSignatureRowsOpen) {
    using Rule = bool (*)(int32_t, int32_t, int32_t, const HeroConfig&);
    struct Case {
        const char* name;
        Rule rule;
        int32_t closedAt, openAt;
    };
    // closedAt is one below the row's unlockLevel and openAt is the level itself, so each rule is
    // tested on both sides of its boundary. Rows that open at level 1 use 0 as the closed side.
    const Case cases[] = {
        {"combo 2 (Attack1)", &SkillDataUtils::IsComboAttack2Available, 0, 1},
        {"combo 3 (Attack2)", &SkillDataUtils::IsComboAttack3Available, 4, 5},
        {"combo 4 (Attack3)", &SkillDataUtils::IsComboAttack4Available, 9, 10},
        {"dash attack", &SkillDataUtils::IsDashAttackAvailable, 7, 8},
        {"jump attack 1", &SkillDataUtils::IsJumpAttack1Available, 2, 3},
        {"jump attack 2", &SkillDataUtils::IsJumpAttack2Available, 28, 29},
        {"dash", &SkillDataUtils::IsDashAvailable, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.rule(1, 1, c.closedAt, *heroes)) << c.name;
        EXPECT_TRUE(c.rule(1, 1, c.openAt, *heroes)) << c.name;
    }
    // A hero without the needed rows throws instead of answering false, so a gap in the table is
    // not mistaken for a move that is still locked.
    EXPECT_THROW(SkillDataUtils::IsComboAttack2Available(9, 1, 1, *heroes), ConfigDataError)
        << "a hero without combo rows";
    EXPECT_THROW(SkillDataUtils::IsDashAvailable(9, 1, 1, *heroes), ConfigDataError);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
