/*
 * Tests the reforge rolls and the rules around them below the command layer: what a roll may
 * change, when a piece is refused, what it costs, and how old and new skills are compared. The
 * fixture maps the shipped tables into its own config manager, builds the generator from them and
 * then the utilities from both, so that order matters. Rolls get a freshly seeded generator and
 * depend only on kind, base and seed. Pricing can be tested with other constants by mapping the
 * rune table again.
 */
#include "features/crafting/ReforgeUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentSkillInfo.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/runes/RuneConfig.h"
#include "config/registry/ConfigManager.h"
#include "platform/engine/Random.h"
#include "platform/json/Mapper.h"
#include "support/config/ShippedTableText.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentTier;
using config::EquipmentType;
using config::Rarity;
using config::ReforgeType;
using config::StatType;
using features::ReforgeUtils;
using userdata::RuneType;

// Hero group 1's shipped tables: its weapon skills 1001 to 1008 reach
// level 3; a rarity's reforge limit is its rank (common 1 ... legendary 4).
class ReforgeRollTest : public ::testing::Test {
protected:
    ReforgeRollTest() {
        for (const char* table : {"JsonRandomEquipmentConfig", "JsonCosmeticEquipmentDropConfig",
                                  "AncientEquipmentConfig", "EquipmentVisualConfig", "JsonEquipmentDropConfig",
                                  "EquipmentConfig", "AwakenEquipmentConfig"}) {
            // The table type is found by name and dereferenced, so a name missing from the
            // registry would break the fixture here.
            configs->MapConfig(*config::GameTableTypes().Find(table), test_support::ShippedTableText(table));
        }
        // Comes after the loop because the generator is built from those tables, and before
        // MapRunes because the utilities are handed the generator.
        generator = config::GenerateEquipmentLogic(*configs, 1);
        MapRunes(test_support::ShippedTableText("RuneConfig"));
    }
    void MapRunes(const std::string& text) {
        configs->MapConfig(*config::GameTableTypes().Find("RuneConfig"), text);
        // The utilities are built again after each mapping, since they are given the rune table at
        // construction and would otherwise go on with the earlier one.
        utils.emplace(configs->GetConfig<config::RuneConfig>(), configs->GetConfig<config::EquipmentConfig>(),
                      configs->GetConfig<config::AwakenEquipmentConfig>(), generator);
    }

    // A legendary tier-two weapon of look 12 with two bonus stats, skills
    // 1001 at level 1 and 1002 at its maximum, a passive skill, two slots
    // (one filled), reforged once, enhanced and named.
    static userdata::EquipmentCollectData Weapon() {
        userdata::EquipmentConfigId id;
        id.EquipmentType = EquipmentType::WEAPON;
        id.Tier = EquipmentTier::TWO;
        id.Rarity = Rarity::LEGENDARY;
        id.MainStat = {100.0f, StatType::BONUS_ATK, 0};
        id.Stats = {{0.01f, StatType::BONUS_ATK_PERCENT, 0}, {0.02f, StatType::BONUS_CRIT_CHANCE, 0}};
        id.AddActiveSkill("1_1_1001", 1);
        id.AddActiveSkill("1_1_1002", 3);
        id.AddPassiveSkill("Rage", 2);
        id.runeSlotCount = 2;
        id.visualId = 12;
        // The piece gets its slots from runeSlotCount, which is why the count is set before this
        // line and slot 0 can be filled afterwards.
        userdata::EquipmentCollectData piece(id, 7);
        piece.configId.collectId = 7;
        piece.runeSlots[0].Equip(RuneType::OFFENSE, userdata::RuneRarity::RARE);
        // One reforge is well below the legendary limit of 4, so the unchanged piece is accepted
        // and a case must raise the count to be refused.
        piece.reforgeCount = 1;
        piece.enhanceLevelObscuredInt = 3;
        piece.awakenExpObscured = 40;
        piece.SetOwnerName("Smith");
        return piece;
    }
    userdata::EquipmentConfigId Reforge(ReforgeType kind, const userdata::EquipmentConfigId& base, int32_t seed) {
        // A new generator per call keeps rolls independent of each other and of their order in a
        // test.
        platform::engine::Random random(seed);
        return generator->ReforgeGenerate(kind, base, random);
    }
    static std::string Text(const userdata::EquipmentConfigId& id) { return platform::json::Write(id); }

    // The loader finds no table text, so a table exists only if the fixture has mapped it.
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    // Made once the tables are in.
    std::shared_ptr<config::AbsCharacterGenerateEquipmentLogic> generator;
    // Optional because it can be built only once the tables and the generator exist; MapRunes
    // fills it and replaces it.
    std::optional<ReforgeUtils> utils;
};

