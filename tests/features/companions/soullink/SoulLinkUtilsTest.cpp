/*
 * Checks how a group's recorded power turns into a soul link bonus, a next milestone and extra
 * awaken exp, and what is left of these when the links are switched off. Tests build a small
 * config table, record powers in a SoulLinkDataManager, then ask SoulLinkUtils, which takes both
 * as arguments. GameSoulLinkAwakenBonus is tested apart because it finds the manager through the
 * service locator and the tables through a callback. A group's power must be recorded before its
 * bonus is read; an unrecorded group counts as having reached nothing.
 */
#include "features/companions/soullink/SoulLinkUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "config/ConfigTables.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "features/companions/SoulLinkDataManager.h"
#include "features/companions/soullink/GameSoulLinkAwakenBonus.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::SoulLinkUtils;
using BonusType = config::SoulLinkConfig::BonusType;

// Group 2's power sizes the awaken bonus: 5 % from 10 000, 10 % from 25 000.
std::string Table(bool enabled) {
    // The higher milestone comes first on purpose. At power 9999, taking the first unreached entry
    // in table order would give 25000, while the right next threshold is 10000.
    return std::string(R"({"constants": {"0": {"enabled": )") + (enabled ? "true" : "false") +
           R"(, "characterOrder": [1, 2]}},
  "bonusInfos": {"a": {"characterId": 2, "type": "INCREASE_AWAKEN_EXP", "maxBonus": 0.1}},
  "milestones": {"a": {"characterId": 2, "powerThreshold": 25000, "bonus": 0.1},
                 "b": {"characterId": 2, "powerThreshold": 10000, "bonus": 0.05}}})";
}

