/*
 * Checks how EquipmentSkills turns the skill fields of an equipment piece into lists of active,
 * passive and relic skills. The first test sets the primary skill fields directly; the others fill
 * the pieces through the Add methods, whose call order decides the order of the results. The
 * functions are static and read only the piece they are given, so no config table is loaded.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/fighters/EquipmentSkills.h"
#include "userdata/records/EquipmentCollectData.h"

namespace config {
namespace GAME_FILE_LOCAL {

using userdata::EquipmentConfigId;

// Writes the primary skill fields without AddActiveSkill, so a test can set combinations such as
// level 0 with a skill id.
EquipmentConfigId Identity(EquipmentType type, const std::string& skillId, int32_t skillLevel) {
    EquipmentConfigId identity;
    identity.EquipmentType = type;
    identity.skillId = skillId;
    identity.skillLevel = skillLevel;
    return identity;
}

TEST(EquipmentSkillsTest, ActiveSkillOnlyOfAWeaponWithASetLevelledPrimarySkill) {
    struct Case {
        const char* name;
        EquipmentConfigId identity;
        std::optional<EquipmentSkillInfo> skill;
    };
    // The first case meets all three conditions: a weapon, a level above 0 and a non-empty skill
    // id. Each later case breaks exactly one of them and must give no skill.
    const Case cases[] = {
        {"a weapon's primary skill", Identity(EquipmentType::WEAPON, "1_1_3", 2),
         EquipmentSkillInfo{"1_1_3", 2, EquipmentSkillType::ActiveSkill}},
        {"a chest armour with a primary skill", Identity(EquipmentType::CHEST_ARMOR, "1_1_3", 2), std::nullopt},
        {"a weapon at skill level 0", Identity(EquipmentType::WEAPON, "1_1_3", 0), std::nullopt},
        {"a weapon without a primary skill", Identity(EquipmentType::WEAPON, "", 2), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(EquipmentSkills::GetActiveSkillInfo(c.identity), c.skill) << c.name;
}

TEST(EquipmentSkillsTest, ListsTheActivePassiveAndRelicSkillsInOrder) {
    EquipmentConfigId weapon;
    EXPECT_TRUE(EquipmentSkills::GetAllActiveSkillsInfo(weapon).empty());
    EXPECT_EQ(EquipmentSkills::GetPassiveSkillInfo(weapon), std::nullopt);
    EXPECT_TRUE(EquipmentSkills::GetAllAncientSkillInfos(weapon).empty());

    weapon.AddActiveSkill("1_1_3", 2);
    weapon.AddActiveSkill("1_1_4", 1);
    weapon.AddPassiveSkill("thorns", 3);
    weapon.AddPassiveSkill("leech", 1);
    // Relic skills are added as numbers but listed under text ids, 7005 becoming "0_0_7005". The
    // larger id goes first to show that the order of adding is kept and nothing is sorted.
    weapon.AddAncientSkill(7005, 2);
    weapon.AddAncientSkill(7000, 1);
    using K = EquipmentSkillType;
    EXPECT_EQ(EquipmentSkills::GetAllActiveSkillsInfo(weapon),
              (std::vector<EquipmentSkillInfo>{{"1_1_3", 2, K::ActiveSkill}, {"1_1_4", 1, K::ActiveSkill}}))
        << "the primary skill first";
    EXPECT_EQ(EquipmentSkills::GetPassiveSkillInfo(weapon), (EquipmentSkillInfo{"thorns", 3, K::PassiveSkill}))
        << "only the first passive skill";
    EXPECT_EQ(EquipmentSkills::GetAllAncientSkillInfos(weapon),
              (std::vector<EquipmentSkillInfo>{{"0_0_7005", 2, K::AncientSkill}, {"0_0_7000", 1, K::AncientSkill}}));
}

// Charges, experience and rarity belong to the piece, not to the single skill, so both relic
// skills must report the same 3, 40 and LEGENDARY while id and level differ.
TEST(EquipmentSkillsTest, ChargedRelicSkillsCarryThePiecesChargesExpAndRarity) {
    userdata::EquipmentCollectData relic;
    relic.configId.Rarity = Rarity::LEGENDARY;
    relic.configId.AddAncientSkill(7005, 2);
    relic.configId.AddAncientSkill(7000, 1);
    relic.usedCharge = 3;
    relic.ancientExpObscured = 40;
    const std::vector<ChargedAncientSkill> skills = EquipmentSkills::GetAncientSkillsWithCharge(relic);
    // The loop indexes two-element arrays by the result's size, so a different size has to end the
    // test here.
    ASSERT_EQ(skills.size(), 2u);
    const int32_t ids[] = {7005, 7000}, levels[] = {2, 1};
    for (size_t i = 0; i < skills.size(); ++i) {
        EXPECT_EQ(skills[i].id, ids[i]) << i;
        EXPECT_EQ(skills[i].level, levels[i]) << i;
        EXPECT_EQ(skills[i].usedCharge, 3) << i;
        EXPECT_EQ(skills[i].exp, 40) << i;
        EXPECT_EQ(skills[i].rarity, Rarity::LEGENDARY) << i;
    }
    EXPECT_TRUE(EquipmentSkills::GetAncientSkillsWithCharge(userdata::EquipmentCollectData{}).empty());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
