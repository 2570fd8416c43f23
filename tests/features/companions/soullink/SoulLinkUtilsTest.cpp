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

namespace GAME_FILE_LOCAL {

using features::SoulLinkUtils;
using BonusType = config::SoulLinkConfig::BonusType;

// Group 2's power sizes the awaken bonus: 5 % from 10 000, 10 % from 25 000.
std::string Table(bool enabled) {
    return std::string(R"({"constants": {"0": {"enabled": )") + (enabled ? "true" : "false") +
           R"(, "characterOrder": [1, 2]}},
  "bonusInfos": {"a": {"characterId": 2, "type": "INCREASE_AWAKEN_EXP", "maxBonus": 0.1}},
  "milestones": {"a": {"characterId": 2, "powerThreshold": 25000, "bonus": 0.1},
                 "b": {"characterId": 2, "powerThreshold": 10000, "bonus": 0.05}}})";
}

class SoulLinkUtilsTest : public ::testing::Test {
protected:
    std::shared_ptr<config::ConfigManager> Tables(bool enabled) {
        auto configs = std::make_shared<config::ConfigManager>(
            config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
        configs->MapConfig<config::SoulLinkConfig>(Table(enabled));
        return configs;
    }
    void Record(int32_t group, int32_t power) { manager.UpdateCharacterStatus(group, {power, 10}); }

    features::SoulLinkDataManager manager;
};

TEST_F(SoulLinkUtilsTest, TheBonusIsTheMilestoneTheLinkedGroupsPowerReached) {
    const auto configs = Tables(true);
    const config::SoulLinkConfig& table = *configs->GetConfig<config::SoulLinkConfig>();
    EXPECT_EQ(SoulLinkUtils::GetBonus(BonusType::INCREASE_AWAKEN_EXP, table, manager), 0.0f) << "never recorded";
    struct Case {
        int32_t power;
        float bonus;
        double percentage;
    };
    for (const Case& c : {Case{9999, 0.0f, 0.0}, Case{10000, 0.05f, 5.0}, Case{24999, 0.05f, 5.0},
                          Case{25000, 0.1f, 10.0}}) {
        Record(2, c.power);
        EXPECT_FLOAT_EQ(SoulLinkUtils::GetBonus(BonusType::INCREASE_AWAKEN_EXP, table, manager), c.bonus) << c.power;
        EXPECT_DOUBLE_EQ(SoulLinkUtils::GetBonusInPercentage(BonusType::INCREASE_AWAKEN_EXP, table, manager),
                         c.percentage)
            << c.power;
    }
    Record(1, 90000);
    EXPECT_EQ(SoulLinkUtils::GetBonus(BonusType::INCREASE_ITEM_DROP_RATE, table, manager), 0.0f) << "no entry";
    // Equipment only: trunc(303 × 0.1).
    EXPECT_EQ(SoulLinkUtils::GetAwakenBonusExp(303, app::EnhanceItemType::EQUIPMENT, table, manager), 30);
    EXPECT_EQ(SoulLinkUtils::GetAwakenBonusExp(303, app::EnhanceItemType::PET, table, manager), 0);

    const auto off = Tables(false);
    EXPECT_EQ(SoulLinkUtils::GetBonus(BonusType::INCREASE_AWAKEN_EXP, *off->GetConfig<config::SoulLinkConfig>(),
                                      manager),
              0.0f)
        << "switched off";
}

// The game's awaken bonus reads the manager of the service locator; the
// awaken screen tells no bonus while the soul links are off.
TEST_F(SoulLinkUtilsTest, TheGamesAwakenBonusTellsNothingWhileSwitchedOff) {
    auto recorded = std::make_shared<features::SoulLinkDataManager>();
    recorded->UpdateCharacterStatus(2, {10000, 10});
    core::Service::Set(recorded);
    for (const bool enabled : {true, false}) {
        const auto configs = Tables(enabled);
        features::GameSoulLinkAwakenBonus bonus([configs] { return configs; });
        EXPECT_EQ(bonus.AwakenBonusInPercentage(), enabled ? std::optional<double>(5.0) : std::nullopt);
        EXPECT_EQ(bonus.GetAwakenBonusExp(200, app::EnhanceItemType::EQUIPMENT), enabled ? 10 : 0);
    }
    core::Service::Unset<features::SoulLinkDataManager>();
    features::GameSoulLinkAwakenBonus withoutManager([] { return std::shared_ptr<config::ConfigManager>(); });
    EXPECT_EQ(withoutManager.AwakenBonusInPercentage(), std::nullopt);
}

}  // namespace GAME_FILE_LOCAL
