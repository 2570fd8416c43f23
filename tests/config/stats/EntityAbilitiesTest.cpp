/*
 * Checks the stat block: its final values, its map from stat keys to values, and the two ways of
 * adding one record of stats to another. MapDictionary gives a block a role, and the role decides
 * whether its stats are also offered as main values (target) or as requests (source).
 * Properties2Map and Map2Properties carry values between the fields and the map, which blocks can
 * share. The cap tests then load a HeroConfig and check that CapEntityAbilities bounds six of the
 * final values.
 */
#include "config/stats/EntityAbilities.h"

#include <gtest/gtest.h>

#include "support/core/LogCapture.h"
#include "../TableFixtures.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/MissingKeyError.h"
#include "config/economy/equipment/EquipmentStatData.h"
#include "config/fighters/StatTransfer.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/stats/CapEntityAbilities.h"

namespace config {
namespace GAME_FILE_LOCAL {

using helpers::TransferDataParameterType;
using helpers::TransferType;

TEST(EntityAbilitiesTest, ANewBlockIsZeroWithAnEmptyAttributeMap) {
    EntityAbilities block;
    // The map exists from the start, so it can be used before any mapping is done.
    EXPECT_TRUE(block.valueWithAttributeName->Empty());
    for (double value : {block.FinalHp(), block.FinalAttack(), block.FinalDef(), block.FinalCritChance(),
                         block.FinalCritDamage(), block.FinalMagicResist(), block.FinalAttackSpeed(),
                         block.FinalCooldownReduction(), block.FinalBonusMovSpd(), block.FinalDamageReduction(),
                         block.FinalHpPercentPerKill(), block.FinalBonusPvpDamage()}) {
        EXPECT_EQ(value, 0.0);
    }
}

TEST(EntityAbilitiesTest, FinalValuesAddTheirBonuses) {
    EntityAbilities block;
    block.HP = 1000;
    block.BonusHp = 200;
    block.BonusHpPercent = 0.1;
    block.Atk = 100;
    block.BonusAttack = 20;
    block.BonusAttackPercent = 0.5;
    block.Def = 50;
    block.BonusDef = 5;
    block.BonusDefPercent = 0.2;
    block.CritChance = 0.3;
    block.BonusCritChance = 0.5;
    block.AtkSpd = 7;
    block.BonusAttackSpeed = 0.25;
    block.DamageBlockPerAttack = 3;
    block.BonusDamageBlockPerAttack = 4;
    // The percentage applies to the base alone: 1000 + 200 + 1000 * 0.1 = 1300, where applying it
    // to the sum would give 1320. Attack and defence work alike: 100 + 20 + 50 = 170 and 50 + 5 +
    // 10 = 65.
    EXPECT_DOUBLE_EQ(block.FinalHp(), 1300);
    EXPECT_DOUBLE_EQ(block.FinalAttack(), 170);
    EXPECT_DOUBLE_EQ(block.FinalDef(), 65);
    // Plain addition, 0.3 + 0.5; a block of this type sets no upper bound.
    EXPECT_DOUBLE_EQ(block.FinalCritChance(), 0.8);
    EXPECT_DOUBLE_EQ(block.FinalAttackSpeed(), 0.25) << "the base attack speed is not part of it";
    EXPECT_DOUBLE_EQ(block.FinalDamageBlockPerAttack(), 7);
}

TEST(EntityAbilitiesTest, MappingRegistersTheFortyThreeStatKeysWithTheirValues) {
    EntityAbilities block;
    block.HP = 10;
    block.KnockbackWeight = 2;
    block.BossDamageReduction = 0.5;
    block.HpRecoveryPerSecond = 3;
    block.MapDictionary(TransferDataParameterType::TARGET);
    // A reference to the map itself, so the checks after Properties2Map see the new content only
    // because the same map is emptied and refilled, not replaced.
    const auto& map = *block.valueWithAttributeName;
    EXPECT_EQ(map.Count(), 43u);
    // The keys differ from the field names and count letter by letter, as in "hpRecoveyPerSecond"
    // below. HP is filed under "maxHP".
    EXPECT_EQ(std::get<double>(*map.Find("maxHP")), 10);
    EXPECT_EQ(std::get<double>(*map.Find("KnockBackWeight")), 2);
    EXPECT_EQ(std::get<double>(*map.Find("BONUS_BOSS_DAMAGE_REDUCTION")), 0.5);
    EXPECT_EQ(std::get<double>(*map.Find("hpRecoveyPerSecond")), 3);
    EXPECT_EQ(std::get<double>(*block.GetMainValue("maxHP")), 10);
    EXPECT_TRUE(block.GetRequestList().empty()) << "a target offers main values, not requests";

    // The map keeps the first value of a repeated key, so without the clearing it would still say
    // 10 after this change.
    block.HP = 20;
    block.Properties2Map();
    EXPECT_EQ(map.Count(), 43u);
    EXPECT_EQ(std::get<double>(*map.Find("maxHP")), 20) << "the map is cleared before registering again";
}

TEST(EntityAbilitiesTest, ARepeatedKeyKeepsTheFirstMapValueButTheLastMainAndSourceValue) {
    EntityAbilities target;
    target.MapDictionary(TransferDataParameterType::TARGET);
    // Mapping has already filed "maxHP" with 0. Unless the map is emptied, that 0 would count as
    // the first value and the 1.0 below would be dropped.
    target.valueWithAttributeName->Clear();
    target.AddTransferData("maxHP", TransferType::PLUS, 1.0, true);
    target.AddTransferData("maxHP", TransferType::PLUS, 2.0, true);
    EXPECT_EQ(std::get<double>(*target.valueWithAttributeName->Find("maxHP")), 1.0);
    EXPECT_EQ(std::get<double>(*target.GetMainValue("maxHP")), 2.0);

    EntityAbilities source;
    source.MapDictionary(TransferDataParameterType::SOURCE);
    // Mapping has already registered "maxHP" with PLUS, so this call replaces its value. The MINUS
    // call after it adds a new request, which makes 43 + 1 = 44.
    source.AddTransferData("maxHP", TransferType::PLUS, 5.0, true);
    source.AddTransferData("maxHP", TransferType::MINUS, 6.0, true);
    EXPECT_EQ(std::get<double>(*source.GetObjectData({"maxHP", TransferType::PLUS})), 5.0);
    EXPECT_EQ(std::get<double>(*source.GetObjectData({"maxHP", TransferType::MINUS})), 6.0);
    EXPECT_EQ(source.GetRequestList().size(), 44u) << "the same key with another type is a second request";
    EXPECT_FALSE(source.GetMainValue("maxHP").has_value()) << "a source has no main values";
    // An unknown key gives an empty optional and does not throw.
    EXPECT_FALSE(source.GetObjectData({"unknown", TransferType::PLUS}).has_value());
}

TEST(EntityAbilitiesTest, ResultRoleFillsOnlyTheAttributeMap) {
    EntityAbilities result;
    result.Def = 4;
    result.MapDictionary(TransferDataParameterType::RET);
    // The result role files the same 43 values but offers neither requests nor main values, so it
    // can be read only through the map.
    EXPECT_EQ(result.valueWithAttributeName->Count(), 43u);
    EXPECT_TRUE(result.GetRequestList().empty());
    EXPECT_FALSE(result.GetMainValue("defPw").has_value());
}

TEST(EntityAbilitiesTest, MapToPropertiesReadsTheMapBackAndFailsOnBadEntries) {
    EntityAbilities block;
    block.Properties2Map();
    // Changes the map only; Atk follows when Map2Properties copies the map back into the fields.
    block.valueWithAttributeName->Set("atkPw", 42.0);
    block.Map2Properties();
    EXPECT_EQ(block.Atk, 42.0);

    // The stats are read back as numbers, so a text under a stat key throws.
    block.valueWithAttributeName->Set("critDamage", std::string("x"));
    EXPECT_THROW(block.Map2Properties(), core::InvalidCastError);
    EntityAbilities empty;
    // A key that is absent throws as well. The map has to be filled, by Properties2Map for
    // example, before it is read back.
    EXPECT_THROW(empty.Map2Properties(), MissingKeyError);
}

TEST(EntityAbilitiesTest, TransferSnapAndCloneShareWhatTheyShould) {
    EntityAbilities a;
    a.HP = 5;
    a.LifeSteal = 0.2;
    a.Properties2Map();
    EntityAbilities b;
    b.TransferData(a);
    EXPECT_EQ(b.HP, 5);
    EXPECT_EQ(b.LifeSteal, 0.2);
    EXPECT_TRUE(b.valueWithAttributeName->Empty()) << "TransferData copies values, not maps";

    // Unlike TransferData, this makes both blocks point to one map, so a later change made through
    // either is seen by the other.
    b.SnapDictData(a);
    EXPECT_EQ(b.valueWithAttributeName, a.valueWithAttributeName);

    auto clone = a.Clone();
    EXPECT_EQ(clone->FinalHp(), a.FinalHp());
    // The clone shares the map too. Its fields are its own, but calling Properties2Map on one
    // block rewrites the map that both use.
    EXPECT_EQ(clone->valueWithAttributeName, a.valueWithAttributeName);
}

TEST(EntityAbilitiesTest, SetStringValueKeepsASetOrigin) {
    struct Case {
        const char* origin;
        const char* value;
        const char* answer;
    };
    // The value is taken only while the origin is empty, so the first text set wins.
    for (const Case& c : {Case{"a", "", "a"}, Case{"", "b", "b"}, Case{"a", "b", "a"}, Case{"", "", ""}}) {
        EXPECT_EQ(EntityAbilities::SetStringValue(c.origin, c.value), c.answer);
    }
}

TEST(EntityAbilitiesTest, IsValidByTransferType) {
    struct Case {
        TransferType type;
        StatValue value;
        bool valid;
    };
    // A zero change to a number does nothing and counts as invalid, as does an empty text. A skill
    // is valid even with 0. Numbers may be held as double or as int32_t.
    const Case cases[] = {
        {TransferType::PLUS, 0.0, false},          {TransferType::PLUS, 0.5, true},
        {TransferType::MINUS_PERCENT, 0.0, false}, {TransferType::PLUS_PERCENT, int32_t{3}, true},
        {TransferType::STRING, std::string(), false}, {TransferType::STRING, std::string("x"), true},
        {TransferType::SKILL, 0.0, true},
    };
    for (const auto& c : cases) EXPECT_EQ(AbsStats::IsValid(c.type, c.value), c.valid);
}

// Gives every stat of the record its own value, none of them whole numbers.
template <class Record>
void FillStats(Record& record, double first) {
    // From 0.3 the values run 0.3, 0.511, 0.80007 and so on. Each is larger than the one before as
    // long as the start is positive, so two stats that are swapped can't cancel out.
    double value = first;
    for (const auto& field : Record::StatFields()) {
        record.*field.member = value;
        value = value * 1.37 + 0.1;
    }
}

// Adding a record in place must give, bit for bit, what the keyed merge of
// the record into the block gives: a stat filed under the wrong kind or
// missing from a record's list shows here.
template <class Record>
void ExpectInPlaceMatchesKeyedMerge(const char* name) {
    Record record;
    FillStats(record, 0.3);
    EntityAbilities block;
    // Another start than the record's, so that a result built from the wrong side would show.
    FillStats(block, 11.1);

    EntityAbilities keyed;
    // The reference path: the record and the block are merged by stat key, and the result is
    // written into an empty block.
    TransferData(keyed, TransferDataWithMerge(record, block));
    EntityAbilities inPlace;
    // The block has to be copied first, because TransferData overwrites the fields and would wipe
    // out stats already added.
    inPlace.TransferData(block);
    inPlace.AddStats(record);
    // Goes through the stats of the block, not those of the record, so a stat that the record
    // fails to list is compared as well.
    for (const auto& field : EntityAbilities::StatFields()) {
        // Compared exactly, without a tolerance: a different order of additions can change the
        // last bits and would fail here.
        EXPECT_EQ(inPlace.Stat(field.kind), keyed.Stat(field.kind)) << name << " " << StatKey(field.kind);
    }
}

TEST(EntityAbilitiesTest, AddingARecordInPlaceMatchesTheKeyedMerge) {
    ExpectInPlaceMatchesKeyedMerge<EntityAbilities>("stat block");
    ExpectInPlaceMatchesKeyedMerge<EquipmentStatData>("equipment stats");
    ExpectInPlaceMatchesKeyedMerge<HeroLevelStats>("level row");
    ExpectInPlaceMatchesKeyedMerge<HeroBasicStats>("basic row");
}

// Only hero 1_1 has all six caps. There is no row for 3_2 or 2_1, which the tests use for the
// shared cap and for the missing one.
constexpr const char* kCapTable = R"({"statsCaps": {
    "1_1": {"groupId": 1, "subId": 1, "critRate": 0.5, "magicResistance": 100, "atkSpeed": 0.6,
            "cooldownReduction": 0.4, "moveSpeed": 250, "dmgReduction": 0.6},
    "3_1": {"groupId": 3, "subId": 1, "critRate": 0.4}}})";

