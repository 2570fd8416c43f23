/*
 * Checks how CreateEquipSkill turns a skill's frame numbers into the durations of an equipped
 * slot, and how it fails when the records or the skill are absent. Each timing case builds records
 * for one skill, creates the slot with a bonus and compares phases, input window and config with
 * values worked out by hand.
 */
#include "battle/templates/MainCharacterTemplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "support/battle/control/AttackStepRig.h"
#include "support/core/Thrown.h"

namespace battle {
namespace GAME_FILE_LOCAL {

// A slot's records: frames at the skill's scaleTime, divided by
// 30 × (scaleTime + bonus) / scaleTime, or by 30 for a bonus below 0.001.
TEST(MainCharacterTemplateTest, CreateEquipSkillTimesTheSlotFromItsSkillFrames) {
    struct Case {
        const char* name;
        float scaleTime;
        int activeFrame, recoveryFrame, lengthFrame, ignoreStartFrame, ignoreEndFrame;
        float bonusScaleTime;
        // Worked out by hand from the formula above: 30 × (1 + 0.5) / 1 = 45, and 30 × (2 + 0.5) /
        // 2 = 37.5.
        float divisor;
    };
    const Case cases[] = {
        {"no bonus", 1.0f, 5, 11, 20, 4, 7, 0.0f, 30.0f},
        {"a bonus below 0.001 counts as none", 1.0f, 5, 11, 20, 4, 7, 0.0009f, 30.0f},
        {"a negative bonus counts as none", 1.0f, 5, 11, 20, 4, 7, -0.2f, 30.0f},
        {"half again as fast", 1.0f, 5, 11, 20, 4, 7, 0.5f, 45.0f},
        // Stored frames 10, 22, 40, 8, 14 read 5, 11, 20, 4, 7 at scaleTime 2.
        {"frames at the skill's own speed", 2.0f, 10, 22, 40, 8, 14, 0.5f, 37.5f},
    };
    for (const Case& c : cases) {
        const auto records = testing::SkillRecordsOf("1_1_1", c.scaleTime, c.activeFrame, c.recoveryFrame, c.lengthFrame,
                                       c.ignoreStartFrame, c.ignoreEndFrame);
        const auto slot = MainCharacterTemplate::CreateEquipSkill("1_1_1", records, c.bonusScaleTime);
        EXPECT_EQ(slot->SkillId(), "1_1_1") << c.name;
        // Frames 5, 11 and 20 give phases of 5 - 1 = 4, 11 - 4 = 7 and 20 - 11 = 9, which add up
        // to the full length of 20. The input window takes its frames 4 and 7 as they are.
        EXPECT_FLOAT_EQ(slot->AnimationFrame().startupDuration, 4.0f / c.divisor) << c.name;
        EXPECT_FLOAT_EQ(slot->AnimationFrame().activeDuration, 7.0f / c.divisor) << c.name;
        EXPECT_FLOAT_EQ(slot->AnimationFrame().recoveryDuration, 9.0f / c.divisor) << c.name;
        EXPECT_FLOAT_EQ(slot->IgnoreInputWindow().start, 4.0f / c.divisor) << c.name;
        EXPECT_FLOAT_EQ(slot->IgnoreInputWindow().end, 7.0f / c.divisor) << c.name;
        // Compared by address: the slot points at the config inside the records, not at a copy.
        EXPECT_EQ(slot->Sc(), &records->SkillConfigs()[0]) << c.name;
    }
}

// An unknown id is reported with the id that was asked for, while null records raise a different
// kind of error.
TEST(MainCharacterTemplateTest, CreateEquipSkillNamesAMissingSkill) {
    const auto records = testing::SkillRecordsOf("1_1_1", 1.0f, 5, 11, 20, 0, 0);
    EXPECT_EQ(test_support::ThrownBy([&] { MainCharacterTemplate::CreateEquipSkill("1_1_9", records, 0.0f); }),
              (test_support::Thrown{"ArgumentError", "Cannot find skill config for skill stats id of '1_1_9'"}));
    EXPECT_EQ(test_support::ThrownBy([&] { MainCharacterTemplate::CreateEquipSkill("1_1_1", nullptr, 0.0f); }),
              (test_support::Thrown{"NullReferenceError", "merged is null"}));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