// Over many seeds each kind changes its own aspect and nothing else: the
// aspect is put back and the rest must read as the base.
TEST_F(ReforgeRollTest, EachKindChangesOnlyItsAspect) {
    using Id = userdata::EquipmentConfigId;
    struct Case {
        ReforgeType kind;
        // Puts the kind's own aspect back to the base value. Whatever still differs afterwards was
        // changed without leave.
        std::function<void(Id& result, const Id& base)> restore;
    };
    const Case cases[] = {
        {ReforgeType::REFORGE_SOCKET, [](Id& r, const Id& b) { r.runeSlotCount = b.runeSlotCount; }},
        {ReforgeType::REFORGE_STAT_TYPE, [](Id& r, const Id& b) { r.Stats = b.Stats; }},
        {ReforgeType::REFORGE_STAT_VALUE,
         [](Id& r, const Id& b) {
             // Stops the lambda if the sizes differ, as the loop below indexes both lists with one
             // counter.
             ASSERT_EQ(r.Stats.size(), b.Stats.size());
             for (size_t i = 0; i < r.Stats.size(); ++i) {
                 EXPECT_EQ(r.Stats[i].type, b.Stats[i].type) << "the stat types and their order stay";
                 r.Stats[i].value = b.Stats[i].value;
             }
         }},
        {ReforgeType::REFORGE_TIER,
         [](Id& r, const Id& b) {
             EXPECT_EQ(r.MainStat.type, b.MainStat.type);
             // The main stat goes back together with the tier, because its value may move with the
             // tier while its type has to stay.
             r.Tier = b.Tier;
             r.MainStat = b.MainStat;
         }},
        {ReforgeType::REFORGE_SKILL_TYPE,
         [](Id& r, const Id& b) {
             // The first active skill lives in skillId and skillLevel and the further ones in
             // activeSkills, so a change of skills can touch all three. A level roll on this base
             // needs only skillLevel restored, as 1002 cannot rise.
             r.skillId = b.skillId;
             r.skillLevel = b.skillLevel;
             r.activeSkills = b.activeSkills;
         }},
        {ReforgeType::REFORGE_SKILL_LEVEL, [](Id& r, const Id& b) { r.skillLevel = b.skillLevel; }},
        {ReforgeType::Undefined, [](Id&, const Id&) {}},
    };
    const Id base = Weapon().configId;
    const std::string before = Text(base);
    test_support::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(helpers::EnumToString(c.kind));
        // A single roll may happen to land on the base value, so a change is asked for once in 30
        // seeds and not per seed.
        bool changed = false;
        for (int32_t seed = 1; seed <= 30; ++seed) {
            Id result = Reforge(c.kind, base, seed);
            // Has to be read before restore, which wipes out the very difference it looks for.
            changed = changed || Text(result) != before;
            c.restore(result, base);
            EXPECT_EQ(Text(result), before);
        }
        EXPECT_EQ(Text(base), before) << "the base is never touched";
        // An undefined kind must hand back an unchanged copy, so there a change would already have
        // failed the comparison in the loop.
        if (c.kind != ReforgeType::Undefined) {
            EXPECT_TRUE(changed) << "thirty rolls never changed the aspect";
        }
    }
}

TEST_F(ReforgeRollTest, SkillLevelRaisesOneSkillBelowItsMaximumGoingRound) {
    // 1002 is at its maximum: every start ends on 1001, one level up.
    userdata::EquipmentConfigId base = Weapon().configId;
    // Different seeds may start at either skill. As 1002 is full at 3, the result must be 1001
    // going from 1 to 2 each time, with 1002 left at 3.
    for (int32_t seed = 1; seed <= 10; ++seed) {
        const userdata::EquipmentConfigId result = Reforge(ReforgeType::REFORGE_SKILL_LEVEL, base, seed);
        EXPECT_EQ(result.skillLevel, 2);
        EXPECT_EQ(result.activeSkills.at(0).level, 3);
    }
    // All at their maximum, or no weapon: an unchanged copy.
    base.AdjustActiveSkillLevel(0, 3);
    // With 1001 raised to 3 as well, the search finds no skill to lift and has to end without a
    // change.
    EXPECT_EQ(Text(Reforge(ReforgeType::REFORGE_SKILL_LEVEL, base, 3)), Text(base));
    EXPECT_TRUE(utils->IsMaxAllSkill(base));
    userdata::EquipmentConfigId ring = Weapon().configId;
    // The ring keeps the weapon's skills, so it is the equipment type alone that stops both skill
    // kinds.
    ring.EquipmentType = EquipmentType::RING;
    EXPECT_EQ(Text(Reforge(ReforgeType::REFORGE_SKILL_LEVEL, ring, 3)), Text(ring));
    EXPECT_EQ(Text(Reforge(ReforgeType::REFORGE_SKILL_TYPE, ring, 3)), Text(ring));
    // A skill the table does not know counts as at its maximum.
    test_support::LogCapture log;
    EXPECT_TRUE(utils->IsActiveSkillMaxLevel({"1_1_9999", 1, config::EquipmentSkillType::ActiveSkill}));
    // Level 2 is one short of the maximum of 3, the closest case that still counts as open.
    EXPECT_FALSE(utils->IsActiveSkillMaxLevel({"1_1_1001", 2, config::EquipmentSkillType::ActiveSkill}));
    EXPECT_TRUE(utils->IsMaxAllSkill(userdata::EquipmentConfigId{})) << "no active skill counts as all at maximum";
}

