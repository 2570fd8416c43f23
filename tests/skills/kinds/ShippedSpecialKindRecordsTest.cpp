/*
 * Checks that shipped skill records hold values that fit together: the order of moves and strikes,
 * an aura window that ends in time, a usable health threshold and long enough passives. Most tests
 * decode the records, find one by id and turn its frame numbers into seconds before comparing. The
 * last one reads the template as plain JSON instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/events/EventType.h"
#include "skills/engine/triggers/TriggerConfigs.h"
#include "skills/kinds/DefaultAuraSkill.h"
#include "skills/kinds/SkillExtras.h"
#include "support/skills/ShippedSkillRecords.h"

namespace skills {
namespace GAME_FILE_LOCAL {

constexpr float kShippedFramesPerSecond = 30.0f;

// The reference points into records, so the caller has to keep those alive. An unknown id throws,
// which fails the test and names the id.
const SkillConfig& ShippedRecord(const SkillEventFrameConfig& records, const std::string& id) {
    for (const SkillConfig& config : records.SkillConfigs()) {
        if (config.skillStatsId == id) return config;
    }
    throw std::runtime_error("no shipped skill record " + id);
}

std::vector<float> TimesOf(const SkillConfig& config, EventType type) {
    std::vector<float> times;
    for (const EventFrameConfig* frame : config.FindAllEventFrameConfigsOf(static_cast<int32_t>(type))) {
        // Turns a frame number into seconds at the skill's own speed: frame 30 with a scaleTime of
        // 2 gives 30 / 30 / 2 = 0.5. The list keeps the order in which the frames were found and
        // is not sorted.
        times.push_back(static_cast<float>(frame->frame) / kShippedFramesPerSecond / config.scaleTime);
    }
    return times;
}

class ShippedSpecialKindRecordsTest : public ::testing::Test {
protected:
    // Runs before each test body, so the record types are registered before records are read.
    ShippedSpecialKindRecordsTest() { RegisterSkillRecordTypes(); }
};

TEST_F(ShippedSpecialKindRecordsTest, HeroFoursGroundSlamSmashesBeforeItStrikesAndReturnsAfter) {
    const auto records = testing::ShippedSkillRecords("Characters/Group_4/1/4_1_Prefab");
    const SkillConfig& slam = ShippedRecord(*records, "4_1_1003");
    ASSERT_EQ(slam.skillClassName, "StoneFormSkill");
    const std::vector<float> moves = TimesOf(slam, EventType::MoveTowardTarget);
    const std::vector<float> strikes = TimesOf(slam, EventType::Damage);
    // Both checks are fatal because front() and back() on an empty vector are undefined. Two moves
    // are needed so that the smash and the way back are separate entries.
    ASSERT_GE(moves.size(), 2u);
    ASSERT_FALSE(strikes.empty());
    EXPECT_LT(moves.front(), strikes.front()) << "the first move is the smash";
    EXPECT_GT(moves.back(), strikes.front()) << "the way back comes after the strike";
    EXPECT_LE(moves.back(), slam.Duration());
}

TEST_F(ShippedSpecialKindRecordsTest, HeroFoursCursedAuraLaysItsBuffsOnInsideItsLife) {
    const auto records = testing::ShippedSkillRecords("Characters/Group_4/1/4_1_Prefab");
    const SkillConfig& aura = ShippedRecord(*records, "4_1_1005");
    ASSERT_EQ(aura.skillClassName, "DefaultAuraSkill");
    const auto info = DecodeSkillExtras<DefaultAuraSkill::SkillInfo>(aura.extras);
    EXPECT_GT(info.auraInterval, 0.0f);
    EXPECT_GT(info.duration, info.auraInterval) << "more than one application";
    // activeFrame is divided by scaleTime alone, not by 30 as in TimesOf, so it counts as seconds.
    // With activeFrame 1, scaleTime 2 and duration 4 the window closes at 1 / 2 + 4 = 4.5, which
    // must not pass the skill's Duration().
    EXPECT_LE(info.activeFrame / aura.scaleTime + info.duration, aura.Duration())
        << "the window closes before the skill ends";
    EXPECT_FALSE(TimesOf(aura, EventType::Buff).empty()) << "something to lay on";
}

TEST_F(ShippedSpecialKindRecordsTest, HeroFoursLastStandCarriesTheRuleItReads) {
    const auto records = testing::ShippedSkillRecords("Characters/Group_4/1/4_1_Prefab");
    const SkillConfig& lastStand = ShippedRecord(*records, "4_1_1006");
    ASSERT_EQ(lastStand.skillClassName, "LastStandSkill");
    const auto rules = lastStand.FindAllModifierConfigOf(static_cast<int32_t>(TriggerType::OnHpDrop),
                                                         static_cast<int32_t>(records::ModifierType::HpDropAttackBuff));
    ASSERT_FALSE(rules.empty());
    // When several rules match, the last one is checked. The fatal check above keeps back() from
    // being called on an empty list.
    const records::HpDropAttackBuffConfig& rule = *rules.back()->hpDropAttackBuffConfig;
    // The threshold must lie strictly between 0 and 1, so it is a fraction: 0.3 passes, while 30
    // fails.
    EXPECT_GT(rule.hpThreshold, 0.0f);
    EXPECT_LT(rule.hpThreshold, 1.0f);
    EXPECT_GT(rule.scalePower, 0.0f);
    EXPECT_TRUE(lastStand.eventFrameConfigs.empty()) << "its bonus is its rule's, nothing timed";
}

TEST_F(ShippedSpecialKindRecordsTest, MonsterPassivesLastLongerThanAnyBattle) {
    struct Case {
        const char* model;
        const char* id;
    };
    for (const Case c : {Case{"Characters/Group_1000001/1/1000001_1_Prefab", "1000001_1_100"},
                         Case{"Characters/Group_4200/1/4200_1_Prefab", "4200_1_100"}}) {
        SCOPED_TRACE(c.id);
        const platform::json::Json model = platform::json::Parse(testing::ShippedTemplateText(c.model));
        int found = 0;
        for (const platform::json::Json& component : model["components"]) {
            if (component["type"] != "PassiveSkillEventFrameConfig") continue;
            for (const platform::json::Json& passive : component["skillConfigs"]) {
                if (passive["skillStatsId"] != c.id) continue;
                ++found;
                // A battle runs three minutes at most.
                EXPECT_GE(passive["duration"].get<float>(), 180.0f);
            }
        }
        // Without this count a missing record would skip the duration check and pass unnoticed.
        // Exactly one match is required, so 0 and 2 both fail.
        EXPECT_EQ(found, 1);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
