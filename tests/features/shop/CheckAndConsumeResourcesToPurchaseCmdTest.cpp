#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/VideoPointPurchasesPort.h"
#include "helpers/EnumNames.h"
#include "services/currency/CurrencySignals.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

class Wallet final : public dungeon::HeroInventory {
public:
    userdata::MainCharacterData* GetMainCharacterData() override { return hero; }
    int32_t GetCurrentInventorySlot() override { return 0; }
    int32_t GetNumOfEquipmentInInventory() override { return 0; }
    std::vector<userdata::EquipmentCollectData*> GetEquippedAncients() override { return {}; }
    userdata::MainCharacterData* hero = nullptr;
};

TEST(CheckAndConsumeResourcesToPurchaseCmd, APurchaseRunsOnlyOnceItsPriceIsTaken) {
    struct Case {
        const char* name;
        config::Currency currency;
        int32_t price;
        bool hasHero;
        bool runs;
        int32_t crystalsAfter;
        int32_t soulsAfter;
        const char* tooltip;
        const char* error;
    };
    const std::vector<Case> cases{
        {"enough crystals", config::Currency::Crystal, 30, true, true, 20, 70, "", ""},
        {"exactly enough", config::Currency::Crystal, 50, true, true, 0, 70, "", ""},
        {"a price of 0", config::Currency::Crystal, 0, true, true, 50, 70, "", ""},
        {"too few", config::Currency::Crystal, 51, true, false, 50, 70, "NOT_ENOUGH_CRYSTAL", ""},
        // Souls are a purse of their own: the crystals are never touched.
        {"enough souls", config::Currency::Soul, 60, true, true, 50, 10, "", ""},
        {"exactly enough souls", config::Currency::Soul, 70, true, true, 50, 0, "", ""},
        {"too few souls", config::Currency::Soul, 71, true, false, 50, 70, "NOT_ENOUGH_SOUL", ""},
        {"a negative price", config::Currency::Crystal, -5, true, false, 50, 70, "",
         "A purchase for EnterChallenge has a negative price -5"},
        {"a negative soul price", config::Currency::Soul, -5, true, false, 50, 70, "",
         "A purchase for EnterChallenge has a negative price -5"},
        {"another currency", config::Currency::VideoPoint, 1, true, false, 50, 70, "",
         "A purchase for EnterChallenge in VideoPoint cannot be paid yet"},
        {"no hero", config::Currency::Crystal, 1, false, false, 50, 70, "", "No hero to pay the purchase for EnterChallenge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::LogCapture log;
        userdata::MainCharacterData hero;
        hero.SetCrystal(50, "test");
        hero.AddSoul(70, "test", userdata::RewardReason::Undifined);
        Wallet wallet;
        if (c.hasHero) wallet.hero = &hero;
        app::ConsumeCrystalSignal consume;
        std::vector<std::string> sources;
        consume.AddListener([&](int32_t value, std::string source, helpers::Reason reason) {
            hero.ConsumeCrystal(value, source, reason);
            sources.push_back(source);
        });
        app::ConsumeSoulSignal consumeSoul;
        consumeSoul.AddListener([&](int32_t value, std::string source, helpers::Reason reason) {
            hero.ConsumeSoul(value, source, reason);
            sources.push_back(source);
        });
        dungeon::ShowTooltipPopupSignal tooltip;
        std::vector<std::string> tooltips;
        tooltip.AddListener([&tooltips](dungeon::ShowTooltipParameter p) { tooltips.push_back(p.message); });
        bool ran = false;
        features::CheckAndConsumeResourcesToPurchaseCmd({&wallet, &consume, &consumeSoul, &tooltip})
            .Execute(c.currency, c.price, [&ran] { ran = true; }, helpers::Reason::EnterChallenge);
        EXPECT_EQ(ran, c.runs);
        EXPECT_EQ(hero.GetCrystal(), c.crystalsAfter);
        EXPECT_EQ(hero.GetSoul(), c.soulsAfter);
        EXPECT_EQ(tooltips, std::string(c.tooltip).empty() ? std::vector<std::string>{}
                                                           : std::vector<std::string>{c.tooltip});
        EXPECT_EQ(sources, c.runs ? std::vector<std::string>{"EnterChallenge"} : std::vector<std::string>{});
        if (std::string(c.error).empty()) {
            EXPECT_EQ(log.CountErrors(""), 0);
        } else {
            EXPECT_TRUE(log.HasError(c.error));
        }
    }
}

// Video payments heard; they pay when told to.
class Videos final : public dungeon::VideoPointPurchases {
public:
    int32_t GetCurrentVideoPoint() override { return 0; }
    void PurchaseWithVideoPoints(int32_t price, helpers::Reason reason, std::function<void()> onPurchase) override {
        asked.push_back(fmt::format("{0} for {1}", price, helpers::EnumToString(reason)));
        if (pays) onPurchase();
    }
    std::vector<std::string> asked;
    bool pays = true;
};

TEST(CheckAndConsumeResourcesToPurchaseCmd, VideoPointsArePaidThroughTheVideoPayments) {
    userdata::MainCharacterData hero;
    Wallet wallet;
    wallet.hero = &hero;
    app::ConsumeCrystalSignal consume;
    app::ConsumeSoulSignal consumeSoul;
    dungeon::ShowTooltipPopupSignal tooltip;
    Videos videos;
    for (const bool pays : {true, false}) {
        videos.pays = pays;
        videos.asked.clear();
        bool ran = false;
        features::CheckAndConsumeResourcesToPurchaseCmd({&wallet, &consume, &consumeSoul, &tooltip, &videos})
            .Execute(config::Currency::VideoPoint, 1, [&ran] { ran = true; }, helpers::Reason::BuyShopTreasure);
        EXPECT_EQ(videos.asked, std::vector<std::string>{"1 for BuyShopTreasure"});
        EXPECT_EQ(ran, pays) << "the purchase runs only once the video paid";
    }
}

}  // namespace GAME_FILE_LOCAL
