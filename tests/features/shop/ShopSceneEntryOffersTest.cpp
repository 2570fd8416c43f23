#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/economy/roster/CharacterSelectionUtils.h"
#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/SubscribePackageAutoNotify.h"
#include "features/shop/SubscribePackageLogic.h"
#include "helpers/FeatureUtils.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"
#include "services/shop/ShopPopupSignals.h"
#include "support/config/ManualClockScope.h"
#include "support/core/LogCapture.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "support/ui/GameNoticeWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace GAME_FILE_LOCAL {

using config::CharacterCode;

constexpr int32_t kHour = 60 * 60;
constexpr int32_t kDay = 24 * kHour;

// The shop's offers on entering the main scene, for a hero whose features
// are all open, on a manual clock from 2026-11-02 09:00 UTC.
class ShopSceneEntryOffers : public testing::Test, protected test_support::GameNoticeWorld {
protected:
    ShopSceneEntryOffers() {
        helpers::PlayerPrefsX::SetStore(&preferences);
        offers.account = &account;
        offers.saveNow = [this] { ++saves; };
        start = helpers::TimeUtils::CurrentTimeInSecond();
        // A new hero's offer records start at its creation: here, now.
        hero.GetAllCharactersBoughtData() = userdata::AllCharactersBoughtData();
        hero.GetFlashSaleOreRuneBoughtData() = userdata::FlashSaleOreRuneBoughtData();
    }
    ~ShopSceneEntryOffers() override { helpers::PlayerPrefsX::SetStore(nullptr); }

    void At(int32_t secondsFromStart) { clock.SetMilliseconds((int64_t{start} + secondsFromStart) * 1000); }
    void Hold(CharacterCode code) {
        auto held = std::make_unique<userdata::MainCharacterData>();
        held->groupId = config::CharacterSelectionUtils::GetCharacterId(code);
        account.MainCharacterCollectDatas.push_back(std::move(held));
    }
    void FreeToCreate(CharacterCode code) {
        account.characterCanCreateFree.push_back(config::CharacterSelectionUtils::GetCharacterId(code));
    }

    test_support::ManualClockScope clock{"2026-11-02T09:00:00"};
    test_support::MemoryPreferenceStore preferences;
    userdata::UserData account;
    ::features::ShopOfferSources offers;
    int32_t start = 0;
};

// While the account qualifies, a 48-hour window opens at the first ask of
// each 7-day period, counted from the last window's start; each opening is
// saved.
TEST_F(ShopSceneEntryOffers, TheUnlockAllOfferOpensFortyEightHoursAWeek) {
    struct Step {
        int32_t at;
        bool open;
        int savesAfter;
    };
    const Step kSteps[] = {
        {0, true, 1},                          // the first ask opens a window
        {47 * kHour, true, 1},                 // still in it
        {49 * kHour, false, 1},                // over
        {7 * kDay - 1, false, 1},              // the week is not over yet
        {7 * kDay + 5 * kHour, true, 2},       // a new window, from this ask
        {9 * kDay + 5 * kHour + 1, false, 2},  // 48 hours on from it
    };
    const userdata::AllCharactersBoughtData& record = hero.GetAllCharactersBoughtData();
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.at);
        At(step.at);
        EXPECT_EQ(::features::ShopUtils::IsAllCharactersPackageUnlocked(hero, offers), step.open);
        EXPECT_EQ(saves, step.savesAfter);
    }
    EXPECT_EQ(record.endTime, start + 9 * kDay + 5 * kHour);
    EXPECT_EQ(record.nexTimeAppear, start + 14 * kDay + 5 * kHour);
    EXPECT_FALSE(record.hasShowPopup) << "the notice's mark is the notice's";
}