TEST_F(ReforgeRollTest, TheTabsRulesRefuseInOrder) {
    struct Case {
        const char* name;
        std::function<void(userdata::EquipmentCollectData&)> change;
        RuneType rune;
        const char* refusal;
    };
    // Cases that break two rules at once fix the order: weapon only comes first, then skills at
    // their maximum, then the reforge limit. The ring at count 4 is thus refused for its type, and
    // the full weapon at count 4 for its skills. A null refusal means the reforge is allowed.
    const Case cases[] = {
        {"a tier rune on a weapon", [](auto&) {}, RuneType::REFORGE_TIER, nullptr},
        {"a skill rune on a ring", [](auto& p) { p.configId.EquipmentType = EquipmentType::RING; },
         RuneType::REFORGE_SKILL_TYPE, "RUNE_ONLY_FOR_WEAPON"},
        {"a skill-level rune on a ring at its limit",
         [](auto& p) {
             p.configId.EquipmentType = EquipmentType::RING;
             p.reforgeCount = 4;
         },
         RuneType::REFORGE_SKILL_LEVEL, "RUNE_ONLY_FOR_WEAPON"},
        {"every skill at its maximum, at the limit",
         [](auto& p) {
             p.configId.AdjustActiveSkillLevel(0, 3);
             p.reforgeCount = 4;
         },
         RuneType::REFORGE_SKILL_LEVEL, "ALREADY_MAX_SKILL"},
        {"a weapon without active skills", [](auto& p) { p.configId.ClearAllActiveSkills(); },
         RuneType::REFORGE_SKILL_LEVEL, "ALREADY_MAX_SKILL"},
        {"the legendary limit of 4", [](auto& p) { p.reforgeCount = 4; }, RuneType::REFORGE_SOCKET,
         "ALREADY_MAX_REFORGE"},
        {"a damaged piece, whose limit is 0", [](auto& p) { p.configId.Rarity = Rarity::DAMAGED; },
         RuneType::REFORGE_STAT_VALUE, "ALREADY_MAX_REFORGE"},
    };
    test_support::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        userdata::EquipmentCollectData piece = Weapon();
        c.change(piece);
        const char* refusal = utils->RefusalOf(piece, c.rune);
        // Null becomes an empty string on both sides, because a std::string must not be made from
        // a null pointer and comparing the pointers would not compare the text.
        EXPECT_EQ(refusal ? std::string(refusal) : "", c.refusal ? std::string(c.refusal) : "");
    }
    EXPECT_EQ(utils->GetEquipmentMaxReforgeCount(Rarity::LEGENDARY), 4);
}

