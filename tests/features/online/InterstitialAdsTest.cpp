/*
 * Checks the gate that decides whether an interstitial may be shown, from its single requirements
 * up to a whole show. Each requirement answers whether it is met, and the gate asks the ad source
 * first and then the requirements, stopping at the first refusal. A show needs a Prepare before
 * it, and its end is reported once and restarts the cooldown. Clock, level, country and purchase
 * are functions over variables of the test, so changing a variable changes the next check.
 */
#include "features/online/InterstitialAds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Dbug.h"
#include "support/core/LogCapture.h"

namespace features {
namespace GAME_FILE_LOCAL {

// An interstitial unit whose readiness the test sets; a show is held until
// the test answers it, as many times as it likes.
class HeldSource final : public InterstitialAds::Source {
public:
    void LoadInterstitial() override { ++loads; }
    bool IsInterstitialReady() override { return ready; }
    void Show(std::function<void(bool shown)> done) override {
        ++shows;
        // Stays in place after being called, so a test can answer the same show twice.
        pending = std::move(done);
    }

    bool ready = true;
    int loads = 0;
    int shows = 0;
    std::function<void(bool)> pending;
};

TEST(InterstitialRequirementsTest, EachRequirementHoldsOnlyWhereItShould) {
    {
        std::string code;
        // The second argument is the black list, the third the white list. With a white list the
        // black list is not consulted, so US passes although it is on both.
        CountryRequirement whiteAndBlack([&code] { return code; }, {"US"}, {"US"});
        CountryRequirement blackOnly([&code] { return code; }, {"CN"}, {});
        struct Case {
            const char* code;
            bool whiteAndBlack;
            bool blackOnly;
        };
        // An empty code fails even with just a black list, as the country is unknown. Codes are
        // compared exactly: "us" is not on the white list.
        for (const Case& c : {Case{"US", true, true}, Case{"VN", false, true}, Case{"CN", false, false},
                              Case{"", false, false}, Case{"us", false, true}}) {
            code = c.code;
            EXPECT_EQ(whiteAndBlack.IsMet(), c.whiteAndBlack) << c.code << ": a white list decides alone";
            EXPECT_EQ(blackOnly.IsMet(), c.blackOnly) << c.code;
        }
        code = "CN";
        EXPECT_EQ(blackOnly.Reason(), "Country requirement not met. Detected countryCode is: 'CN'");
    }
    {
        int64_t now = 1000;
        CooldownRequirement cooldown(300, [&now] { return now; });
        EXPECT_TRUE(cooldown.IsMet()) << "nothing shown yet";
        cooldown.OnAdsShown();
        // The show was recorded at 1000, and more than 300 seconds must have passed: 1300 is still
        // refused and 1301 is the first to pass.
        for (const auto& [at, met] : std::vector<std::pair<int64_t, bool>>{{1299, false}, {1300, false}, {1301, true}}) {
            now = at;
            EXPECT_EQ(cooldown.IsMet(), met) << "at " << at;
        }
    }
    {
        int32_t level = 0;
        UserLevelRequirement range({5, 20}, [&level] { return level; });
        // Both ends belong to the range, so 5 and 20 pass while 4 and 21 do not.
        for (const auto& [at, met] : std::vector<std::pair<int32_t, bool>>{{4, false}, {5, true}, {20, true}, {21, false}}) {
            level = at;
            EXPECT_EQ(range.IsMet(), met) << "level " << at;
        }
        level = 4;
        EXPECT_EQ(range.Reason(), "Character level is 4 not in range of [5,20]");
        EXPECT_FALSE(UserLevelRequirement({5}, [] { return 5; }).IsMet()) << "a range needs two numbers";
    }
    {
        bool bought = false;
        IapRequirement iap([&bought] { return bought; });
        EXPECT_TRUE(iap.IsMet());
        bought = true;
        EXPECT_FALSE(iap.IsMet()) << "the account is read at each check";
    }
}

TEST(InterstitialRequirementsTest, TheRateDrawsAnewAtEachTouch) {
    // A rate of 0 never passes, 1 passes each time, and -2 behaves like 0.
    RateRequirement never(0.0f, 7), always(1.0f, 7), half(0.5f, 7), clamped(-2.0f, 7);
    int hits = 0;
    for (int i = 0; i < 200; ++i) {
        never.Touch();
        always.Touch();
        half.Touch();
        clamped.Touch();
        EXPECT_FALSE(never.IsMet());
        EXPECT_TRUE(always.IsMet());
        EXPECT_FALSE(clamped.IsMet());
        hits += half.IsMet() ? 1 : 0;
    }
    // About 100 of the 200 draws should pass. The bounds lie 40 to either side, more than five
    // standard deviations, so they catch a stuck draw without being tight.
    EXPECT_GT(hits, 60);
    EXPECT_LT(hits, 140);
}

// The debug log on for one test, as the gate writes its reasons there.
struct DebugLogOn {
    // Initialized before the constructor's body turns the log on, so it holds the earlier setting
    // for the destructor to restore, also when a test ends early.
    const bool was = core::Dbug::IsEnabled();
    DebugLogOn() { core::Dbug::SetEnabled(true); }
    ~DebugLogOn() { core::Dbug::SetEnabled(was); }
};

// A gate whose starting values meet every requirement, so a test changes just what it wants
// refused. The requirements capture this, which means a Gate must not be moved or copied.
struct Gate {
    std::shared_ptr<HeldSource> source = std::make_shared<HeldSource>();
    // Built from the source, which therefore has to be declared above it.
    InterstitialAds ads{source};
    int64_t now = 10000;
    bool bought = false;
    int32_t level = 10;
    std::string country = "VN";