class SoulLinkUtilsTest : public ::testing::Test {
protected:
    // Makes a new config manager per call, so a test can hold the switched-on and switched-off
    // tables side by side. The callback supplies no text; the soul link table comes from
    // MapConfig.
    std::shared_ptr<config::ConfigManager> Tables(bool enabled) {
        auto configs = std::make_shared<config::ConfigManager>(
            config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
        configs->MapConfig<config::SoulLinkConfig>(Table(enabled));
        return configs;
    }
    // Sets the power of one group, replacing what was recorded for it before. The second value
    // stays at 10, as the bonus depends on power alone.
    void Record(int32_t group, int32_t power) { manager.UpdateCharacterStatus(group, {power, 10}); }

    // Passed to the utilities directly and not registered as a service, so it is fresh for each
    // test.
    features::SoulLinkDataManager manager;
};

TEST_F(SoulLinkUtilsTest, TheBonusIsTheMilestoneTheLinkedGroupsPowerReached) {
    const auto configs = Tables(true);
    // The reference points into the config manager, so configs has to stay alive as long as table
    // is used.
    const config::SoulLinkConfig& table = *configs->GetConfig<config::SoulLinkConfig>();
    EXPECT_EQ(SoulLinkUtils::GetBonus(BonusType::INCREASE_AWAKEN_EXP, table, manager), 0.0f) << "never recorded";
    struct Case {
        int32_t power;
        float bonus;
        double percentage;
    };
    // The powers sit on each threshold and one below it, which shows that a threshold counts as
    // reached when the power equals it: 9999 gives 0, 10000 gives 5 %.
    for (const Case& c : {Case{9999, 0.0f, 0.0}, Case{10000, 0.05f, 5.0}, Case{24999, 0.05f, 5.0},
                          Case{25000, 0.1f, 10.0}}) {
        Record(2, c.power);
        EXPECT_FLOAT_EQ(SoulLinkUtils::GetBonus(BonusType::INCREASE_AWAKEN_EXP, table, manager), c.bonus) << c.power;
        EXPECT_DOUBLE_EQ(SoulLinkUtils::GetBonusInPercentage(BonusType::INCREASE_AWAKEN_EXP, table, manager),
                         c.percentage)
            << c.power;
    }
    // A high power on group 1 must not produce a bonus for a type that has no entry in the table.
    Record(1, 90000);
    EXPECT_EQ(SoulLinkUtils::GetBonus(BonusType::INCREASE_ITEM_DROP_RATE, table, manager), 0.0f) << "no entry";
    // Equipment only: trunc(303 × 0.1).
    EXPECT_EQ(SoulLinkUtils::GetAwakenBonusExp(303, app::EnhanceItemType::EQUIPMENT, table, manager), 30);
    EXPECT_EQ(SoulLinkUtils::GetAwakenBonusExp(303, app::EnhanceItemType::PET, table, manager), 0);

    // Same manager and same power of 25000 as above, so the 0 can only come from the switch.
    const auto off = Tables(false);
    EXPECT_EQ(SoulLinkUtils::GetBonus(BonusType::INCREASE_AWAKEN_EXP, *off->GetConfig<config::SoulLinkConfig>(),
                                      manager),
              0.0f)
        << "switched off";
}

// The game's awaken bonus reads the manager of the service locator; the
// awaken screen tells no bonus while the soul links are off.
TEST_F(SoulLinkUtilsTest, TheGamesAwakenBonusTellsNothingWhileSwitchedOff) {
    // Power 10000 is the 5 % step, so 200 exp earns 200 × 0.05 = 10 extra.
    auto recorded = std::make_shared<features::SoulLinkDataManager>();
    recorded->UpdateCharacterStatus(2, {10000, 10});
    core::Service::Set(recorded);
    for (const bool enabled : {true, false}) {
        const auto configs = Tables(enabled);
        features::GameSoulLinkAwakenBonus bonus([configs] { return configs; });
        // Switched off is told as no value, not as 0 %, which lets a screen leave the line out.
        // The exp bonus is a plain number and falls to 0 instead.
        EXPECT_EQ(bonus.AwakenBonusInPercentage(), enabled ? std::optional<double>(5.0) : std::nullopt);
        EXPECT_EQ(bonus.GetAwakenBonusExp(200, app::EnhanceItemType::EQUIPMENT), enabled ? 10 : 0);
    }
    // With neither a manager nor a config to read, the answer must again be no value.
    core::Service::Unset<features::SoulLinkDataManager>();
    features::GameSoulLinkAwakenBonus withoutManager([] { return std::shared_ptr<config::ConfigManager>(); });
    EXPECT_EQ(withoutManager.AwakenBonusInPercentage(), std::nullopt);
}

// The milestone reached and the next one, at and around both thresholds.
TEST_F(SoulLinkUtilsTest, MilestonesAtAndAroundTheThresholds) {
    const auto configs = Tables(true);
    const config::SoulLinkConfig& table = *configs->GetConfig<config::SoulLinkConfig>();
    struct Case {
        int32_t power;
        int32_t reachedThreshold;
        double reachedBonus;
        int32_t nextThreshold;  // 0: none
    };
    // The first two rows reach nothing and the last two have nothing left to reach. A power of -1
    // behaves like any other power below the first threshold.
    const Case cases[] = {{-1, 0, 0.0, 10000},        {9999, 0, 0.0, 10000},       {10000, 10000, 0.05, 25000},
                          {24999, 10000, 0.05, 25000}, {25000, 25000, 0.1, 0},      {90000, 25000, 0.1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        // GetMilestone is given the power, but GetNextMilestone reads it from the manager, so it
        // must be recorded for the two answers to describe the same hero.
        Record(2, c.power);
        // The two report nothing in different ways: the reached milestone is a value with
        // threshold and bonus 0, the next one is a null pointer, which the last check turns into
        // 0.
        const SoulLinkUtils::Milestone reached = SoulLinkUtils::GetMilestone(table, 2, c.power);
        EXPECT_EQ(reached.powerThreshold, c.reachedThreshold);
        EXPECT_DOUBLE_EQ(reached.bonus, c.reachedBonus);
        const SoulLinkUtils::Milestone* next = SoulLinkUtils::GetNextMilestone(BonusType::INCREASE_AWAKEN_EXP, table, manager);
        EXPECT_EQ(next ? next->powerThreshold : 0, c.nextThreshold);
    }
    Record(2, 100);
    EXPECT_EQ(SoulLinkUtils::GetNextMilestone(BonusType::INCREASE_MASTERY_EXP, table, manager), nullptr) << "no entry";
    const auto off = Tables(false);
    EXPECT_EQ(SoulLinkUtils::GetNextMilestone(BonusType::INCREASE_AWAKEN_EXP, *off->GetConfig<config::SoulLinkConfig>(),
                                              manager),
              nullptr)
        << "switched off";
    EXPECT_EQ(SoulLinkUtils::GetMilestone(table, 7, 90000).powerThreshold, 0) << "a group without milestones";
}

// Two entries of one type: the first in table order decides whose power
// counts.
TEST_F(SoulLinkUtilsTest, TheFirstEntryOfATypeWins) {
    auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    configs->MapConfig<config::SoulLinkConfig>(R"({"constants": {"0": {"enabled": true, "characterOrder": [1, 2]}},
      "bonusInfos": {"a": {"characterId": 2, "type": "INCREASE_ITEM_DROP_RATE"},
                     "b": {"characterId": 1, "type": "INCREASE_ITEM_DROP_RATE"}},
      "milestones": {"a": {"characterId": 1, "powerThreshold": 10, "bonus": 0.3},
                     "b": {"characterId": 2, "powerThreshold": 10, "bonus": 0.02}}})");
    // Both groups are past their threshold of 10, so either could supply a bonus. Entry "a" names
    // group 2, which makes it 0.02; following entry "b" would give 0.3.
    Record(1, 50);
    Record(2, 50);
    EXPECT_FLOAT_EQ(SoulLinkUtils::GetBonus(BonusType::INCREASE_ITEM_DROP_RATE, *configs->GetConfig<config::SoulLinkConfig>(),
                                            manager),
                    0.02f);
}

// Two decimals of the percentage, not of the fraction: 0.123449 is 12.3449 and goes down to 12.34,
// 0.12346 is 12.346 and goes up to 12.35. Negative fractions keep their sign.
TEST(SoulLinkPercentageTest, RoundsToTwoDecimals) {
    struct Case {
        double fraction;
        double percentage;
    };
    // The next bonus shows a difference: reached 0.05, next 0.10 give 5.
    for (const Case& c : {Case{0.05, 5.0}, Case{0.1 - 0.05, 5.0}, Case{0.1234, 12.34}, Case{0.123449, 12.34},
                          Case{0.12346, 12.35}, Case{-0.05, -5.0}, Case{0.0, 0.0}})
        EXPECT_DOUBLE_EQ(SoulLinkUtils::ToPercentage(c.fraction), c.percentage) << c.fraction;
}

// A hero's level and power are recorded under its group, and only while the
// soul links are on.
class FixedProgress final : public dungeon::HeroProgress {
public:
    // A fixed level makes the recorded status predictable and differs from the -1 that marks a
    // group without a status.
    int32_t Level(const userdata::MainCharacterData&) override { return 7; }
    std::shared_ptr<config::HeroData> GenerateHeroData(const userdata::MainCharacterData&, int32_t) override {
        return nullptr;
    }
};

TEST_F(SoulLinkUtilsTest, StatusesAreRecordedOnlyWhileSwitchedOn) {
    test_support::LogCapture log;  // the fixed progress makes no fighter: power 0, logged
    FixedProgress progress;
    userdata::MainCharacterData hero;
    hero.groupId = 3;
    hero.subId = 1;
    const auto off = Tables(false);
    // The switched-off call comes first, while group 3 has no status, so the -1 read next shows
    // that nothing was written. The same hero is then recorded under its group id with the table
    // switched on.
    SoulLinkUtils::UpdateCharacterStatus(hero, *off->GetConfig<config::SoulLinkConfig>(), manager, progress);
    EXPECT_EQ(manager.GetCharacterStatus(3).level, -1) << "switched off: nothing recorded";
    const auto on = Tables(true);
    SoulLinkUtils::UpdateCharacterStatus(hero, *on->GetConfig<config::SoulLinkConfig>(), manager, progress);
    EXPECT_EQ(manager.GetCharacterStatus(3).level, 7);
    EXPECT_EQ(manager.GetCharacterStatus(3).power, 0);
}

}  // namespace GAME_FILE_LOCAL