TEST_F(ReforgeRollTest, ThePriceIsTheSellPriceBeforeDivisionOverTheRuneKindsConstant) {
    const userdata::EquipmentCollectData piece = Weapon();
    const int32_t awakenLevel =
        config::EquipmentTools::GetAwakenLv(piece, *configs->GetConfig<config::AwakenEquipmentConfig>());
    // The 3 repeats the enhance level that Weapon sets; the two must be changed together.
    const int32_t before = config::EquipmentTools::GetEquipmentSellPriceBeforeDivide(
        piece.configId, 3, awakenLevel, *configs->GetConfig<config::EquipmentConfig>(),
        *configs->GetConfig<config::AwakenEquipmentConfig>());
    // Keeps the checks meaningful: from 9 upwards a division by 4 gives at least 2, so a price
    // wrongly taken as free would be noticed.
    ASSERT_GT(before, 8);
    // The shipped constant is 4 for every kind, whatever the rune's rarity.
    EXPECT_EQ(utils->GetReforgePrice(piece, RuneType::REFORGE_TIER), before / 4);
    EXPECT_EQ(utils->GetReforgePrice(piece, RuneType::REFORGE_SOCKET), before / 4);

    // A constant of 0 or below is free.
    MapRunes(R"({"priceConstants": {"REFORGE_TIER": {"reforgePriceConstant": 0},
                                     "REFORGE_SOCKET": {"reforgePriceConstant": -2},
                                     "REFORGE_STAT_TYPE": {"reforgePriceConstant": 2.5}}})");
    EXPECT_EQ(utils->GetReforgePrice(piece, RuneType::REFORGE_TIER), 0);
    EXPECT_EQ(utils->GetReforgePrice(piece, RuneType::REFORGE_SOCKET), 0);
    // The constant may be fractional and the result is cut, not rounded: a value of 9 would give 9
    // / 2.5 = 3.6 and so a price of 3.
    EXPECT_EQ(utils->GetReforgePrice(piece, RuneType::REFORGE_STAT_TYPE), static_cast<int32_t>(before / 2.5));
    test_support::LogCapture log;
    EXPECT_EQ(utils->GetReforgePrice(piece, RuneType::REFORGE_SKILL_TYPE), 0) << "no price row: free, logged";
}

TEST_F(ReforgeRollTest, ACopyKeepsTheSavedMembersAndSharesNothing) {
    const userdata::EquipmentCollectData piece = Weapon();
    userdata::EquipmentCollectData copy = ReforgeUtils::CloneEquipment(piece);
    EXPECT_EQ(platform::json::Write(copy), platform::json::Write(piece));
    // One change goes into the nested stat list and one into the rune slots, the places where a
    // shallow copy would let the original change along with it.
    copy.configId.Stats[0].value = 9;
    copy.runeSlots[1].Equip(RuneType::TACTIC, userdata::RuneRarity::COMMON);
    EXPECT_FLOAT_EQ(piece.configId.Stats[0].value, 0.01f);
    EXPECT_TRUE(piece.runeSlots[1].IsEmpty());
}

TEST_F(ReforgeRollTest, SkillLinesCompareByIdWithNewSkillsAsWholeGains) {
    using Line = features::ShowDiffSkillParameter;
    using config::EquipmentSkillType;
    const userdata::EquipmentCollectData owned = Weapon();
    // No piece gives no lines at all, unlike a piece without a passive skill, which gets a
    // placeholder line.
    EXPECT_TRUE(ReforgeUtils::GenerateShowDiffSkillParameters(nullptr).empty());

    // Compared with itself every difference is 0.
    const auto self = ReforgeUtils::CompareReforgedSkill(&owned, &owned);
    // A line holds the kind, the id, the level and the difference. The passive skill comes first,
    // then the active ones in the order they were added.
    const std::vector<Line> lines{{EquipmentSkillType::PassiveSkill, "Rage", 2, 0},
                                  {EquipmentSkillType::ActiveSkill, "1_1_1001", 1, 0},
                                  {EquipmentSkillType::ActiveSkill, "1_1_1002", 3, 0}};
    EXPECT_EQ(self.skillLeft, lines);
    EXPECT_EQ(self.skillRight, lines);

    userdata::EquipmentCollectData candidate = Weapon();
    // Clearing first matters: the candidate starts as a copy of the owned weapon and would
    // otherwise keep Rage and 1002.
    candidate.configId.ClearAllActiveSkills();
    candidate.configId.ClearAllPassiveSkills();
    candidate.configId.AddActiveSkill("1_1_1001", 3);
    candidate.configId.AddActiveSkill("1_1_1005", 2);
    const auto compared = ReforgeUtils::CompareReforgedSkill(&owned, &candidate);
    EXPECT_EQ(compared.skillLeft, lines) << "the owned side keeps 0";
    // Skill 1001 goes from 1 to 3, a difference of 2. Skill 1005 has no owned counterpart, so its
    // whole level of 2 is the gain. The missing passive becomes a "null" line at level 0 without a
    // negative difference, and the lost 1002 gets no line on this side.
    EXPECT_EQ(compared.skillRight, (std::vector<Line>{{EquipmentSkillType::PassiveSkill, "null", 0, 0},
                                                     {EquipmentSkillType::ActiveSkill, "1_1_1001", 3, 2},
                                                     {EquipmentSkillType::ActiveSkill, "1_1_1005", 2, 2}}));
    // One side missing: lines without differences.
    EXPECT_EQ(ReforgeUtils::CompareReforgedSkill(nullptr, &owned).skillRight, lines);
}

}  // namespace GAME_FILE_LOCAL
