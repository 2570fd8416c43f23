#include "skills/assembly/SkillData.h"

#include <gtest/gtest.h>

namespace skills {
namespace {

using config::SkillExtraStatType;

TEST(SkillDataTest, ExtraStatsComeBackAsTheNearestFloatOrZero) {
    const SkillData data(1.5f, 20.0f, config::DamageType::Magical, true, nullptr,
                         {{SkillExtraStatType::cooldown, 0.1}, {SkillExtraStatType::duration, 3.0}});
    EXPECT_EQ(data.GetExtraStat(SkillExtraStatType::cooldown), 0.1f) << "0.1 narrowed, not 0.1 as a double";
    EXPECT_EQ(data.GetExtraStat(SkillExtraStatType::duration), 3.0f);
    EXPECT_EQ(data.GetExtraStat(SkillExtraStatType::hpThreshold), 0.0f) << "a missing kind is 0, not an error";
    EXPECT_EQ(SkillData(1, 0, config::DamageType::Pure, false, nullptr, {}).GetExtraStat(SkillExtraStatType::cooldown),
              0.0f);
    EXPECT_FLOAT_EQ(data.ScalePower(), 1.5f);
    EXPECT_FLOAT_EQ(data.SkillPower(), 20.0f);
    EXPECT_EQ(data.DamageType(), config::DamageType::Magical);
    EXPECT_TRUE(data.IsActiveSkill());
}

}  // namespace
}  // namespace skills
