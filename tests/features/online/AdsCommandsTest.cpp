/*
 * Follows the advertisement settings from JSON tables into the objects that obey them. One command
 * copies a hit rate to the ad controller; another builds an interstitial gate from its table and
 * puts it in a shared instance, which a won dungeon node then asks. A table has to be mapped
 * before its command executes, and a gate prepared before it is asked whether it is available. The
 * last test goes below the gate, to the source that loads and shows the interstitial.
 */
#include "features/online/AdsCommands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/constants/GameConfigConstant.h"
#include "config/liveops/InterstitialAdsConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Dbug.h"
#include "features/online/AdController.h"
#include "features/online/InterstitialAds.h"
#include "features/online/InterstitialAdsInstance.h"
#include "platform/ads/AdsMediation.h"
#include "support/core/LogCapture.h"

namespace features {
namespace GAME_FILE_LOCAL {

// The loader finds no text for any table, so a manager from here holds just what a test maps into
// it. Each call gives a new one, which keeps the rows of a case table apart.
std::shared_ptr<config::ConfigManager> Tables() {
    return std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
}

TEST(AdjustAdsControllerConfigCommandTest, TheGameConfigurationSetsTheClampedRate) {
    struct Case {
        const char* table;
        float rate;
    };
    // The expected 0.3 in the last row is the controller's own starting rate: a value of the wrong
    // type must neither throw out of the command nor reset the rate to 0.
    const std::vector<Case> cases = {
        {R"({"config": {"ironSourceVideoRewardHitRate": 0.6}})", 0.6f},
        {R"({"config": {"ironSourceVideoRewardHitRate": 1.7}})", 1.0f},
        {R"({"config": {"ironSourceVideoRewardHitRate": -0.2}})", 0.0f},
        {R"({"config": {"ironSourceVideoRewardHitRate": "high"}})", 0.3f},  // unreadable: left as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const auto configs = Tables();
        configs->MapConfig<config::GameConfigConstant>(c.table);
        const auto controller = std::make_shared<AdController>(std::vector<std::shared_ptr<IAdsService>>{});
        AdjustAdsControllerConfigCommand({configs, controller}).Execute();
        EXPECT_FLOAT_EQ(controller->HitRate(), c.rate);
    }
    AdjustAdsControllerConfigCommand({Tables(), nullptr}).Execute();  // no controller: nothing to do
}

// The start-up's gate over the machine's network: the table's values reach
// the requirements, asked in their order, and the account's values are read
// at each check.
struct GateWorld {
    // Stands first so that it reads the global switch before the constructor's body turns it on;
    // the destructor puts that value back for the tests that follow.
    const bool debugWas = core::Dbug::IsEnabled();
    bool ready = true;
    // The lambda holds this, as do those in Build. A world must therefore stay where it was made:
    // a copy would still read the fields of the original.
    std::shared_ptr<platform::ads::LocalAdsMediation> network = std::make_shared<platform::ads::LocalAdsMediation>(
        [this] { return ready; }, std::vector<platform::ads::LocalShowOutcome>{});
    std::shared_ptr<InterstitialAdsInstance> instance = std::make_shared<InterstitialAdsInstance>(nullptr, nullptr);
    std::string country = "VN";
    bool bought = false;
    int32_t level = 10;
    // Counted in the same unit as the table's cooldown; tests move it by hand.
    int64_t now = 5000;

    GateWorld() { core::Dbug::SetEnabled(true); }
    ~GateWorld() { core::Dbug::SetEnabled(debugWas); }