// Only an account with at most one of the three heroes, and at most one
// of them free to create, is offered them all; and only once the feature
// is open.
TEST_F(ShopSceneEntryOffers, TheUnlockAllOfferIsForAnAccountWithoutTheThreeHeroes) {
    struct Case {
        const char* what;
        std::vector<CharacterCode> held;
        std::vector<CharacterCode> free;
        bool open;
    };
    const Case kCases[] = {
        {"none of them", {}, {}, true},
        {"one held, another free", {CharacterCode::Mount}, {CharacterCode::Ruzoz}, true},
        {"two held", {CharacterCode::Dorav, CharacterCode::Mount}, {}, false},
        {"two free to create", {}, {CharacterCode::Ruzoz, CharacterCode::Dorav}, false},
        {"other heroes do not count", {CharacterCode::Daz, CharacterCode::Char5}, {CharacterCode::Daz}, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        account.MainCharacterCollectDatas.clear();
        account.characterCanCreateFree.clear();
        hero.GetAllCharactersBoughtData() = userdata::AllCharactersBoughtData();
        for (const CharacterCode code : c.held) Hold(code);
        for (const CharacterCode code : c.free) FreeToCreate(code);
        EXPECT_EQ(::features::ShopUtils::IsAllCharactersPackageUnlocked(hero, offers), c.open);
    }
    ::features::ShopOfferSources noAccount = offers;
    noAccount.account = nullptr;
    EXPECT_FALSE(::features::ShopUtils::IsAllCharactersPackageUnlocked(hero, noAccount));
    helpers::FeatureUtils::SetContext(nullptr);
    EXPECT_FALSE(::features::ShopUtils::IsAllCharactersPackageUnlocked(hero, offers));
    EXPECT_FALSE(::features::ShopUtils::IsFlashSaleOreRuneBundleUnlocked(hero, offers));
    helpers::FeatureUtils::SetContext(&features);
}

// The ore-rune bundle: a 24-hour window once more than four battles were
// played in this run and an ultimate item was received, six days from the
// last opening; a purchase closes it and asks for a new ultimate item, and
// five days.
TEST_F(ShopSceneEntryOffers, TheOreRuneBundleOpensAfterAnUltimateItemAndClosesWhenBought) {
    userdata::FlashSaleOreRuneBoughtData& record = hero.GetFlashSaleOreRuneBoughtData();
    struct Step {
        const char* what;
        int32_t at;
        int32_t battles;
        bool received;
        bool open;
        bool opensNow;  // a new window
    };
    const Step kSteps[] = {
        {"four battles are not enough", 0, 4, true, false, false},
        {"no ultimate item", 0, 5, false, false, false},
        {"opens", 0, 5, true, true, true},
        {"23 hours on", 23 * kHour, 5, true, true, false},
        {"25 hours on", 25 * kHour, 5, true, false, false},
        {"six days on: opens again", 6 * kDay, 5, true, true, true},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        At(step.at);
        offers.battleCount = step.battles;
        record.receivedUltimateItem = step.received;
        record.hasShowPopup = true;
        EXPECT_EQ(::features::ShopUtils::IsFlashSaleOreRuneBundleUnlocked(hero, offers), step.open);
        EXPECT_EQ(record.hasShowPopup, !step.opensNow);
        if (step.opensNow) {
            EXPECT_EQ(record.endTime, start + step.at + kDay);
            EXPECT_EQ(record.nexTimeAppear, start + step.at + 6 * kDay);
        }
    }
    EXPECT_EQ(saves, 2);

    At(6 * kDay + kHour);
    ::features::ShopUtils::BoughtOreRuneBundle(hero);
    EXPECT_FALSE(::features::ShopUtils::IsFlashSaleOreRuneBundleUnlocked(hero, offers)) << "bought: closed now";
    At(12 * kDay);
    EXPECT_FALSE(::features::ShopUtils::IsFlashSaleOreRuneBundleUnlocked(hero, offers)) << "no new ultimate item";
    record.receivedUltimateItem = true;
    At(11 * kDay);
    EXPECT_FALSE(::features::ShopUtils::IsFlashSaleOreRuneBundleUnlocked(hero, offers)) << "five days are not over";
    At(11 * kDay + kHour);
    EXPECT_TRUE(::features::ShopUtils::IsFlashSaleOreRuneBundleUnlocked(hero, offers));
}

// The seasonal sale runs from its remote start to its end, both included;
// without a readable window it is closed.
TEST_F(ShopSceneEntryOffers, TheSeasonalSaleRunsWithinItsRemoteWindow) {
    platform::cloud::RemoteConfig remote;
    remote.SetDefaults({{std::string(config::FirebaseRemoteConfigUtils::SHOP_BLACK_FRIDAY_TIME),
                         std::string("2026-11-27T00:00:00|2026-11-30T23:59:59")}});
    offers.remoteConfig = &remote;
    struct Step {
        const char* now;
        bool open;
    };
    for (const Step& step : {Step{"2026-11-26T23:59:59", false}, Step{"2026-11-27T00:00:00", true},
                             Step{"2026-11-30T23:59:59", true}, Step{"2026-12-01T00:00:00", false}}) {
        SCOPED_TRACE(step.now);
        clock.Set(step.now);
        EXPECT_EQ(::features::ShopUtils::IsShopBlackFridayUnlocked(offers), step.open);
    }
    clock.Set("2026-11-28T12:00:00");
    offers.remoteConfig = nullptr;
    EXPECT_FALSE(::features::ShopUtils::IsShopBlackFridayUnlocked(offers));
    platform::cloud::RemoteConfig unreadable;
    unreadable.SetDefaults({{std::string(config::FirebaseRemoteConfigUtils::SHOP_BLACK_FRIDAY_TIME),
                             std::string("27/11/2026|2026-11-30T23:59:59")}});
    offers.remoteConfig = &unreadable;
    test_support::LogCapture log;
    EXPECT_FALSE(::features::ShopUtils::IsShopBlackFridayUnlocked(offers));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("The seasonal sale stays closed"), std::string::npos);
}

