/*
 * Exercises the small notice marks and countdown labels of the main scene's shop buttons. Each
 * badge test builds a shell world, puts the hero's records and the stored preferences into a given
 * state, adds the badge component to a scene object and asks whether it notifies. Order matters
 * for the level-up badge, which takes the hero's level when it is made, while the other badges are
 * asked again after a change and must answer from the new state. The countdowns are handed the
 * seconds left directly and only have to format them.
 */
#include "features/shop/badges/ShopOfferBadges.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/heroes/HeroConfig.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/registry/ConfigManager.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/config/ManualClockScope.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ShopRecords.h"

namespace GAME_FILE_LOCAL {

using helpers::PlayerPrefsX;
using ui_test::ShellWorld;

void SetLevel(ShellWorld& world, int32_t level) {
    const auto heroes = world.Get<config::ConfigManager>().GetConfig<config::HeroConfig>();
    userdata::MainCharacterData& hero = world.Hero();
    // The experience list is zero-based while levels start at 1, so level 10 reads row 9. Giving
    // the hero exactly the experience needed for that row puts him at the start of the level. A
    // level below 1 would index before the list.
    hero.SetExp((*heroes->GetListUserExp(hero.groupId, hero.subId))[level - 1]->expNeededToReachLevel);
}

// The level-up badge over the shipped table (3001 from level 5: rewards at 0,
// 10, 20 and 30; 3002 from level 15), at the level the hero had when the
// badge was made.
TEST(ShopOfferBadges, TheLevelUpBadgeShowsAClaimOrAnOfferNotSeenYet) {
    struct Case {
        const char* what;
        int32_t level;
        std::vector<int32_t> claimedOf3001;  // empty: nothing bought
        // Decides whether 3001 is recorded as bought; the claimed list is used only then. True
        // with an empty list therefore means bought with nothing claimed yet.
        bool bought;
        int seenProduct;
        bool shows;
    };
    // At level 16 both 3001 and 3002 are offered, so having seen 3001 is enough to keep the badge
    // dark. At level 10 only 3001 is offered, so a stored 3002 does not count as seen. Once 3001
    // is bought, claims decide: with 0 and 10 claimed, level 10 leaves nothing open, while level
    // 20 opens the reward at 20.
    const std::vector<Case> cases = {
        {"nothing bought, the offer not seen", 10, {}, false, 0, true},
        {"nothing bought, the newest offer seen", 10, {}, false, 3001, false},
        {"nothing bought, the seen offer still among the offered", 16, {}, false, 3001, false},
        {"nothing bought, the seen offer no longer offered", 10, {}, false, 3002, true},
        {"nothing offered at all", 3, {}, false, 0, true},
        {"bought, the instant reward to claim", 10, {}, true, 3001, true},
        {"bought, every reached level claimed", 10, {0, 10}, true, 3001, false},
        {"bought, level 20 reached and open", 20, {0, 10}, true, 3002, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each row gives it a new hero, so a purchase made in one row cannot light
        // or darken the badge in the next.
        ShellWorld world;
        SetLevel(world, c.level);
        if (c.bought) {
            world.Hero().BoughtNewLevelUpPackage(3001);
            world.Hero().GetLastestLevelUpPackageBought()->levelClaimed = c.claimedOf3001;
        }
        // Written in every row, 0 included, so no row depends on what an earlier one stored.
        PlayerPrefsX::SetInt(PlayerPrefsX::LAST_PRODUCT_ID_OF_LEVELUP_PACKAGE_VIEW, c.seenProduct);
        // The level and purchase have to be in place before this, because the badge fixes its
        // level on being made.
        auto& badge = world.Scene().CreateObject("LevelUp").AddComponent<features::ButtonLevelUpNotify>();
        EXPECT_EQ(badge.level, c.level);
        EXPECT_EQ(badge.IsNotify(), c.shows);
    }
}

// A level reached while the badge lives does not count until the badge is
// made again.
TEST(ShopOfferBadges, TheLevelUpBadgeKeepsTheLevelItWasMadeAt) {
    ShellWorld world;
    SetLevel(world, 10);
    world.Hero().BoughtNewLevelUpPackage(3001);
    world.Hero().GetLastestLevelUpPackageBought()->levelClaimed = {0, 10};
    // Marks the offer as seen, so that only an unclaimed reward could light the badge.
    PlayerPrefsX::SetInt(PlayerPrefsX::LAST_PRODUCT_ID_OF_LEVELUP_PACKAGE_VIEW, 3001);
    auto& badge = world.Scene().CreateObject("LevelUp").AddComponent<features::ButtonLevelUpNotify>();
    // Reaching level 20 opens the reward at 20, which is not in the claimed list. The first badge
    // still compares against level 10 and stays dark; the second, made after the change, sees it.
    SetLevel(world, 20);
    EXPECT_FALSE(badge.IsNotify());
    auto& again = world.Scene().CreateObject("LevelUpAgain").AddComponent<features::ButtonLevelUpNotify>();
    EXPECT_TRUE(again.IsNotify());
}

// The badges cleared by their offer's first opening, and the first top-up's
// by its new products.
TEST(ShopOfferBadges, EachOfferBadgeGoesOutOnceItsOfferIsSeen) {
    struct Case {
        const char* what;
        // The lambdas below spell out the reference return type because a plain lambda would
        // deduce a value and hand back a copy instead of the component living on the scene object.
        std::function<ui::AbsButtonNofity&(platform::engine::SceneObject&)> make;
        std::function<void(ShellWorld&)> see;
    };
    // The inner lambda copies the string view but not its characters, so the key must outlive the
    // stored function. The PlayerPrefsX constants are used for that.
    const auto seen = [](std::string_view key) { return [key](ShellWorld&) { PlayerPrefsX::SetBool(key, true); }; };
    const std::vector<Case> cases = {
        {"double exp", [](auto& o) -> ui::AbsButtonNofity& { return o.template AddComponent<features::ButtonDoubleExpPackageNotify>(); },
         seen(PlayerPrefsX::SHOW_DOUBLE_EXP_PACKAGE)},
        {"accessory pack", [](auto& o) -> ui::AbsButtonNofity& { return o.template AddComponent<features::MainSceneBtnAccessoryPackNotify>(); },
         seen(PlayerPrefsX::CLICK_ACCESSORY_PACK)},
        {"ancient pack", [](auto& o) -> ui::AbsButtonNofity& { return o.template AddComponent<features::MainSceneBtnAncientPackNotify>(); },
         seen(PlayerPrefsX::CLICK_ANCIENT_PACK)},
        {"pet pack", [](auto& o) -> ui::AbsButtonNofity& { return o.template AddComponent<features::MainSceneBtnPetPackPackNotify>(); },
         seen(PlayerPrefsX::CLICK_PET_PACK)},
        {"rune pack", [](auto& o) -> ui::AbsButtonNofity& { return o.template AddComponent<features::MainSceneBtnRunePackNotify>(); },
         seen(PlayerPrefsX::CLICK_RUNE_PACK)},
        {"ore-rune bundle", [](auto& o) -> ui::AbsButtonNofity& { return o.template AddComponent<features::MainSceneBtnFlashSaleOreRuneBundleNotify>(); },
         seen(PlayerPrefsX::HAS_VIEW_FLASH_SALE_ORE_RUNE_BUNDLE)},
        {"all heroes", [](auto& o) -> ui::AbsButtonNofity& { return o.template AddComponent<features::MainSceneBtnUnlockAllCharactersPackNotify>(); },
         seen(PlayerPrefsX::UNLOCK_ALL_CHARACTERS_PACKAGE)},
        {"first top-up", [](auto& o) -> ui::AbsButtonNofity& { return o.template AddComponent<features::MainSceneBtnFirstTopUpNotify>(); },
         [](ShellWorld& w) { w.Hero().GetFirstTopUpBoughtData().SetFirstTopUpHasNewItem(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellWorld world;
        // The first top-up row needs this flag set at the start, since its own step clears it. The
        // steps of the other rows touch only preferences.
        world.Hero().GetFirstTopUpBoughtData().SetFirstTopUpHasNewItem(true);
        ui::AbsButtonNofity& badge = c.make(world.Scene().CreateObject("Offer"));
        EXPECT_TRUE(badge.IsNotify());
        c.see(world);
        // The same badge object is asked twice, so its answer has to be read afresh from the
        // preference or record and not kept from its creation.
        EXPECT_FALSE(badge.IsNotify());
    }
}

// Without a running subscription the badge asks for the choice to be opened
// once; with one, only today's unclaimed day lights it.
TEST(ShopOfferBadges, TheSubscriptionBadgeShowsTheChoiceOnceThenTodaysDay) {
    test_support::ManualClockScope clock{"2026-06-03T09:00:00"};
    {
        // The inner scope ends this world before the second one is built, so the subscriber starts
        // with a new hero.
        ShellWorld world;
        auto& badge = world.Scene().CreateObject("Subscribe").AddComponent<features::SubscribeButtonNotify>();
        EXPECT_TRUE(badge.IsNotify());
        PlayerPrefsX::SetBool(PlayerPrefsX::HAS_VIEW_SUBSCRIBE_PACAKGE, true);
        EXPECT_FALSE(badge.IsNotify());
    }
    ShellWorld world;
    userdata::NewSubscribePackageBoughtData& record = world.Hero().GetNewSubscriptionPackageBoughtData();
    // Two full days of 86400 seconds have passed since the purchase. The day of purchase is day 1,
    // so today is day 3, well inside the seven days set next.
    record.boughtTime = helpers::TimeUtils::CurrentTimeInSecond() - 2 * 86400;
    record.dayCount = 7;
    record.productId = 2002;
    // With the choice already viewed, the first rule of the badge is out of play and only the
    // daily reward can light it.
    PlayerPrefsX::SetBool(PlayerPrefsX::HAS_VIEW_SUBSCRIBE_PACAKGE, true);
    auto& badge = world.Scene().CreateObject("Subscribe").AddComponent<features::SubscribeButtonNotify>();
    EXPECT_TRUE(badge.IsNotify()) << "day 3 open";
    // Receiving day 3 alone is enough to darken the badge, although earlier days remain
    // unreceived.
    record.dayReceived = {3};
    EXPECT_FALSE(badge.IsNotify()) << "the instant reward and days 1 and 2 are still open";
}

// Hours count whole days too; no leading zeros; an ended offer reads
// nothing.
TEST(ShopOfferBadges, CountdownsReadTheTimeLeftInTheirFormat) {
    struct Case {
        bool oreRune, longFormat;
        int64_t left;
        std::string text;
    };
    // This is 93784 seconds: 26 whole hours take 93600, and the remaining 184 are 3 minutes and 4
    // seconds. The day is folded into the hours, giving 26 and not 2.
    const int64_t dayAndABit = 86400 + 2 * 3600 + 3 * 60 + 4;
    const std::vector<Case> cases = {
        {true, false, dayAndABit, "26:3:4"},
        {true, true, dayAndABit, "Offer Ends In: 26 Hours 3 Mins 4 Secs"},
        {false, true, dayAndABit, "Offer ends in 26 h 3 min 4 s"},
        {false, false, 59, "0:0:59"},
        {true, false, 0, ""},
        {false, true, -5, ""},
    };
    ShellWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        platform::engine::SceneObject& object = world.Scene().CreateObject("Countdown");
        // The cast gives both branches the common base type; two sibling component references have
        // no common type of their own, so the conditional would not compile without it.
        features::OfferCountdown& countdown =
            c.oreRune ? static_cast<features::OfferCountdown&>(object.AddComponent<features::FlashSaleOreRuneBundleCountdown>())
                      : object.AddComponent<features::MainSceneBtnUnlockAllCharactersPackCountdown>();
        countdown.useLongTimeFormat = c.longFormat;
        EXPECT_EQ(countdown.Text(c.left), c.text);
    }
}

}  // namespace GAME_FILE_LOCAL