    // Leaves the finished gate in the instance. The lambdas read the fields when they are called,
    // so a test may change country, purchase, level or time after Build and the gate will see it.
    void Build(const std::string& table) {
        const auto configs = Tables();
        configs->MapConfig<config::InterstitialAdsConfig>(table);
        InitInterstitialAdsCommand({configs, network, nullptr, instance, [this] { return country; },
                                    [this] { return bought; }, [this] { return level; }, [this] { return now; }, 7})
            .Execute();
    }
};

constexpr const char* kOpenTable =
    R"({"config": {"cooldown": 300, "countryBlackList": ["CN"], "rate": 1, "levelRange": [5, 20]}})";

TEST(InitInterstitialAdsCommandTest, TheGateAsksTheTablesRequirementsInOrder) {
    struct Case {
        const char* what;
        void (*spoil)(GateWorld&);
        const char* reason;  // empty: available
    };
    // Three rows break two requirements at once to fix the order: not ready wins over level 1, the
    // black list over a purchase, a purchase over level 30. Together they give readiness, country,
    // purchase, level. An unknown country is refused as well, although it is not on the list.
    const std::vector<Case> cases = {
        {"all met", [](GateWorld&) {}, ""},
        {"nothing loaded", [](GateWorld& w) { w.ready = false; w.level = 1; }, "IronSrc interstitial ads is not ready"},
        {"black-listed", [](GateWorld& w) { w.country = "CN"; w.bought = true; }, "Country requirement not met. Detected countryCode is: 'CN'"},
        {"no country known", [](GateWorld& w) { w.country = ""; }, "Country requirement not met. Detected countryCode is: ''"},
        {"a purchase", [](GateWorld& w) { w.bought = true; w.level = 30; }, "User already bought IAP"},
        {"above the range", [](GateWorld& w) { w.level = 21; }, "Character level is 21 not in range of [5,20]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GateWorld world;
        world.Build(kOpenTable);
        ASSERT_TRUE(world.instance->Gate());
        // Spoiled after Build on purpose: a gate that had copied the values while being built
        // would still report itself available.
        c.spoil(world);
        // Opened after Build, so the count below covers the check alone.
        test_support::LogCapture log;
        world.instance->Gate()->Prepare();
        EXPECT_EQ(world.instance->Gate()->IsAvailable(), std::string(c.reason).empty());
        if (!std::string(c.reason).empty()) {
            // Exactly one line: the first unmet requirement ends the check, and asking IsAvailable
            // after Prepare does not log the reason again.
            EXPECT_EQ(log.Count(std::string(InterstitialAds::kUnavailable) + c.reason), 1) << log.Text();
        }
    }
}

TEST(InitInterstitialAdsCommandTest, AShownInterstitialRestartsTheTablesCooldownAndLoadsTheNext) {
    GateWorld world;
    world.Build(kOpenTable);
    InterstitialAds& gate = *world.instance->Gate();
    std::vector<bool> answers;
    gate.Prepare();
    // The network has no presenter here, so the interstitial opens and closes inside this call and
    // the answer is there when it returns.
    gate.Show([&answers](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(world.network->IsInterstitialReady()) << "the close loads the next";
    // The show was at 5000 and the cooldown is 300. At 5300 the gate is still closed and at 5301
    // it opens, so more than the cooldown has to pass. Prepare is repeated after each step because
    // availability is worked out there.
    world.now += 300;
    gate.Prepare();
    EXPECT_FALSE(gate.IsAvailable());
    world.now += 1;
    gate.Prepare();
    EXPECT_TRUE(gate.IsAvailable());
}

TEST(InitInterstitialAdsCommandTest, ARateOfZeroOrNoTableShowsNothing) {
    GateWorld zero;
    // Cooldown 0 and levels 1 to 99 leave the rate as the one requirement that can fail. The gate
    // itself is still built, unlike below, where no table is mapped.
    zero.Build(R"({"config": {"cooldown": 0, "rate": 0, "levelRange": [1, 99]}})");
    ASSERT_TRUE(zero.instance->Gate());
    zero.instance->Gate()->Prepare();
    EXPECT_FALSE(zero.instance->Gate()->IsAvailable());

    GateWorld none;
    InitInterstitialAdsCommand({Tables(), none.network, nullptr, none.instance, {}, {}, {}, {}, 1}).Execute();
    EXPECT_FALSE(none.instance->Gate());
}

// After a won node: only once the table's time since the start has passed,
// and only while the gate is open, prepared afresh for the question.
TEST(InterstitialAdsInstanceTest, AWinAsksTheGateOnlyAfterTheTablesTime) {
    GateWorld world;
    world.Build(kOpenTable);
    const auto configs = Tables();
    // Holds the waiting time alone; the gate's own requirements come from the world's table, so
    // the two can be varied apart.
    configs->MapConfig<config::InterstitialAdsConfig>(R"({"config": {"timeRequireToEnableWhenRetryDungeon": 60}})");
    double played = 59.0;
    // Takes the played time by reference, so the assignments below move its clock.
    InterstitialAdsInstance afterWin([configs] { return configs; }, [&played] { return played; });
    EXPECT_FALSE(afterWin.MayShowInterstitial()) << "no gate yet";
    std::vector<bool> answers;
    afterWin.Show([&answers](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(answers, std::vector<bool>{false}) << "no gate: answered at once";
    // An aliasing shared_ptr: it points at the gate but shares ownership of the world's instance,
    // which owns the gate and so cannot go while this pointer is held.
    afterWin.Set(std::shared_ptr<InterstitialAds>(world.instance, world.instance->Gate()));
    EXPECT_FALSE(afterWin.MayShowInterstitial()) << "too soon";
    // Exactly 60 is enough, whereas the cooldown above needs more than its value.
    played = 60.0;
    EXPECT_TRUE(afterWin.MayShowInterstitial());
    world.bought = true;
    // No Prepare by the test in between: the instance has to renew the gate's state itself, or it
    // would still answer with the earlier yes.
    EXPECT_FALSE(afterWin.MayShowInterstitial());
}

// The machine's interstitial unit through the gate's source: a show answers
// once, false when nothing is loaded; a windowed card holds the answer.
TEST(IronSrcSourceTest, AShowAnswersOnceAtTheCloseOrAtOnceWithoutAnInterstitial) {
    std::function<void()> cardDone;
    const auto network = std::make_shared<platform::ads::LocalAdsMediation>(
        [] { return true; }, std::vector<platform::ads::LocalShowOutcome>{},
        [&cardDone](std::function<void()> done) { cardDone = std::move(done); });
    IronSrcSource source(network);
    source.Init("key");
    std::vector<bool> answers;
    source.Show([&answers](bool shown) { answers.push_back(shown); });
    // Init alone loads nothing, and a show without an interstitial must not wait for one: the
    // caller is told false before Show returns.
    EXPECT_EQ(answers, std::vector<bool>{false}) << "nothing loaded yet";
    source.LoadInterstitial();
    ASSERT_TRUE(source.IsInterstitialReady());
    source.Show([&answers](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(answers, std::vector<bool>{false}) << "on screen";
    EXPECT_FALSE(source.IsInterstitialReady());
    ASSERT_TRUE(cardDone);
    cardDone();
    // The false is from the first show and the true from the second. The close adds one entry, so
    // the earlier handler is not called again.
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(source.IsInterstitialReady()) << "the next one loaded after the close";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace features
