/*
 * Drives three shop notices by hand: ask IsNotify, call Show when the answer is yes, or call
 * Process with a continuation. The fixture puts a fake shop port behind them, so a test opens or
 * closes an offer by setting a bool and can count how often it was asked. A showing changes the
 * next answer: for good with the once-only offers, until the date changes with the seasonal sale.
 */
#include "ui/notices/ShopOfferNotices.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "helpers/PlayerPrefsX.h"
#include "support/config/ManualClockScope.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "support/ui/GameNoticeWorld.h"
#include "support/ui/OfferWindows.h"
#include "ui/ports/ShopPort.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using test_support::OfferWindows;

class ShopOfferNotices : public testing::Test, protected test_support::GameNoticeWorld {
protected:
    ShopOfferNotices() {
        signals.Bind<ui::ShopPort>().ToValue(windows);
        helpers::PlayerPrefsX::SetStore(&preferences);
    }
    // The store is set through a static call and points into this fixture. The destructor's body
    // runs before the members are destroyed, so the pointer is cleared while the store still
    // exists.
    ~ShopOfferNotices() override { helpers::PlayerPrefsX::SetStore(nullptr); }

    std::shared_ptr<OfferWindows> windows = std::make_shared<OfferWindows>();
    test_support::MemoryPreferenceStore preferences;
};

// The two once-only offers: not offered once shown, and then their window
// is not even asked (asking may open a new window).
TEST_F(ShopOfferNotices, AnOfferShowsWhileItsWindowIsOpenUntilItWasShown) {
    struct Case {
        const char* what;
        std::shared_ptr<ui::AbsPopupNotify> notice;
        // A pointer to member lets one loop switch a different bool of the same shared windows
        // object for each row.
        bool OfferWindows::*window;
        bool* shown;
    };
    const Case kCases[] = {
        {"unlock all", std::make_shared<ui::UnlockAllCharactersPackageNotify>(sources), &OfferWindows::allCharacters,
         &hero.GetAllCharactersBoughtData().hasShowPopup},
        {"ore rune", std::make_shared<ui::FlashSaleOreRuneBundleNotify>(sources), &OfferWindows::oreRune,
         &hero.GetFlashSaleOreRuneBoughtData().hasShowPopup},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        (*windows).*c.window = false;
        EXPECT_FALSE(c.notice->IsNotify("Main"));
        (*windows).*c.window = true;
        ASSERT_TRUE(c.notice->IsNotify("Main"));
        // The save counter runs on from row to row, so the check compares the difference: one
        // showing, one save.
        const int savesBefore = saves;
        c.notice->Show();
        EXPECT_TRUE(*c.shown);
        EXPECT_EQ(saves, savesBefore + 1);
        const int askedBefore = windows->asked;
        EXPECT_FALSE(c.notice->IsNotify("Main"));
        EXPECT_EQ(windows->asked, askedBefore);
    }
}

TEST_F(ShopOfferNotices, TheSeasonalSaleShowsOnceADayWhileItRuns) {
    test_support::ManualClockScope clock("2026-11-27T09:00:00");
    ui::ShopBlackFridayNotify sale(sources);
    struct Step {
        const char* now;
        bool open;
        bool shows;
    };
    // One notice lives through all the steps, so each answer depends on the showings before it.
    // 23:59 is refused because 09:00 of that date was shown, yet 00:01 applies two minutes later:
    // the date counts, not 24 hours passed. The last step is a new day too, but the sale is
    // closed.
    for (const Step& step : {Step{"2026-11-27T09:00:00", false, false}, Step{"2026-11-27T09:00:00", true, true},
                             Step{"2026-11-27T23:59:00", true, false}, Step{"2026-11-28T00:01:00", true, true},
                             Step{"2026-11-29T08:00:00", false, false}}) {
        SCOPED_TRACE(step.now);
        clock.Set(step.now);
        windows->blackFriday = step.open;
        const bool shows = sale.IsNotify("Main");
        EXPECT_EQ(shows, step.shows);
        if (shows) sale.Show();
    }
}

// Each opens its popup with the sequence's continuation; the seasonal sale
// on its items tab. Nothing to open: the sequence goes on at once.
TEST_F(ShopOfferNotices, EachOpensItsPopupWithTheSequencesContinuation) {
    int continued = 0;
    const auto onContinue = [&continued] { ++continued; };
    ui::UnlockAllCharactersPackageNotify(sources).Process(onContinue, [] {});
    EXPECT_EQ(continued, 1) << "nothing binds the popup";

    std::vector<ui::ShopBlackFridaySaleTabType> tabs;
    signals.Bind<ui::ShowUnlockAllCharactersPopupSignal>().ToSingleton();
    signals.Bind<ui::ShowFlashSaleOreRuneBundleSignal>().ToSingleton();
    signals.Bind<ui::ShowShopBlackFridaySalePopupSignal>().ToSingleton();
    // The listeners call done at once, as if the popup had already closed. The count therefore
    // goes from 1 to 4 by the time the last Process returns.
    signals.Get<ui::ShowUnlockAllCharactersPopupSignal>()->AddListener([](std::function<void()> done) { done(); });
    signals.Get<ui::ShowFlashSaleOreRuneBundleSignal>()->AddListener([](std::function<void()> done) { done(); });
    signals.Get<ui::ShowShopBlackFridaySalePopupSignal>()->AddListener(
        [&tabs](ui::ShopBlackFridaySaleTabType tab, std::function<void()> done) {
            tabs.push_back(tab);
            done();
        });
    ui::UnlockAllCharactersPackageNotify(sources).Process(onContinue, [] {});
    ui::FlashSaleOreRuneBundleNotify(sources).Process(onContinue, [] {});
    ui::ShopBlackFridayNotify(sources).Process(onContinue, [] {});
    EXPECT_EQ(continued, 4);
    EXPECT_EQ(tabs, std::vector<ui::ShopBlackFridaySaleTabType>{ui::ShopBlackFridaySaleTabType::Items});
}

}  // namespace GAME_FILE_LOCAL