    Gate() {
        ads.AddRequirement(std::make_unique<CooldownRequirement>(300, [this] { return now; }));
        ads.AddRequirement(std::make_unique<CountryRequirement>([this] { return country; }, std::vector<std::string>{"CN"},
                                                                std::vector<std::string>{}));
        ads.AddRequirement(std::make_unique<IapRequirement>([this] { return bought; }));
        ads.AddRequirement(std::make_unique<RateRequirement>(1.0f, 1));
        ads.AddRequirement(std::make_unique<UserLevelRequirement>(std::vector<int32_t>{5, 20}, [this] { return level; }));
        // A null requirement must be accepted and must not block; the untouched gate below is
        // available with it in place.
        ads.AddRequirement(nullptr);
    }
};

TEST(InterstitialAdsTest, OnlyTheFirstUnmetRequirementIsLoggedInTheGatesOrder) {
    const DebugLogOn debugLog;
    struct Case {
        std::function<void(Gate&)> spoil;  // spoils requirements from this one on
        const char* reason;
    };
    // Each case also breaks something later in the order, except the last. The first has an
    // unready source, a blocked country and a low level, and just the source may be named.
    const std::vector<Case> cases = {
        {[](Gate& g) { g.source->ready = false; g.country = "CN"; g.level = 1; }, "IronSrc interstitial ads is not ready"},
        {[](Gate& g) { g.country = ""; g.bought = true; }, "Country requirement not met. Detected countryCode is: ''"},
        {[](Gate& g) { g.bought = true; g.level = 30; }, "User already bought IAP"},
        {[](Gate& g) { g.level = 30; }, "Character level is 30 not in range of [5,20]"},
    };
    for (const Case& c : cases) {
        Gate gate;
        c.spoil(gate);
        test_support::LogCapture log;
        gate.ads.Prepare();
        EXPECT_FALSE(gate.ads.IsAvailable());
        // The prefix alone is counted first, which proves a single reason was logged; the next
        // line proves it is the expected one.
        EXPECT_EQ(log.Count("InterstitialAds is unavailable because of reason: "), 1) << log.Text();
        EXPECT_EQ(log.Count(std::string("InterstitialAds is unavailable because of reason: ") + c.reason), 1) << log.Text();
    }
    // With nothing spoiled the same gate opens, so the refusals above come from the spoiled
    // values.
    Gate open;
    open.ads.Prepare();
    EXPECT_TRUE(open.ads.IsAvailable());
}

TEST(InterstitialAdsTest, AShowNeedsPrepareAndRestartsTheCooldownWhateverItsEnd) {
    const DebugLogOn debugLog;
    Gate gate;
    std::vector<bool> answers;
    const auto record = [&answers](bool shown) { answers.push_back(shown); };

    test_support::LogCapture log;
    // Without a Prepare the caller still gets its answer, false, and the source is not asked to
    // show anything.
    gate.ads.Show(record);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(log.Count(InterstitialAds::kNotPrepared), 1);
    EXPECT_EQ(gate.source->shows, 0);

    // Prepared, then unready by the time of the show: refused, still prepared.
    gate.ads.Prepare();
    gate.source->ready = false;
    gate.ads.Show(record);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    gate.source->ready = true;
    gate.ads.Show(record);
    ASSERT_EQ(gate.source->shows, 1) << "the earlier Prepare still holds";
    gate.source->pending(false);  // the network's show failed
    gate.source->pending(true);   // and a stray close comes after
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false})) << "one answer per show";

    // The failed show was at 10000, so 10300 is still within the cooldown and 10301, one second
    // later, is past it.
    gate.now += 300;
    gate.ads.Prepare();
    EXPECT_FALSE(gate.ads.IsAvailable()) << "the failed show restarted the cooldown";
    gate.now += 1;
    gate.ads.Prepare();
    gate.ads.Show(record);
    ASSERT_EQ(gate.source->shows, 2);
    gate.source->pending(true);
    EXPECT_EQ(answers.back(), true);
    gate.ads.Show(record);
    EXPECT_EQ(gate.source->shows, 2) << "each show needs its own Prepare";

    gate.ads.LoadNewAds();
    // The count runs from the start of the test, so neither Prepare nor Show loaded an ad by
    // itself.
    EXPECT_EQ(gate.source->loads, 1);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace features
