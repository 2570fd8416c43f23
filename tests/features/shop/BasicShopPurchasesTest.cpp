/*
 * Runs the purchase commands for souls, stamina and boosters on product rows and compares
 * everything the shop hears. The commands get their services from shop.purchase, and the payment,
 * the grant, the success signal and the save each leave a line in one list, shop.heard. That list
 * is compared as a whole, so a step that is missing, added or out of order fails the test. A test
 * that buys again clears the list first.
 */
#include "features/shop/BasicShopPurchases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/shop/ShopProductRows.h"
#include "features/shop/ShopResultSignals.h"
#include "features/worldmap/WorldMapSignals.h"
#include "support/features/HeardShopPurchases.h"

namespace GAME_FILE_LOCAL {

using userdata::ItemType;

// The payment, the grant and the success signals, heard.
class BasicShopPurchasesTest : public testing::Test {
protected:
    BasicShopPurchasesTest() {
        shop.HearAs<features::OnBuySoulSuccessSignal>("souls bought");
        shop.HearAs<features::OnBuyStaminaSuccessSignal>("stamina bought");
        shop.HearAs<features::OnBuySpecialItemSuccessSignal>("booster bought");
    }

    test_support::HeardShopPurchases shop;
};

TEST_F(BasicShopPurchasesTest, EachProductIsPaidThenGrantedWithItsBonusBySizeThenSaved) {
    config::ShopSoulProductInfo souls;
    souls.soul = 1000;
    // The size of the bonus is added whatever its sign: 1000 with a bonus of -50 is granted as
    // 1050.
    souls.bonus = -50;
    // The fraction of a price is dropped, not rounded: 12.9 is paid as 12.
    souls.price = 12.9;
    features::BuySoulCmd(shop.purchase).Execute(&souls);
    EXPECT_EQ(shop.heard, (std::vector<std::string>{"pay 1 12 as 3", "grant 3 1050 from Shop.Soul as 12 with the popup",
                                                    "souls bought", "saved"}));

    struct StaminaCase {
        const char* type;
        std::string grant;
    };
    // The type picks the item granted, 2 for Dungeon and 20 for Arena; the amount is 30 + 5 = 35
    // for both.
    for (const StaminaCase& c : {StaminaCase{"Dungeon", "grant 2 35 from Shop.Stamina as 17 with the popup"},
                                 StaminaCase{"Arena", "grant 20 35 from Shop.Stamina as 17 with the popup"}}) {
        shop.heard.clear();
        config::ShopStaminaProductInfo stamina;
        stamina.type = c.type;
        stamina.stamina = 30;
        stamina.bonus = 5;
        stamina.price = 50;
        stamina.currency = "Soul";
        features::BuyStaminaCmd(shop.purchase).Execute(&stamina);
        EXPECT_EQ(shop.heard, (std::vector<std::string>{"pay 2 50 as 5", c.grant, "stamina bought", "saved"})) << c.type;
    }

    struct BoosterCase {
        const char* type;
        // Left empty where the type does not read: then not even the payment is asked for.
        std::vector<std::string> heard;
    };
    // A type may be the name of a kind or its number, so "3" is granted as item 13. The amount is
    // the quantity 2 plus the bonus 1.
    for (const BoosterCase& c : {
             BoosterCase{"HpPotion", {"pay 1 20 as 3", "grant 5 3 from Shop.Special as 13 with the popup", "booster bought", "saved"}},
             BoosterCase{"BonusExpGainTicket", {"pay 1 20 as 3", "grant 6 3 from Shop.Special as 13 with the popup", "booster bought", "saved"}},
             BoosterCase{"BonusSoulGainTicket", {"pay 1 20 as 3", "grant 7 3 from Shop.Special as 13 with the popup", "booster bought", "saved"}},
             BoosterCase{"3", {"pay 1 20 as 3", "grant 13 3 from Shop.Special as 13 with the popup", "booster bought", "saved"}},
             // A kind the boosters do not have, written as a number, or no kind at all.
             BoosterCase{"7", {}},
             BoosterCase{"Nonsense", {}},
         }) {
        shop.heard.clear();
        config::ShopSpecialProductInfo booster;
        booster.boosterType = c.type;
        booster.quantity = 2;
        booster.bonus = 1;
        booster.price = 20;
        features::BuySpecialItemCmd(shop.purchase).Execute(&booster);
        EXPECT_EQ(shop.heard, c.heard) << c.type;
    }
}

TEST_F(BasicShopPurchasesTest, ARefusedPaymentGrantsNothingAndARowWhoseCurrencyDoesNotReadIsNotBought) {
    shop.paymentSucceeds = false;
    config::ShopSoulProductInfo souls;
    souls.soul = 100;
    souls.price = 10;
    features::BuySoulCmd(shop.purchase).Execute(&souls);
    // The attempt to pay is heard, but the refusal ends the command before the grant, the signal
    // and the save.
    EXPECT_EQ(shop.heard, std::vector<std::string>{"pay 1 10 as 3"});

    shop.heard.clear();
    // With the payment working again, the currency is what stops the second purchase, and it does
    // so before paying.
    shop.paymentSucceeds = true;
    souls.currency = "Gold";
    features::BuySoulCmd(shop.purchase).Execute(&souls);
    EXPECT_TRUE(shop.heard.empty());
}

}  // namespace GAME_FILE_LOCAL
