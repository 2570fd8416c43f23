/*
 * Checks how a treasure draw is turned into cards, when a free draw may be taken again, and the
 * full sequence of a purchase. The purchase fixture binds recording listeners to the signals the
 * command fires and appends a line to one shared list per event, including seeds and saves, so
 * comparing that list checks both content and order. Rolls are recorded in a second list.
 * Listeners answer synchronously, so a purchase has run to its end when Execute returns.
 */
#include "features/shop/ShopTreasureDraws.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "config/enums/QuestType.h"
#include "config/shop/ShopProductRows.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/popup/ShowBlackMaskPopup.h"
#include "features/campaign/CampaignSignals.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "features/shop/ShopResultSignals.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "services/rewards/AddRewardParameter.h"
#include "support/config/ManualClockScope.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using config::ShopTreastureType;
using userdata::ItemType;

// Seeds counted per kind of draw, heard.
class CountingSeeds final : public features::ShopTreasureSeeds {
public:
    explicit CountingSeeds(std::vector<std::string>& heard) : heard(heard) {}
    // Writes to the same list as the signals, so the place of the seed among them can be checked.
    // The result depends on the list's length after the push: straight after a payment line it is
    // 1002.
    int32_t NextSeed(userdata::MainCharacterData&, ShopTreastureType category, int32_t quantity) override {
        heard.push_back(fmt::format("seed {0} {1}", static_cast<int>(category), quantity));
        return 1000 + static_cast<int32_t>(heard.size());
    }
    std::vector<std::string>& heard;
};

// The fixed ids are there to be recognised later: 77 turns up in the reveal line and 500 in the
// names of the rolls. A bonusId of 0 or below means no bonus card.
config::ShopTreasureProductInfo Product(const char* category, const char* subCategory, int32_t quantity,
                                        int32_t bonusId, double price) {
    config::ShopTreasureProductInfo product;
    product.productId = 77;
    product.equipmentCategory = category;
    product.subCategory = subCategory;
    product.quantity = quantity;
    product.baseEquipmentId = 500;
    product.bonusId = bonusId;
    product.price = price;
    return product;
}

// The rolls name the entry they were asked for; the equipment roll can be
// told to fail.
features::RandomRewardRolls NamingRolls(std::vector<std::string>& rolled, bool equipmentFails = false) {
    // The rolls keep a reference to the caller's list, which must outlive them; equipmentFails is
    // copied. A failing equipment roll still records its name before it returns nothing.
    features::RandomRewardRolls rolls;
    rolls.equipment = [&rolled, equipmentFails](int32_t id) -> std::optional<userdata::EquipmentConfigId> {
        rolled.push_back(fmt::format("equipment {0}", id));
        if (equipmentFails) return std::nullopt;
        return userdata::EquipmentConfigId{};
    };
    rolls.pet = [&rolled](int32_t id) {
        rolled.push_back(fmt::format("pet {0}", id));
        return std::optional<userdata::PetConfigId>(userdata::PetConfigId{});
    };
    rolls.rune = [&rolled](int32_t id) {
        rolled.push_back(fmt::format("rune {0}", id));
        userdata::Rune rune;
        rune.mCount = 1;
        return std::optional<userdata::Rune>(rune);
    };
    return rolls;
}

