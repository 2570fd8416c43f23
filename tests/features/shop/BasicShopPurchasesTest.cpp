#include "features/shop/BasicShopPurchases.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "config/shop/ShopProductRows.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "features/shop/ShopResultSignals.h"
#include "features/worldmap/WorldMapSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "services/rewards/AddRewardParameter.h"

namespace GAME_FILE_LOCAL {

using userdata::ItemType;

// The payment, the grant and the success signals, heard; the payment
// succeeds unless told not to.
class BasicShopPurchasesTest : public testing::Test {
protected:
    BasicShopPurchasesTest() {
        binder.Bind<features::CheckAndConsumeResourcesToPurchaseSignal>().ToSingleton();
        binder.Bind<app::AddRewardFromItemInfoSignal>().ToSingleton();
        binder.Bind<features::OnBuySoulSuccessSignal>().ToSingleton();
        binder.Bind<features::OnBuyStaminaSuccessSignal>().ToSingleton();
        binder.Bind<features::OnBuySpecialItemSuccessSignal>().ToSingleton();
        binder.Get<features::CheckAndConsumeResourcesToPurchaseSignal>()->AddListener(
            [this](config::Currency currency, int32_t price, std::function<void()> onPaid, helpers::Reason reason) {
                heard.push_back(fmt::format("pay {0} {1} as {2}", static_cast<int>(currency), price,
                                            static_cast<int>(reason)));
                if (paymentSucceeds) onPaid();
            });
        binder.Get<app::AddRewardFromItemInfoSignal>()->AddListener(
            [this](const std::shared_ptr<app::AddRewardParameter>& p) {
                for (const auto& item : p->ItemInfos)
                    heard.push_back(fmt::format("grant {0} {1} from {2} as {3}", static_cast<int>(item->type),
                                                item->value, p->source, static_cast<int>(p->rewardReason)));
            });
        binder.Get<features::OnBuySoulSuccessSignal>()->AddListener([this] { heard.push_back("souls bought"); });
        binder.Get<features::OnBuyStaminaSuccessSignal>()->AddListener([this] { heard.push_back("stamina bought"); });
        binder.Get<features::OnBuySpecialItemSuccessSignal>()->AddListener([this] { heard.push_back("booster bought"); });
        services = features::ShopPurchaseServices::From(binder);
        services.save = [this] { heard.push_back("saved"); };
    }

    platform::inject::InjectionBinder binder;
    features::ShopPurchaseServices services;
    std::vector<std::string> heard;
    bool paymentSucceeds = true;
};

TEST_F(BasicShopPurchasesTest, EachProductIsPaidThenGrantedWithItsBonusBySizeThenSaved) {
    config::ShopSoulProductInfo souls;
    souls.soul = 1000;
    souls.bonus = -50;
    souls.price = 12.9;
    features::BuySoulCmd(services).Execute(&souls);
    EXPECT_EQ(heard, (std::vector<std::string>{"pay 1 12 as 3", "grant 3 1050 from Shop.Soul as 12", "souls bought",
                                               "saved"}));

    struct StaminaCase {
        const char* type;
        std::string grant;
    };
    for (const StaminaCase& c : {StaminaCase{"Dungeon", "grant 2 35 from Shop.Stamina as 17"},
                                 StaminaCase{"Arena", "grant 20 35 from Shop.Stamina as 17"}}) {
        heard.clear();
        config::ShopStaminaProductInfo stamina;
        stamina.type = c.type;
        stamina.stamina = 30;
        stamina.bonus = 5;
        stamina.price = 50;
        stamina.currency = "Soul";
        features::BuyStaminaCmd(services).Execute(&stamina);
        EXPECT_EQ(heard, (std::vector<std::string>{"pay 2 50 as 5", c.grant, "stamina bought", "saved"})) << c.type;
    }

    struct BoosterCase {
        const char* type;
        std::vector<std::string> heard;
    };
    for (const BoosterCase& c : {
             BoosterCase{"HpPotion", {"pay 1 20 as 3", "grant 5 3 from Shop.Special as 13", "booster bought", "saved"}},
             BoosterCase{"BonusExpGainTicket", {"pay 1 20 as 3", "grant 6 3 from Shop.Special as 13", "booster bought", "saved"}},
             BoosterCase{"BonusSoulGainTicket", {"pay 1 20 as 3", "grant 7 3 from Shop.Special as 13", "booster bought", "saved"}},
             BoosterCase{"3", {"pay 1 20 as 3", "grant 13 3 from Shop.Special as 13", "booster bought", "saved"}},
             // A kind the boosters do not have, written as a number, or no kind at all.
             BoosterCase{"7", {}},
             BoosterCase{"Nonsense", {}},
         }) {
        heard.clear();
        config::ShopSpecialProductInfo booster;
        booster.boosterType = c.type;
        booster.quantity = 2;
        booster.bonus = 1;
        booster.price = 20;
        features::BuySpecialItemCmd(services).Execute(&booster);
        EXPECT_EQ(heard, c.heard) << c.type;
    }
}

TEST_F(BasicShopPurchasesTest, ARefusedPaymentGrantsNothingAndARowWhoseCurrencyDoesNotReadIsNotBought) {
    paymentSucceeds = false;
    config::ShopSoulProductInfo souls;
    souls.soul = 100;
    souls.price = 10;
    features::BuySoulCmd(services).Execute(&souls);
    EXPECT_EQ(heard, std::vector<std::string>{"pay 1 10 as 3"});

    heard.clear();
    paymentSucceeds = true;
    souls.currency = "Gold";
    features::BuySoulCmd(services).Execute(&souls);
    EXPECT_TRUE(heard.empty());
}

}  // namespace GAME_FILE_LOCAL
