/*
 * Checks how a fighter's total stats are put together for heroes, monsters and pets. Inline tables
 * go into a ConfigManager through Registry, helper functions build a weapon, armour, mastery and a
 * pet with easily computed numbers, and the tests give these to HeroData or PetData through
 * setters before asking for totals. MonsterData takes its rows from two lookup objects instead of
 * the registry. Besides the sums, the tests fix when cached weapon skills are rebuilt, which
 * fighters have capped stats, and which error a missing row or table raises.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/core/LogCapture.h"
#include "FighterFixture.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/progression/MasteryConfig.h"
#include "config/economy/pets/PetConfig.h"
#include "config/economy/runes/RuneConfig.h"
#include "config/fighters/HeroData.h"
#include "config/fighters/MonsterData.h"
#include "config/fighters/PetData.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigDataError.h"
#include "config/stats/CapEntityAbilities.h"
#include "core/Errors.h"

namespace config {
namespace GAME_FILE_LOCAL {

using test_support::LogCapture;
using fighter_test::Piece;
using fighter_test::RegistryOf;
using fighter_test::Rune;
using fighter_test::Stat;
using userdata::RuneRarity;
using userdata::RuneType;

// Hero 1_1 at level 10; every number below is exact in binary so the
// expected totals are worked out by hand.
const char* const kHeroes = R"({
  "basic": {"1_1": {"id": 1, "groupId": 1, "name": "Max", "CritChance": 0.0625, "CritDamage": 1.5, "MovSpd": 3}},
  "statsCaps": {"1_1": {"groupId": 1, "subId": 1, "critRate": 0.25, "atkSpeed": 50, "moveSpeed": 600,
                        "dmgReduction": 0.6, "magicResistance": 1000, "cooldownReduction": 0.4},
                "1001_1": {"groupId": 1001, "subId": 1, "critRate": 1}},
  "level_1_1": {"1_1_10": {"level": 10, "id": 1, "groupId": 1, "HP": 1000, "Def": 50, "Atk": 100, "MagicResist": 20}}
})";

// Enhance rows of RARE grade one (grade-rarity 10) and the stat each type adds to.
const char* const kEconomy = R"({
  "statEnhanceConstants": {"WEAPON_10": {"maxLevel": 20}, "CHEST_ARMOR_10": {"maxLevel": 20},
                           "AMULET_10": {"maxLevel": 20}},
  "propertyNames": {"BONUS_ATK": {"propertyName": "Atk"}, "BONUS_DEF": {"propertyName": "Def"},
                    "BONUS_HP": {"propertyName": "HP"}, "BONUS_CRIT_CHANCE": {"propertyName": "CritChance"},
                    "BONUS_ATK_PERCENT": {"propertyName": "AtkPercent"}}
})";

// Awaken level = exp / 100 up to 4; at the top the main stat gains 0.25 of its base, sub stats 0.5 more.
const char* const kAwaken = R"({
  "equipmentInfos": {"10": {"tier": 1, "expRequire": 100}},
  "constant": {"0": {"awakenMaxLevel": 4, "bonusMainStat": 0.25, "bonusSubStat": 0.5}}
})";

// Only two pairs of kind and slot have a stat: offense in a weapon and defense in chest armour. A
// rune in another slot adds nothing, which Armour makes use of.
const char* const kRunes = R"({
  "runeStatsBySlots": {"1": {"runeType": "OFFENSE", "equipmentType": "WEAPON", "statsType": "BONUS_ATK"},
                       "2": {"runeType": "DEFENSE", "equipmentType": "CHEST_ARMOR", "statsType": "BONUS_DEF"}},
  "statsValues": {"1": {"statsType": "BONUS_ATK", "rarity": "RARE", "statsValue": 40},
                  "2": {"statsType": "BONUS_DEF", "rarity": "RARE", "statsValue": 24}}
})";

// Mastery 1 (attack): level 1 needs 2 COMMON runes (1000), level 2 two MAGIC runes (5000).
const char* const kMastery = R"({
  "masteryInfo": {"1": {"id": 1, "statType": "BONUS_ATK", "enable": true, "order": 1},
                  "2": {"id": 2, "statType": "BONUS_DEF", "enable": true, "order": 2}},
  "mastery1": {"0": {"level": 0, "runeRarity": "COMMON"}, "1": {"level": 1, "runeRequire": 2, "runeRarity": "COMMON", "stat": 10},
               "2": {"level": 2, "runeRequire": 2, "runeRarity": "MAGIC", "stat": 20}},
  "mastery2": {"0": {"level": 0, "runeRarity": "COMMON"}, "1": {"level": 1, "runeRequire": 2, "runeRarity": "COMMON", "stat": 5}}
})";

// Pet 1001_1, MAGIC grade one (grade-rarity 7): enhance up to 10, awaken as the equipment.
const char* const kPets = R"({
  "basic": {"1001_1": {"id": 1, "groupId": 1001, "name": "Qirathna"}},
  "statEnhanceConstants": {"7": {"maxLevel": 10}},
  "awakenInfos": {"7": {"expRequire": 100}},
  "awakenConstant": {"0": {"bonusMainStat": 0.25, "bonusSubStat": 0.5}}
})";

// Skill 1001 at level 2 is the only active skill with a row. The weapon built below also carries
// 1003, which shows what happens to a skill that has none.
const char* const kWeaponSkills = R"({
  "weaponActiveSkillsStats": {"1": {"characterId": "1_1", "skillId": 1001, "skillLevel": 2, "power": 1.25,
                                    "cooldownReduction": 0.5}},
  "weaponPassiveSkillsStats": {"1": {"characterId": "1_1", "name": "DeadlyHeal", "skillId": 503, "skillLevel": 1,
                                     "value": ["hpPercent=0.05"]}}
})";

// Maps one text for each table the hero and pet tests read. Each call builds a new registry, so
// tests do not share loaded tables.
std::shared_ptr<ConfigManager> Registry() {
    return RegistryOf({{&HeroConfig::Type(), kHeroes},
                       {&EquipmentConfig::Type(), kEconomy},
                       {&AwakenEquipmentConfig::Type(), kAwaken},
                       {&RuneConfig::Type(), kRunes},
                       {&MasteryConfig::Type(), kMastery},
                       {&PetConfig::Type(), kPets},
                       {&JsonEquipmentDropConfig::Type(), kWeaponSkills}});
}

// Main stat 50 at enhance 10 of 20 (× 1.5 = 75), awaken level 2 (+ 0.125 × 50): 81.25 attack; its sub
// stats × 1.25: crit 0.15625 and attack percent 0.3125. Two active skills and the health-per-kill passive.
userdata::EquipmentCollectData Weapon(bool withRune) {
    // The rune is optional so that its 40 attack can be seen on its own: 81.25 without it, 121.25
    // with it.
    auto weapon = Piece(EquipmentType::WEAPON, StatType::BONUS_ATK, 50);
    weapon.enhanceLevelObscuredInt = 10;
    // At 100 experience a level this is awaken level 2 of 4, so half of the top bonuses apply:
    // 0.125 for the main stat and 0.25 for the sub stats.
    weapon.awakenExpObscured = 200;
    weapon.configId.Stats = {Stat(StatType::BONUS_CRIT_CHANCE, 0.125f), Stat(StatType::BONUS_ATK_PERCENT, 0.25f)};
    // The primary skill sits in skillId and skillLevel, and further ones go into activeSkills. The
    // skill list must join both, primary first.
    weapon.configId.skillId = "1_1_1001";
    weapon.configId.skillLevel = 2;
    weapon.configId.activeSkills = {{"1_1_1003", 1}};
    weapon.configId.passiveSkills = {{"DeadlyHeal", 1}};
    weapon.configId.ancientSkills = {{7005, 2}};
    weapon.usedCharge = 1;
    weapon.ancientExpObscured = 30;
    // The first slot is a default, empty one and must add nothing, also when a filled slot follows
    // it.
    weapon.runeSlots = {userdata::RuneSlot{}};
    if (withRune) weapon.runeSlots.push_back(Rune(RuneType::OFFENSE, RuneRarity::RARE));
    return weapon;
}

// Defence 40 with a RARE defence rune (24); an amulet of 400 health with a crit sub stat of 0.125.
std::vector<userdata::EquipmentCollectData> Armour() {
    // The offense rune in the second slot has no stat for chest armour, so the piece gives 40 + 24
    // = 64 defence. Neither piece is enhanced or awakened, so their stats count as written.
    auto chest = Piece(EquipmentType::CHEST_ARMOR, StatType::BONUS_DEF, 40);
    chest.runeSlots = {Rune(RuneType::DEFENSE, RuneRarity::RARE), Rune(RuneType::OFFENSE, RuneRarity::RARE)};
    auto amulet = Piece(EquipmentType::AMULET, StatType::BONUS_HP, 400);
    amulet.configId.Stats = {Stat(StatType::BONUS_CRIT_CHANCE, 0.125f)};
    // The order matters to callers: tests take the chest with index 0 and the amulet with index 1.
    return {chest, amulet};
}

// Attack mastery at 3500 experience: level 1 (+10 attack); defence mastery at 0.
userdata::MasteryData Mastery() {
    userdata::MasteryData mastery;
    // 3500 lies between the 1000 needed for level 1 and the 5000 for level 2. The surplus earns no
    // part of the next level, so the bonus is exactly 10.
    mastery.masteryLevelDatas = {{1, 3500, 0}, {2, 0, 0}};
    return mastery;
}

// Attack 40 and health 200 enhanced to 5 of 10 (× 1.5): 60 and 300; it shares a quarter of its attack
// (15) and half of its health (150).
std::unique_ptr<PetData> Pet(std::shared_ptr<ConfigManager> registry) {
    userdata::PetCollectData pet;
    pet.PetConfigId.Rarity = Rarity::MAGIC;
    pet.PetConfigId.Tier = EquipmentTier::ONE;
    // The value comes before the type in these entries, the reverse of the Stat helper.
    pet.PetConfigId.mainStat = {{40, StatType::BONUS_ATK}, {200, StatType::BONUS_HP}};
    pet.PetConfigId.shareStats = {{0.25f, userdata::ShareStatType::SHARE_ATK},
                                  {0.5f, userdata::ShareStatType::SHARE_HP}};
    // The limit of 10 comes from the row for MAGIC grade one, giving a factor of 1 + 5 / 10. No
    // awaken experience is set, so nothing is added on top.
    pet.enhanceLevel = 5;
    // The registry is taken by value and moved into the pet, so the caller's own pointer stays
    // usable.
    return std::make_unique<PetData>(1001, 1, 1, pet, std::move(registry));
}

TEST(HeroDataTest, TotalStatsAddEquipmentRunesMasteryAndPetToTheRows) {
    struct Case {
        const char* name;
        bool weapon, rune, armour, mastery, pet;
        double attack, hp, def, critChance, cappedCritChance, hpPerKill;
    };
    // Final attack = attack × (1 + 0.3125) once the weapon is worn.
    const Case cases[] = {
        {"rows only", false, false, false, false, false, 100, 1000, 50, 0.0625, 0.0625, 0},
        {"a weapon", true, false, false, false, false, 181.25 * 1.3125, 1000, 50, 0.21875, 0.21875, 0.05},
        {"a weapon with a rune", true, true, false, false, false, 221.25 * 1.3125, 1000, 50, 0.21875, 0.21875, 0.05},
        {"and armour", true, true, true, false, false, 221.25 * 1.3125, 1400, 114, 0.34375, 0.25, 0.05},
        {"and mastery", true, true, true, true, false, 231.25 * 1.3125, 1400, 114, 0.34375, 0.25, 0.05},
        {"and a pet", true, true, true, true, true, 246.25 * 1.3125, 1550, 114, 0.34375, 0.25, 0.05},
    };
    const auto registry = Registry();
    for (const auto& c : cases) {
        // Created before the hero so that errors logged during setup or while summing are caught
        // by the last check of the loop.
        LogCapture log;
        HeroData hero(1, 1, 10, registry);
        std::vector<userdata::EquipmentCollectData> pieces;
        if (c.weapon) pieces.push_back(Weapon(c.rune));
        if (c.armour) {
            for (auto& piece : Armour()) pieces.push_back(piece);
        }
        // Called for the first case too, where the list is empty and the totals must equal the
        // rows.
        hero.SetListEquipment(pieces);
        if (c.mastery) hero.SetMasteryData(Mastery());
        if (c.pet) hero.SetPetData(Pet(registry));

        const auto total = hero.GetTotalStats();
        // The capped type is what limits the results. Its raw CritChance keeps the full 0.34375,
        // while FinalCritChance stops at the 0.25 from the hero's caps row.
        ASSERT_NE(dynamic_cast<const CapEntityAbilities*>(total.get()), nullptr) << c.name;
        EXPECT_DOUBLE_EQ(total->FinalAttack(), c.attack) << c.name;
        EXPECT_DOUBLE_EQ(total->FinalHp(), c.hp) << c.name;
        EXPECT_DOUBLE_EQ(total->FinalDef(), c.def) << c.name;
        EXPECT_DOUBLE_EQ(total->CritChance, c.critChance) << c.name;
        EXPECT_DOUBLE_EQ(total->FinalCritChance(), c.cappedCritChance) << c.name;
        EXPECT_DOUBLE_EQ(total->FinalHpPercentPerKill(), c.hpPerKill) << c.name;
        // No piece changes critical damage or magic resistance, so both must equal the hero's rows
        // in every case.
        EXPECT_DOUBLE_EQ(total->FinalCritDamage(), 1.5) << c.name;
        EXPECT_DOUBLE_EQ(total->FinalMagicResist(), 20) << c.name;
        EXPECT_DOUBLE_EQ(total->MovSpd, 3) << c.name << ": the basic row's movement speed reaches the total";
        EXPECT_TRUE(log.Errors().empty()) << c.name << ": " << (log.Errors().empty() ? "" : log.Errors()[0]);
    }
}

// The skill lists are built on first use and kept. Only a new equipment list causes a rebuild, so
// code that changes the equipment has to go through SetListEquipment.
TEST(HeroDataTest, TheWeaponsSkillsAreCachedUntilTheEquipmentIsSetAgain) {
    const auto registry = Registry();
    HeroData hero(1, 1, 10, registry);
    // Asking before any equipment is set caches an empty list; the call below must discard it.
    EXPECT_TRUE(hero.ShowPowerAndCooldownReductionFromWeapon().empty());
    hero.SetListEquipment(std::vector{Weapon(false), Armour()[0]});

    // Starting the capture after the equipment is set shows that the rows are read by the first
    // request and not by the setter.
    LogCapture log;
    const auto& strengths = hero.ShowPowerAndCooldownReductionFromWeapon();
    ASSERT_EQ(strengths.size(), 2u);
    EXPECT_EQ(strengths[0].SkillConfigId().Id(), "1_1_1001");
    EXPECT_EQ(strengths[0].Power(), 1.25f);
    EXPECT_EQ(strengths[0].CooldownReduction(), 0.5f);
    EXPECT_EQ(strengths[1].SkillConfigId().Id(), "1_1_1003");
    // A skill without a row stays in the list with zero strengths and logs an error, so one gap in
    // the data does not hide the weapon's other skills.
    EXPECT_EQ(strengths[1].Power(), 0.0f) << "a skill without a row";
    EXPECT_EQ(strengths[1].CooldownReduction(), 0.0f);
    EXPECT_TRUE(log.HasError("Cannot find weapon active skill stats for character id '1_1' skill id '1003'"));
    ASSERT_NE(hero.FindPowerAndCooldownOfSkill(SkillConfigId("1_1_1003")), nullptr);
    // Null means the weapon lacks the skill, which differs from 1003 above: that one is present
    // with zero values.
    EXPECT_EQ(hero.FindPowerAndCooldownOfSkill(SkillConfigId("1_1_1002")), nullptr);

    ASSERT_EQ(hero.ShowPassiveSkillsFromWeapons().size(), 1u);
    EXPECT_EQ(hero.FindPassiveSkillOf("DeadlyHeal")->level, 1);
    EXPECT_EQ(hero.FindPassiveSkillOf("Rage"), nullptr);
    const auto& relics = hero.GetAncientSkills();
    ASSERT_EQ(relics.size(), 1u);
    // Charge, experience and rarity are copied from the weapon itself, RARE being what Piece sets.
    EXPECT_EQ(relics[0].id, 7005);
    EXPECT_EQ(relics[0].level, 2);
    EXPECT_EQ(relics[0].usedCharge, 1);
    EXPECT_EQ(relics[0].exp, 30);
    EXPECT_EQ(relics[0].rarity, Rarity::RARE);

    // No value and an empty list are different inputs: no value leaves both the pieces and the
    // skill lists as they were.
    hero.SetListEquipment(std::nullopt);
    EXPECT_EQ(hero.Equipments().size(), 2u) << "none keeps the old list";
    EXPECT_EQ(hero.ShowPowerAndCooldownReductionFromWeapon().size(), 2u);
    hero.SetPetData(Pet(registry)).SetMasteryData(Mastery());
    EXPECT_EQ(hero.GetAncientSkills().size(), 1u) << "a pet or mastery does not mark the caches";
    // A list without a weapon must clear all three skill lists, or the hero would keep the skills
    // of a weapon no longer worn.
    hero.SetListEquipment(std::vector{Armour()[0]});
    EXPECT_TRUE(hero.ShowPowerAndCooldownReductionFromWeapon().empty());
    EXPECT_TRUE(hero.ShowPassiveSkillsFromWeapons().empty());
    EXPECT_TRUE(hero.GetAncientSkills().empty());
}

// The weapon skill table is chosen by hero group, and group 7 has none even though a table is
// registered for 1_1. Setting the equipment stands outside the try block because the failure
// belongs to the first reading of the skills.
TEST(HeroDataTest, AHeroGroupWithoutAnEquipmentTableCannotReadItsWeapons) {
    HeroData hero(7, 1, 1, Registry());
    hero.SetListEquipment(std::vector{Weapon(false)});
    try {
        hero.ShowPowerAndCooldownReductionFromWeapon();
        ADD_FAILURE() << "group 7 read an equipment table";
    } catch (const ConfigDataError& error) {
        EXPECT_STREQ(error.what(), "Cannot find Equipment drop config for hero of group id 7 sub id 1");
    }
}

// Two kinds of gap give two kinds of error. A missing level row can be seen beforehand as a null
// pointer and makes the totals throw NullReferenceError; a missing table throws
// InvalidOperationError once the weapon's stats are needed.
TEST(HeroDataTest, MissingRowsAreAClearErrorNotACrash) {
    LogCapture log;
    // Level 99 has no row in kHeroes, which holds level 10 only.
    HeroData hero(1, 1, 99, Registry());
    EXPECT_EQ(hero.GetHeroLevelStats(), nullptr);
    EXPECT_THROW(hero.GetTotalStats(), core::NullReferenceError);
    // Has the hero rows but no equipment, awaken or rune tables, so the failure comes from the
    // weapon and not from the hero.
    HeroData noTables(1, 1, 10, RegistryOf({{&HeroConfig::Type(), kHeroes}}));
    noTables.SetListEquipment(std::vector{Weapon(false)});
    EXPECT_THROW(noTables.GetTotalStats(), core::InvalidOperationError);
}

// A mode's lookups that count their calls and answer fresh rows.
struct CountingLevelStats final : IFindLevelStats {
    // Keeps a reference to the test's counter, which therefore has to outlive the monster that
    // owns this object.
    explicit CountingLevelStats(int& calls) : calls(calls) {}
    // Inside this struct the plain name means the method, so the row type needs its config::
    // prefix. The same holds for the struct below.
    std::shared_ptr<const config::HeroLevelStats> HeroLevelStats() override {
        ++calls;
        auto row = std::make_shared<config::HeroLevelStats>();
        // Health grows with each call (300, 600, 900), so a cached row would show up as a repeated
        // number.
        row->HP = 300 * calls;
        row->Atk = 40;
        return row;
    }
    int& calls;
};

struct FixedBasicStats final : IFindBasicStats {
    std::shared_ptr<const config::HeroBasicStats> HeroBasicStats() override {
        auto row = std::make_shared<config::HeroBasicStats>();
        row->groupId = 1002;
        row->id = 1;
        // High enough to show that no cap applies: the monster's final crit chance must still be
        // 0.75.
        row->CritChance = 0.75;
        return row;
    }
};

// Nothing is cached, so a mode can change its answer between two requests and the monster follows.
TEST(MonsterDataTest, EveryRequestAsksTheModesLookupsAnew) {
    int calls = 0;
    MonsterData monster(1002, 1, 3, std::make_unique<CountingLevelStats>(calls), std::make_unique<FixedBasicStats>());
    EXPECT_EQ(monster.GetHeroLevelStats()->HP, 300);
    EXPECT_EQ(monster.GetHeroLevelStats()->HP, 600);
    EXPECT_EQ(calls, 2);
    // This is the third level lookup, so the health of 900 also proves that summing the totals
    // asks for the level row exactly once.
    const auto total = monster.GetTotalStats();
    EXPECT_EQ(dynamic_cast<const CapEntityAbilities*>(total.get()), nullptr) << "monsters are not capped";
    EXPECT_DOUBLE_EQ(total->FinalHp(), 900);
    EXPECT_DOUBLE_EQ(total->FinalAttack(), 40);
    EXPECT_DOUBLE_EQ(total->FinalCritChance(), 0.75);
}

// A pet has no hero rows in the tables; it makes its own level and basic rows and adds its main
// stats to them. What it wears counts on top, and the result is capped like a hero's.
TEST(PetDataTest, APetsStatsAreItsRowsAndEquipmentCappedPlusItsOwnAbilities) {
    const auto registry = Registry();
    auto pet = Pet(registry);
    // The tag is made from the pet's group id, 1001.
    EXPECT_EQ(pet->GetHeroLevelStats()->aiTag, "PET_1001");
    // The level row holds no attack, so the 60 in the total comes from the enhanced main stat
    // alone.
    EXPECT_EQ(pet->GetHeroLevelStats()->Atk, 0);
    EXPECT_FALSE(pet->GetHeroBasicStats()->beatable);
    EXPECT_TRUE(pet->GetBasicAbilitiesParameter().isHero);

    LogCapture log;
    // Worn by the pet itself here, while in the hero test the same amulet counts for the hero.
    auto amulet = Armour()[1];
    pet->SetEquipment({amulet});
    const auto total = pet->GetTotalStats();
    const auto* capped = dynamic_cast<const CapEntityAbilities*>(total.get());
    ASSERT_NE(capped, nullptr);
    // The caps belong to the pet's own group. Its row allows a crit chance of 1, far above the
    // pet's.
    EXPECT_EQ(capped->GroupId(), 1001);
    EXPECT_DOUBLE_EQ(total->FinalAttack(), 60);
    EXPECT_DOUBLE_EQ(total->FinalHp(), 300 + 400) << "its own health and the amulet's";
    // The default is a float widened to double. Writing 0.05 as a double would differ by more than
    // this comparison tolerates.
    EXPECT_DOUBLE_EQ(total->CritChance, static_cast<double>(0.05f) + 0.125) << "the pet row's default crit";
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace config
