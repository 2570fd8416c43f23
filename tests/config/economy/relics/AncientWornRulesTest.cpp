/*
 * Checks the rules for relics a hero owns and wears: which are worn, which slots are free, what
 * auto-fill proposes, how faulty data is repaired and what enhancement costs. The hero holds two
 * separate records, an inventory of pieces by collect id and a map from slot to collect id, and
 * most rules join the two. A slot may therefore name a piece the inventory lacks, and the rules
 * have to cope with that. The fixture creates both records empty, and the tests fill them through
 * Own and Wear before asking AncientUtils.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../../TableFixtures.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/fighters/EquipmentSkills.h"
#include "config/heroes/SkillConfigId.h"
#include "core/Errors.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using userdata::EquipmentCollectData;
using Ids = std::vector<int32_t>;

// This table and the next are needed only by the auto-fill proposal; the other tests use the
// enhancement and skill tables.
const char* const kEquipment = R"({"statEnhanceConstants": {"ANCIENT_10": {"maxLevel": 10}}})";
const char* const kAwaken = R"({
  "equipmentInfos": {"10": {"tier": 1, "expRequire": 100, "materialExp": 30}},
  "constant": {"a": {"awakenMaxLevel": 10, "bonusMainStat": 0, "bonusSubStat": 0}}})";
// One MAGIC material gives 10 exp, one RARE 25; the RARE sheet asks 40 exp
// (and 30 souls a material) for level 2, 60 exp (50 souls) for level 3.
const char* const kEnhancement = R"({
  "materials": {"MAGIC": {"rarity": "MAGIC", "exp": 10}, "RARE": {"rarity": "RARE", "exp": 25}},
  "rareExp": {"a": {"level": 2, "materialRequire": 4, "materialRarity": "MAGIC", "soulRequire": 30},
              "b": {"level": 3, "materialRequire": 6, "materialRarity": "MAGIC", "soulRequire": 50}}})";
// Skill 7000 is capped at enhanced level 3. The names contain spaces on purpose, since the AI
// names are made from them.
const char* const kRelicStats = R"({"activeSkillStats": {
  "0_0_7000_1": {"skillId": 7000, "level": 1, "name": "Frost Nova", "maxEnhancedLevel": 3},
  "0_0_7002_1": {"skillId": 7002, "level": 1, "name": "Sky Fall Strike", "maxEnhancedLevel": 5}}})";

// A rare grade-one relic whose look and skill are `skill`, with main stat
// `power`.
EquipmentCollectData Relic(int32_t collectId, int32_t skill, float power = 1) {
    EquipmentCollectData relic;
    relic.collectID = collectId;
    relic.configId.EquipmentType = EquipmentType::ANCIENT;
    relic.configId.Tier = EquipmentTier::ONE;
    relic.configId.Rarity = Rarity::RARE;
    // The main stat's value is what auto-fill compares to find the stronger relic.
    relic.configId.MainStat = {power, StatType::BONUS_ATK, 0};
    relic.configId.visualId = skill;
    // A negative skill makes a relic with no skill at all, which the repair and comparison tests
    // need.
    if (skill >= 0) relic.configId.AddAncientSkill(skill, 1);
    return relic;
}

class AncientWornRulesTest : public ::testing::Test {
protected:
    // Both records have to exist before Own or Wear runs, as those reach through the hero's
    // pointers without a check.
    AncientWornRulesTest() {
        hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
        hero.SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());
    }
    // Pieces are stored under their collect id written as text, the same id that Wear records for
    // a slot.
    void Own(const EquipmentCollectData& piece) {
        hero.GetInventoryData()->equipmentCollectDatas.Set(std::to_string(piece.collectID), piece);
    }
    // Only the id is recorded, whether or not the inventory has it; -1 stands for an empty slot.
    void Wear(SlotType slot, int32_t collectId) {
        hero.GetCharacterEquippedEquipmentData()->EquipEquipment(EquipmentType::ANCIENT, collectId, slot);
    }
    static Ids IdsOf(const std::vector<const EquipmentCollectData*>& pieces) {
        Ids ids;
        for (const auto* piece : pieces) ids.push_back(piece->collectID);
        return ids;
    }
    // Reduces the proposal to its collect ids, in the order proposed, so that a test can compare
    // it with a plain list.
    Ids Proposal() { return IdsOf(AncientUtils::GetListAncientToFillInEquipped(hero, *equipment, *awaken)); }

    std::shared_ptr<EquipmentConfig> equipment = LoadTable<EquipmentConfig>(kEquipment);
    std::shared_ptr<AwakenEquipmentConfig> awaken = LoadTable<AwakenEquipmentConfig>(kAwaken);
    std::shared_ptr<AncientEnhancementConfig> enhancement = LoadTable<AncientEnhancementConfig>(kEnhancement);
    std::shared_ptr<AncientEquipmentConfig> relics = LoadTable<AncientEquipmentConfig>(kRelicStats);
    userdata::MainCharacterData hero;
};

TEST_F(AncientWornRulesTest, WornRelicsAndTheirSkillsInSlotOrderEachSkillOnce) {
    EXPECT_EQ(AncientUtils::GetEmptyAncientSlot(hero), (std::vector<SlotType>{SlotType::SLOT_1, SlotType::SLOT_2}));
    Own(Relic(1, 7000));
    Own(Relic(2, 7000));
    // SLOT_2 is filled before SLOT_1, so the order checked below can only come from the slots and
    // not from the time of wearing.
    Wear(SlotType::SLOT_2, 1);
    EXPECT_EQ(AncientUtils::GetEmptyAncientSlot(hero), (std::vector<SlotType>{SlotType::SLOT_1}));
    Wear(SlotType::SLOT_1, 2);
    const auto worn = AncientUtils::GetEquippedAncients(hero);
    ASSERT_EQ(worn.size(), 2u);
    EXPECT_EQ(worn[0]->collectID, 2) << "SLOT_1 first";
    const auto skills = AncientUtils::GetListAncientSkillEquipped(hero);
    ASSERT_EQ(skills.size(), 1u) << "the same skill twice is listed once";
    EXPECT_EQ(skills[0].id, 7000);

    // Needed because both slots now hold skill 7000: the repair goes by slot order and keeps the
    // first one.
    AncientUtils::ValidateAncientSlot(hero);
    const auto& slots = hero.GetCharacterEquippedEquipmentData()->equippedEquipmentData;
    // SLOT_1 is stored as "ANCIENT-0" and SLOT_2 as "ANCIENT-1", so the number in the key is one
    // less than the slot's.
    EXPECT_EQ(*slots.Find("ANCIENT-0"), 2);
    EXPECT_EQ(*slots.Find("ANCIENT-1"), -1) << "the repeat in SLOT_2 comes off";

    // SLOT_2 was emptied by the repair, so only the unknown id 9 is left. The list of worn relics
    // goes by the inventory, the list of empty slots by the slot map alone, and so the two can
    // disagree.
    Wear(SlotType::SLOT_1, 9);
    EXPECT_TRUE(AncientUtils::GetEquippedAncients(hero).empty()) << "an id the inventory lacks is no relic";
    EXPECT_TRUE(AncientUtils::GetEmptyAncientSlot(hero).size() == 1u) << "but its slot is recorded as taken";
}

// Two pieces match only if both exist, both are relics and their skills agree; two empty skill
// lists count as agreeing.
TEST_F(AncientWornRulesTest, SameSkillNeedsTwoRelicsAndRelicsWithoutSkillsMatch) {
    // The weapon keeps skill 7000, so its type is the only thing that can make the comparison
    // fail.
    EquipmentCollectData weapon = Relic(3, 7000);
    weapon.configId.EquipmentType = EquipmentType::WEAPON;
    const EquipmentCollectData frost = Relic(1, 7000), frost2 = Relic(2, 7000), sky = Relic(4, 7002);
    const EquipmentCollectData bare = Relic(5, -1), bare2 = Relic(6, -1);
    struct Case {
        const char* name;
        const EquipmentCollectData* a;
        const EquipmentCollectData* b;
        bool same;
    };
    const Case cases[] = {
        {"one skill", &frost, &frost2, true},     {"two skills", &frost, &sky, false},
        {"a weapon", &frost, &weapon, false},     {"a missing piece", &frost, nullptr, false},
        {"no skills on either", &bare, &bare2, true},
    };
    for (const Case& c : cases) EXPECT_EQ(AncientUtils::IsSameAncientSkill(c.a, c.b), c.same) << c.name;
}

// The look, visualId, decides, and the first skill is brought into line with it.
TEST_F(AncientWornRulesTest, RepairsMakeTheSkillFollowTheLook) {
    struct Case {
        const char* name;
        int32_t visualId;
        std::vector<userdata::AncientSkill> before;
        std::vector<userdata::AncientSkill> after;
    };
    // In the second case 7000 becomes 7002 but keeps its level 2, and the further skill 7005 is
    // left alone. In the third, a skill is added at level 1 because the relic is of tier one.
    const Case cases[] = {
        {"in order", 7002, {{7002, 2}}, {{7002, 2}}},
        {"a skill other than its look", 7002, {{7000, 2}, {7005, 1}}, {{7002, 2}, {7005, 1}}},
        {"no skill: one at the tier's level", 7002, {}, {{7002, 1}}},
    };
    for (const Case& c : cases) {
        // Starts without a skill, so the look and the list come from the case alone.
        EquipmentCollectData relic = Relic(1, -1);
        relic.configId.visualId = c.visualId;
        relic.configId.ancientSkills = c.before;
        AncientUtils::ValidateAncientSkill(relic.configId);
        // Both lists are indexed together below, so a difference in length has to end the test
        // here.
        ASSERT_EQ(relic.configId.ancientSkills.size(), c.after.size()) << c.name;
        for (size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(relic.configId.ancientSkills[i].id, c.after[i].id) << c.name;
            EXPECT_EQ(relic.configId.ancientSkills[i].level, c.after[i].level) << c.name;
        }
    }
    EquipmentCollectData weapon = Relic(2, -1);
    weapon.configId.EquipmentType = EquipmentType::WEAPON;
    // A look with no matching skill would gain one if the piece were a relic, so an empty list
    // afterwards shows that its type was looked at.
    weapon.configId.visualId = 40;
    Own(weapon);
    AncientUtils::ValidateAncientSkills(hero);
    EXPECT_TRUE(hero.GetInventoryData()->GetEquipmentCollectData(2)->configId.ancientSkills.empty())
        << "only relics are repaired";
}

// A relic is a candidate if neither the hero nor a pet wears it and its skill is not already worn.
// Of several with one skill the strongest stands, and there is at most one proposal per empty
// slot.
TEST_F(AncientWornRulesTest, AutoFillProposesTheStrongestFreeRelicsOfOtherSkills) {
    Own(Relic(1, 7000, 5));
    Wear(SlotType::SLOT_1, 1);
    Wear(SlotType::SLOT_2, -1);
    Own(Relic(2, 7000, 9));   // the worn relic's skill
    Own(Relic(3, 7002, 2));
    Own(Relic(4, 7002, 4));   // stronger, same skill: replaces 3
    Own(Relic(5, 7005, 3));   // weaker than 4: passed over
    userdata::PetCollectData pet;
    pet.collectID = 1;
    // At 20 this is the strongest relic owned, so its absence from the proposals can only come
    // from the pet wearing it.
    Own(Relic(6, 7007, 20));
    // A pet's record uses the plain key "ANCIENT", without the slot number that a hero's keys
    // carry.
    pet.petEquippedEquipmentData.equippedEquipmentData.Set("ANCIENT", 6);
    hero.GetInventoryData()->petCollectDatas.Set("1", pet);
    // One slot is free. Relic 2 shares skill 7000 with the worn one and 6 is on the pet, which
    // leaves strengths 2, 4 and 3, so relic 4 wins.
    EXPECT_EQ(Proposal(), (Ids{4}));

    Wear(SlotType::SLOT_2, 3);
    EXPECT_EQ(Proposal(), Ids{}) << "no slot empty";

    // With both slots free, relic 1 is a candidate again. Relic 2 beats it for skill 7000 with 9
    // against 5, and relic 4 takes the second place ahead of relic 5 with 4 against 3.
    Wear(SlotType::SLOT_1, -1);
    Wear(SlotType::SLOT_2, -1);
    EXPECT_EQ(Proposal(), (Ids{2, 4}))
        << "a stronger relic replaces SLOT_1's candidate rather than pushing it on; each skill once";
}

TEST_F(AncientWornRulesTest, EnhancementCostsAndProgressWithMaterials) {
    const EquipmentCollectData relic = Relic(1, 7000);
    std::vector<EquipmentCollectData> materials{Relic(2, 7000), Relic(3, 7002)};
    materials[0].configId.Rarity = Rarity::MAGIC;
    // Each material counts by its own rarity: MAGIC 10 and RARE 25.
    EXPECT_EQ(AncientUtils::GetTotalMaterialExp(*enhancement, materials), 35);
    // The cost is the soulRequire of the row for the target level times the number of materials:
    // 50 * 4 = 200.
    EXPECT_EQ(AncientUtils::GetEnhanceSoulCost(*enhancement, relic, 3, 4), 200);
    EXPECT_EQ(AncientUtils::GetEnhanceSoulCost(*enhancement, relic, 9, 4), 0) << "no row at that level";
    // 50 * 100000000 is 5000000000, more than an int32_t holds, so the cost stops at the largest
    // value instead of wrapping round.
    EXPECT_EQ(AncientUtils::GetEnhanceSoulCost(*enhancement, relic, 3, 100000000), std::numeric_limits<int32_t>::max());
    // 35 exp of 40 for level 2.
    EXPECT_FLOAT_EQ(AncientUtils::GetPowerLevelProgressWithMaterials(*relics, *enhancement, relic, materials),
                    1.0f + 35.0f / 40.0f);
    // Three more RARE materials add 75 exp. The total of 110 exceeds the 40 + 60 = 100 that level
    // 3 takes.
    materials.push_back(Relic(4, 7000));
    materials.push_back(Relic(5, 7000));
    materials.push_back(Relic(6, 7000));
    EXPECT_FLOAT_EQ(AncientUtils::GetPowerLevelProgressWithMaterials(*relics, *enhancement, relic, materials), 3.0f)
        << "capped at the row's maxEnhancedLevel";
    // A relic without a skill has no row to enhance, so its progress is 0, where a relic with one
    // starts at 1.
    EXPECT_FLOAT_EQ(AncientUtils::GetPowerLevelProgressWithMaterials(*relics, *enhancement, Relic(7, -1), materials),
                    0.0f);
}

TEST_F(AncientWornRulesTest, AiNamesAndRelicSkillIds) {
    // The AI name is the prefix ANCIENT_ and the row's name with its spaces removed; a skill
    // without a row gets an empty name.
    EXPECT_EQ(AncientUtils::GetAIName(*relics, 7002), "ANCIENT_SkyFallStrike");
    EXPECT_EQ(AncientUtils::GetAIName(*relics, 7001), "");
    const auto names = AncientUtils::GetAINames(*relics);
    // The count does not follow the two rows of this table, and the default name comes ahead of
    // the relics' own.
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(names[0], "ANCIENT_ITEM_DEFAULT");
    EXPECT_EQ(names[1], "ANCIENT_FrostNova");
    EXPECT_TRUE(AncientUtils::IsAncientSkill(std::string("0_0_7001")));
    EXPECT_FALSE(AncientUtils::IsAncientSkill(std::string("1_1_1001")));
    // The id text needs three parts. One with only two is refused with an error, not answered with
    // false.
    EXPECT_THROW(AncientUtils::IsAncientSkill(std::string("0_7001")), core::FormatError);
    EXPECT_TRUE(AncientUtils::IsFeatureEnabled());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