// The base entry is rolled once per unit of quantity, then the bonus entry once if its id is
// positive. Ten weapons with bonus 900 therefore make eleven cards, while bonus ids of 0 and -1
// add none.
TEST(ShopTreasureCards, EachCategoryRollsItsKindAndTheBonusCardComesLast) {
    struct Case {
        const char* category;
        int32_t quantity;
        int32_t bonusId;
        std::vector<std::string> rolled;
        ItemType kind;
    };
    std::vector<std::string> tenWeapons(10, "equipment 500");
    tenWeapons.push_back("equipment 900");
    const std::vector<Case> cases{
        {"WEAPON", 10, 900, tenWeapons, ItemType::Equipment},
        {"RUNE", 2, 0, {"rune 500", "rune 500"}, ItemType::Rune},
        {"PET", 1, -1, {"pet 500"}, ItemType::Pet},
        {"COSMETIC", 1, 0, {"equipment 500"}, ItemType::Equipment},
        {"ANCIENT", 1, 0, {"equipment 500"}, ItemType::Equipment},
        {"FREE_EQUIPMENT", 1, 0, {"equipment 500"}, ItemType::Equipment},
    };
    for (const Case& c : cases) {
        std::vector<std::string> rolled;
        // The subcategory is WEAPON in each case, even for runes and pets, so the kind of card can
        // come from the category alone.
        const auto cards = features::GeneratItem(Product(c.category, "WEAPON", c.quantity, c.bonusId, 10), NamingRolls(rolled));
        EXPECT_EQ(rolled, c.rolled) << c.category;
        ASSERT_EQ(cards.size(), c.rolled.size()) << c.category;
        for (const auto& card : cards) EXPECT_EQ(card->type, c.kind) << c.category;
    }
    // Both rolls fail here, and the result is an empty list, not a list holding null cards.
    std::vector<std::string> rolled;
    EXPECT_TRUE(features::GeneratItem(Product("WEAPON", "WEAPON", 2, 0, 10), NamingRolls(rolled, true)).empty())
        << "a card that cannot be rolled is left out";
}

// What counts is the day number, seconds divided by 86400, and not the time elapsed. Thirty
// seconds across midnight are enough, while 86389 seconds within one day are not. A claim stamped
// on a later day than now keeps the draw locked.
TEST(ShopTreasureCards, AFreeDrawComesBackOnTheNextCalendarDay) {
    constexpr int64_t kDay = 86400;
    // Midnight at the start of day 20000, so an added offset reads as a time of day.
    constexpr int64_t kLastDay = 20000 * kDay;
    const struct {
        int64_t last;
        int64_t now;
        bool available;
    } cases[] = {
        {kLastDay + kDay - 30, kLastDay + kDay, true},        // taken at 23:59:30, now midnight
        {kLastDay + kDay - 30, kLastDay + kDay - 1, false},   // one second before midnight
        {kLastDay + 10, kLastDay + kDay - 1, false},          // taken at 00:00:10: locked the whole day
        {kLastDay + 10, kLastDay + 2 * kDay, true},
        {kLastDay + kDay, kLastDay + 10, false},              // a claim in the future
        {0, kLastDay, true},                                  // never taken
    };
    for (const auto& c : cases)
        EXPECT_EQ(features::IsFreeEquipmentAvailable(c.last, c.now), c.available) << c.last << " " << c.now;

    // Three different stamps make a mix-up between the slots visible. A sub-tab that is not a free
    // draw has no claim time and gives nullopt, which is distinct from the 0 of a draw not yet
    // taken.
    userdata::FreeEquipmentData claims;
    claims.weaponLastTimeClaim = 1;
    claims.armorLastTimeClaim = 2;
    claims.accessoryLastTimeClaim = 3;
    using Sub = config::ShopTreasureSubTabType;
    EXPECT_EQ(features::LastFreeEquipmentClaim(claims, Sub::FREE_EQUIPMENT_WEAPON), 1);
    EXPECT_EQ(features::LastFreeEquipmentClaim(claims, Sub::FREE_EQUIPMENT_ARMOR), 2);
    EXPECT_EQ(features::LastFreeEquipmentClaim(claims, Sub::FREE_EQUIPMENT_ACCESSORY), 3);
    EXPECT_EQ(features::LastFreeEquipmentClaim(claims, Sub::WEAPON), std::nullopt);
}