TEST(CapEntityAbilitiesTest, SixFinalValuesAreBoundedByTheCapRow) {
    auto heroes = config_test::LoadTable<HeroConfig>(kCapTable);
    CapEntityAbilities block(1, 1, *heroes);
    block.CritChance = 0.3;
    block.BonusCritChance = 0.5;
    block.MagicResist = 150;
    block.BonusAttackSpeed = 0.9;
    block.BonusCooldownReduction = 0.1;
    block.BonusMovSpd = 300;
    block.DamageReduction = -0.2;
    // The cap applies to the finished sum, 0.3 + 0.5 = 0.8 cut to 0.5, and not to the base or the
    // bonus separately.
    EXPECT_DOUBLE_EQ(block.FinalCritChance(), 0.5);
    EXPECT_DOUBLE_EQ(block.FinalMagicResist(), 100);
    EXPECT_DOUBLE_EQ(block.FinalAttackSpeed(), 0.6);
    EXPECT_DOUBLE_EQ(block.FinalCooldownReduction(), 0.1) << "below the cap the value stays";
    EXPECT_DOUBLE_EQ(block.FinalBonusMovSpd(), 250) << "bounded by moveSpeed as stored";
    // The accessor divides the stored 250 by 100, while the bound above uses 250 itself, so the
    // two must not be exchanged.
    EXPECT_DOUBLE_EQ(block.Cap()->MoveSpeed(), 2.5);
    EXPECT_DOUBLE_EQ(block.FinalDamageReduction(), -0.2) << "no lower bound";

    auto clone = block.Clone();
    EXPECT_DOUBLE_EQ(clone->FinalCritChance(), 0.5) << "a clone stays capped";

    // The table has no 3_2 row, so the 0.4 can only come from 3_1.
    CapEntityAbilities secondForm(3, 2, *heroes);
    secondForm.CritChance = 0.9;
    EXPECT_DOUBLE_EQ(secondForm.FinalCritChance(), 0.4) << "group 3 sub-id 2 shares sub-id 1's cap";
}

TEST(CapEntityAbilitiesTest, AHeroWithoutACapRowIsLoggedOnceAndUncapped) {
    test_support::LogCapture log;
    auto heroes = config_test::LoadTable<HeroConfig>(kCapTable);
    CapEntityAbilities block(2, 1, *heroes);
    block.CritChance = 0.3;
    block.BonusCritChance = 0.5;
    EXPECT_DOUBLE_EQ(block.FinalCritChance(), 0.8);
    // Read a second time on purpose: the count below must stay at 1 however often the value is
    // asked for.
    EXPECT_DOUBLE_EQ(block.FinalCritChance(), 0.8);
    EXPECT_EQ(log.CountErrors("Not found stats cap for hero of group id: '2' subId '1'"), 1);
}

}  // namespace
}  // namespace config
