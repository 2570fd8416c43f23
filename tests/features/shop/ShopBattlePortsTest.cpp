/*
 * Tests the two objects through which a battle reaches shop data: the piggy bank levels and the
 * time left on the double-experience buff. Levels are looked up in the shipped table by bank type
 * and purchase count, through a function that supplies the config manager. The buff time is worked
 * out from the hero's purchase record and the current clock. The last test checks that binding
 * these ports fills in what is absent and leaves an existing binding alone.
 */
#include "features/shop/ShopBattlePorts.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "config/registry/ConfigManager.h"
#include "config/ConfigTables.h"
#include "config/shop/PiggyBankConfig.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "support/config/ManualClockScope.h"
#include "support/config/ShippedTableText.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using userdata::PiggyBankType;

// The loader finds no table, so the piggy bank table mapped below is the only one with content.
std::shared_ptr<config::ConfigManager> ShippedPiggyBanks() {
    auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    configs->MapConfig<config::PiggyBankConfig>(test_support::ShippedTableText("PiggyBankConfig"));
    return configs;
}

// The battle fills each bank by the shipped level of its purchase count;
// past the last level there is none, and the bank stops filling.
TEST(ShopBattlePortsTest, TheBanksLevelsAreTheShippedRowsOfTheirPurchaseCount) {
    // The lambda owns the manager, which keeps the table alive as long as levels.
    features::PiggyBankLevels levels([configs = ShippedPiggyBanks()] { return configs; });
    struct Case {
        PiggyBankType type;
        int32_t purchasedCount;
        std::optional<int32_t> lv;
        int32_t max;
    };
    const Case cases[] = {
        {PiggyBankType::SOUL, 0, 1, 10000},    {PiggyBankType::SOUL, 1, 2, 50000},
        {PiggyBankType::CRYSTAL, 0, 1, 10000}, {PiggyBankType::CRYSTAL, 1, 2, 50000},
        {PiggyBankType::SOUL, 7, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const auto level = levels.GetPiggyBankItem(c.type, c.purchasedCount);
        // Stops on a mismatch, so that *c.lv further down is never read from an empty optional.
        ASSERT_EQ(level.has_value(), c.lv.has_value()) << c.purchasedCount;
        if (!level) continue;
        EXPECT_EQ(level->type, c.type);
        EXPECT_EQ(level->lv, *c.lv);
        EXPECT_EQ(level->max, c.max);
        EXPECT_DOUBLE_EQ(level->saveMultiple, 0.1);
        EXPECT_EQ(level->useProductWithPurchasedCount, c.purchasedCount);
    }
    // A supplier that returns a null manager must give no level rather than a crash.
    features::PiggyBankLevels unloaded([] { return std::shared_ptr<config::ConfigManager>(); });
    EXPECT_FALSE(unloaded.GetPiggyBankItem(PiggyBankType::SOUL, 0).has_value());
}

TEST(ShopBattlePortsTest, TheBuffLeftIsTheHerosBoughtTimeOrNothing) {
    test_support::ManualClockScope clock("2026-05-01T00:00:00");
    userdata::MainCharacterData hero;
    features::DoubleExpBuffTime buff;
    EXPECT_EQ(buff.GetDoubleExpBuffTimeRemaining(hero), 0);
    EXPECT_FALSE(buff.HasTimeLeft(hero));
    const int32_t now = static_cast<int32_t>(helpers::TimeUtils::CurrentTimeInSecond());
    // Duration is in days: 3 * 86400 = 259200 seconds. Bought 100 seconds ago, the buff has 259100
    // left.
    hero.GetDoubleExpBoughtData().Purchase(now - 100, 3);
    EXPECT_EQ(buff.GetDoubleExpBuffTimeRemaining(hero), 259200 - 100);
}

// An owner bound before keeps its binding.
TEST(ShopBattlePortsTest, BindsBothPortsUnlessBoundAlready) {
    platform::inject::InjectionBinder binder;
    auto owned = std::make_shared<features::DoubleExpBuffTime>();
    // Must come before BindShopBattlePorts, which is expected to skip a type that already has a
    // binding.
    binder.Bind<dungeon::DoubleExpBuff>().ToValue(owned);
    features::BindShopBattlePorts(binder, {});
    EXPECT_EQ(binder.Get<dungeon::DoubleExpBuff>(), owned);
    // The cast succeeds only if the unbound port received the shop's own implementation.
    EXPECT_NE(std::dynamic_pointer_cast<features::PiggyBankLevels>(binder.Get<dungeon::PiggyBankConfig>()), nullptr);
}

}  // namespace GAME_FILE_LOCAL
