/*
 * Checks the values a skill is built with and the adapter that derives a skill's timing from its
 * configuration. SkillData carries the numbers and may hold a null configuration; the adapter
 * reads that configuration through it and refuses to be built without one.
 */
#include "skills/assembly/SkillData.h"

#include <gtest/gtest.h>

#include <memory>

#include "skills/assembly/SkillDataToSkillConfigAdapter.h"
#include "skills/assembly/records/SkillConfig.h"
#include "support/core/Thrown.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using config::SkillExtraStatType;

// Extra stats go in as doubles and come out as floats. The comparison with 0.1f is exact on
// purpose: 0.1 as a float and as a double are different numbers, so an unnarrowed result would
// fail.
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

// With scaleTime 2, a duration of 1.0 becomes 0.5 and a channeling duration of 0.6 becomes 0.3.
// Dividing by the scale power of 3 as well would give about 0.17 and 0.1.
TEST(SkillDataToSkillConfigAdapterTest, TimingIsDividedByTheConfigurationsOwnSpeedOnly) {
    auto config = std::make_shared<SkillConfig>();
    config->scaleTime = 2.0f;
    config->duration = 1.0f;
    config->channelingDuration = 0.6f;
    // A scale power that the factory raised with the attack speed changes nothing here.
    const SkillData data(3.0f, 0.0f, config::DamageType::Physical, false, config, {});
    const SkillDataToSkillConfigAdapter adapter(data);
    EXPECT_FLOAT_EQ(adapter.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(adapter.ChannelingDuration(), 0.3f);
    EXPECT_FALSE(adapter.IsActiveSkill());
    const SkillData active(1.0f, 0.0f, config::DamageType::Physical, true, config, {});
    EXPECT_TRUE(SkillDataToSkillConfigAdapter(active).IsActiveSkill());
}

TEST(SkillDataToSkillConfigAdapterTest, NeedsAConfiguration) {
    const SkillData data(1.0f, 0.0f, config::DamageType::Physical, true, nullptr, {});
    // The constructor itself throws, so a missing configuration shows up before a duration is
    // asked for. The parentheses around the expected value keep the macro from splitting it at the
    // comma.
    EXPECT_EQ(test_support::ThrownBy([&] { SkillDataToSkillConfigAdapter adapter(data); }),
              (test_support::Thrown{"NullReferenceError", "skillConfig is null"}));
}

}  // namespace
}  // namespace skills