// The payment, the grant, the quests, the save, the success, the mask, the
// reveal and the card shop, heard in order; the reveal closes at once.
class BuyTreasureTest : public testing::Test {
protected:
    BuyTreasureTest() {
        Hear<features::CheckAndConsumeResourcesToPurchaseSignal>(
            [this](config::Currency currency, int32_t price, std::function<void()> onPaid, helpers::Reason reason) {
                heard.push_back(fmt::format("pay {0} {1} as {2}", static_cast<int>(currency), price,
                                            static_cast<int>(reason)));
                // Takes the place of the wallet. Calling onPaid here runs the rest of the purchase
                // inside Execute; when the payment is refused the callback is simply dropped.
                if (paymentSucceeds) onPaid();
            });
        // The number of cards includes the bonus card, so it can exceed the quantity given to the
        // seed and the quests.
        Hear<app::AddRewardFromItemInfoSignal>([this](const std::shared_ptr<app::AddRewardParameter>& p) {
            heard.push_back(fmt::format("grant {0} cards from {1} as {2}{3}", p->ItemInfos.size(), p->source,
                                        static_cast<int>(p->rewardReason), p->showPopup ? " with the popup" : ""));
        });
        Hear<dungeon::UpdateFirstAnniversaryQuestProgressSignal>([this](config::QuestType type, int32_t count) {
            heard.push_back(fmt::format("quest {0} {1}", static_cast<int>(type), count));
        });
        Hear<campaign::UpdateCampaignQuestSignal>([this](const campaign::UpdateCampaignQuestParameters& p) {
            heard.push_back(fmt::format("campaign {0} +{1}{2}", p.metricId, p.value, p.cookies.empty() ? "" : " with cookies"));
        });
        Hear<features::OnBuyTreasureSuccessSignal>([this] { heard.push_back("bought"); });
        Hear<dungeon::ShowBlackMaskPopupSignal>([this](const dungeon::ShowBlackMaskParameter& p) {
            heard.push_back(fmt::format("mask to {0}", p.toAlpha));
        });
        Hear<features::ShowShopTreasureChestFxPopupSignal>([this](const features::ShowShopTreasureChestFxParameter& p) {
            heard.push_back(fmt::format("reveal {0} cards of {1}{2}", p.ItemInfos().size(),
                                        p.ProductInfo() ? p.ProductInfo()->productId : 0,
                                        p.DisableWhenFinish() ? ", then gone" : ""));
            // Ends the reveal immediately, so that whatever the command does on closing is heard
            // as well. The callback is tested first because calling an empty function would throw.
            if (p.OnFinish()) p.OnFinish()();
        });
        Hear<ui::HideBlockInputPopupSignal>([this] { heard.push_back("unblock"); });
        Hear<ui::HideBlackMaskPopupSignal>([this] { heard.push_back("unmask"); });
        Hear<ui::ShowShopTreasurePopupSignal>(
            [this](ShopTreastureType tab) { heard.push_back(fmt::format("card shop {0}", static_cast<int>(tab))); });
    }

    template <class S, class Listener>
    void Hear(Listener listener) {
        // The singleton binding is what makes the listener effective: later lookups of the type
        // give the same signal object. The constructor does this for each signal before Command
        // collects its services from the binder.
        binder.Bind<S>().ToSingleton();
        binder.Get<S>()->AddListener(std::move(listener));
    }

    // Builds a fresh command per purchase, but the hero and the lists belong to the fixture. A
    // claim recorded by one purchase is therefore seen by the next.
    features::BuyTreasureCmd Command() {
        features::BuyTreasureCmd::Services services{features::ShopPurchaseServices::From(binder), NamingRolls(rolled),
                                                    std::make_shared<CountingSeeds>(heard),
                                                    [this] { return &hero; }, [this] { heard.push_back("saved"); }};
        return features::BuyTreasureCmd(std::move(services));
    }