// The subscription popup opens by itself at most once a UTC day while the
// hero's current subscription runs, and the sequence goes on when it
// closes.
TEST_F(ShopSceneEntryOffers, TheSubscriptionPopupOpensOnceADayWhileTheSubscriptionRuns) {
    signals.Bind<::features::ShowSubscribePackagePopupSignal>().ToSingleton();
    std::vector<bool> opened;  // the logic's answer to IsBought, per opening
    std::function<void()> close;
    signals.Get<::features::ShowSubscribePackagePopupSignal>()->AddListener(
        [&](std::shared_ptr<::features::ISubscribePackageLogic> logic, ::features::ShowSubscribePackageParameters parameters) {
            opened.push_back(logic && logic->IsBought());
            close = parameters.onClosePopup;
        });
    ::features::SubscribePackageAutoNotify notice(sources);
    EXPECT_EQ(notice.SceneActive(), std::vector<std::string>{"Main"});
    EXPECT_FALSE(notice.IsNotify("Main")) << "nothing bought";
    hero.GetOldSubscriptionPackageBoughtData().boughtTime = start;
    hero.GetOldSubscriptionPackageBoughtData().dayCount = 30;
    EXPECT_FALSE(notice.IsNotify("Main")) << "an old subscription does not open it";

    userdata::NewSubscribePackageBoughtData& bought = hero.GetNewSubscriptionPackageBoughtData();
    bought.boughtTime = start;
    bought.dayCount = 30;
    ASSERT_TRUE(notice.IsNotify("Main"));
    int continued = 0;
    notice.Process([&continued] { ++continued; }, [] { FAIL() << "the sequence is not broken"; });
    notice.Show();
    ASSERT_EQ(opened, std::vector<bool>{true});
    EXPECT_EQ(continued, 0) << "it goes on when the popup closes";
    close();
    EXPECT_EQ(continued, 1);

    clock.Set("2026-11-02T23:59:00");
    EXPECT_FALSE(notice.IsNotify("Main")) << "shown today";
    clock.Set("2026-11-03T00:01:00");
    EXPECT_TRUE(notice.IsNotify("Main"));

    // Ended since the ask, or no popup to open: the sequence goes on at once.
    hero.GetNewSubscriptionPackageBoughtData().boughtTime = 0;
    notice.Process([&continued] { ++continued; }, [] {});
    EXPECT_EQ(continued, 2);
    hero.GetNewSubscriptionPackageBoughtData().boughtTime = start;
    platform::inject::InjectionBinder noPopup;
    ui::NoticeSources bare = sources;
    bare.signals = &noPopup;
    ::features::SubscribePackageAutoNotify(bare).Process([&continued] { ++continued; }, [] {});
    EXPECT_EQ(continued, 3);
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace GAME_FILE_LOCAL