    // A fixed time lets a claim be compared exactly with the current second and keeps successive
    // purchases on the same day.
    test_support::ManualClockScope clock{"2026-05-01T12:00:00"};
    platform::inject::InjectionBinder binder;
    userdata::MainCharacterData hero;
    std::vector<std::string> heard;
    // Kept apart from heard so that the expected sequences need not list the individual rolls.
    std::vector<std::string> rolled;
    // Set to false before Execute to have the payment listener refuse.
    bool paymentSucceeds = true;
};

TEST_F(BuyTreasureTest, APaidDrawRollsFromItsSeedGrantsSavesThenRevealsAndReturnsToItsCategory) {
    // The price of 280.9 is charged as 280, with the fraction cut. Seed and quest lines count the
    // 10 cards paid for, whereas grant and reveal count 11 because of the bonus.
    const auto product = Product("WEAPON", "WEAPON", 10, 900, 280.9);
    Command().Execute(&product);
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "pay 1 280 as 6", "seed 1 10", "grant 11 cards from Shop.Treasure as 18", "quest 5 10",
                         "campaign 2 +10", "saved", "bought", "mask to 0.9", "reveal 11 cards of 77, then gone", "unblock", "unmask",
                         "card shop 1"}));
    EXPECT_EQ(hero.GetFreeEquipmentData().weaponLastTimeClaim, 0) << "a paid draw records no free claim";
}

TEST_F(BuyTreasureTest, ARefusedPaymentTakesNoSeedAndRollsNothing) {
    paymentSucceeds = false;
    const auto product = Product("RUNE", "RUNE", 1, 0, 50);
    Command().Execute(&product);
    // The payment request is the sole entry, so the seed, the grant and the save all wait for
    // onPaid. The empty roll list also rules out cards being drawn ahead of the payment.
    EXPECT_EQ(heard, std::vector<std::string>{"pay 1 50 as 6"});
    EXPECT_TRUE(rolled.empty());
}

TEST_F(BuyTreasureTest, AFreeDrawIsPaidInVideoPointsRecordsItsOwnClaimAndIsRefusedAgainThatDay) {
    const auto weapon = Product("FREE_EQUIPMENT", "FREE_EQUIPMENT_WEAPON", 1, 0, 1);
    Command().Execute(&weapon);
    // Stops the test here if nothing was heard, since heard[0] and back() need at least one entry.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0], "pay 3 1 as 6");
    EXPECT_EQ(heard.back(), "card shop 8");
    const userdata::FreeEquipmentData& claims = hero.GetFreeEquipmentData();
    // Only the slot matching the subcategory is stamped; the other two must stay at 0 so that
    // their draws remain open.
    EXPECT_EQ(claims.weaponLastTimeClaim, helpers::TimeUtils::CurrentTimeInSecond());
    EXPECT_EQ(claims.armorLastTimeClaim, 0);
    EXPECT_EQ(claims.accessoryLastTimeClaim, 0);

    // Emptied so that the check below concerns the second attempt alone.
    heard.clear();
    Command().Execute(&weapon);
    EXPECT_TRUE(heard.empty()) << "the same day, the free weapon draw is not even paid for";

    // Same category and same day as the refused weapon draw; the subcategory selects a claim slot
    // that is still 0.
    const auto armor = Product("FREE_EQUIPMENT", "FREE_EQUIPMENT_ARMOR", 1, 0, 1);
    Command().Execute(&armor);
    EXPECT_FALSE(heard.empty()) << "the armor draw has its own day";
    EXPECT_GT(hero.GetFreeEquipmentData().armorLastTimeClaim, 0);
}

TEST_F(BuyTreasureTest, AProductWhoseCategoryDoesNotReadIsNotBought) {
    // SWORDS is no known category, and the command gives up before it asks for payment. The
    // subcategory is valid, so it cannot be the cause.
    const auto product = Product("SWORDS", "WEAPON", 1, 0, 10);
    Command().Execute(&product);
    EXPECT_TRUE(heard.empty());
}

}  // namespace GAME_FILE_LOCAL
