/*
 * Runs the two analytics commands of the login against an account with one hero and reads the
 * result from a recording sink. The init command reports the starting dungeon nodes of a new
 * account and attaches the metric to the current hero's currency changes; the game start command
 * sends the start event and begins two entry timings. The commands find the metric, the clock and
 * the named flag through the injection binder, so a test binds what it needs before it executes
 * one. The sink keeps everything sent during a test, so later checks see earlier events too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "services/state/PlayState.h"
#include "config/ConfigTables.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "helpers/Reason.h"
#include "platform/cloud/AnalyticsSink.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/analytics/StartUpMetricCommands.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace GAME_FILE_LOCAL {

// Takes the table name without folder or extension. A file that cannot be opened raises no error
// here and gives empty text.
std::string ShippedTable(const std::string& name) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/config/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The login's analytics commands on the game's dungeon table and constants,
// a recording sink and an account of one hero.
class LoginAnalytics : public testing::Test {
protected:
    void SetUp() override {
        // The loader given to the manager has no text for any name, so the tables come from the
        // two MapConfig calls below. A test that needs another table has to map it here.
        configs = std::make_shared<config::ConfigManager>(
            config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
        configs->MapConfig<config::DungeonConfig>(ShippedTable("DungeonConfig"));
        configs->MapConfig<config::GameConfigConstant>(ShippedTable("GameConfigConstant"));
        // The play state outlives the test, and the captured pointer keeps this manager alive for
        // as long as the function is installed.
        app::PlayState()->UseConfigManager([configs = configs] { return configs; });
        // The metric shares the sink with the fixture, which is how the tests read what the
        // commands sent.
        binder.Bind<services::Metric>().ToValue(std::make_shared<services::Metric>(events));
        binder.Bind<platform::engine::TimeSource>().ToValue(time);
        account = std::make_shared<userdata::UserData>();
        account->InitData();
        auto made = std::make_unique<userdata::MainCharacterData>();
        made->groupId = 1;
        made->subId = 1;
        // The account takes ownership and returns a reference, so the hero is a plain pointer into
        // the account. Adding does not make it current; the select call on the next line does.
        hero = &account->AddCharacter(std::move(made));
        account->SetSelectCharacter(hero->id);
    }
    // Removes the function installed in SetUp, so the next test does not get this one's tables.
    void TearDown() override { app::PlayState()->UseConfigManager({}); }

    // The name is part of the binding, which sets this flag apart from any other bool. The tests
    // call this before they execute the init command.
    void BindJustInited(bool justInited) {
        binder.Bind<bool>().ToValue(std::make_shared<bool>(justInited)).ToName("userDataJustInited");
    }

    // The first-generation currency events: name, quantity and source.
    std::vector<std::string> CurrencyEvents() const {
        std::vector<std::string> sent;
        for (const auto& event : events->Events()) {
            // Finding the prefix at position 0 is a starts-with test. It leaves out
            // second-generation names such as "core_spend_currency", so one currency change gives
            // one line.
            if (!event.custom || event.name.rfind("Coreloop.", 0) != 0) continue;
            std::string quantity, source;
            for (const auto& param : event.params) {
                // The get throws if the quantity is not a whole number, so a changed type fails
                // the test. A soul gain of 150 from "Dungeon.Win" reads "Coreloop.SoulIn 150
                // Dungeon.Win".
                if (param.name == "quantity") quantity = std::to_string(std::get<int64_t>(param.value));
                if (param.name == "source") source = std::get<std::string>(param.value);
            }
            sent.push_back(event.name + " " + quantity + " " + source);
        }
        return sent;
    }

    std::shared_ptr<config::ConfigManager> configs;
    std::shared_ptr<platform::cloud::RecordingSink> events = std::make_shared<platform::cloud::RecordingSink>();
    // Has to stay above the time source: members are initialized in the order they are declared,
    // and the time source is built from this clock.
    platform::engine::ManualMonotonicClock clock;
    std::shared_ptr<platform::engine::ManualTimeSource> time = std::make_shared<platform::engine::ManualTimeSource>(clock);
    platform::inject::InjectionBinder binder;
    std::shared_ptr<userdata::UserData> account;
    userdata::MainCharacterData* hero = nullptr;
};

// The shipped constants open the world map up to node 1.
TEST_F(LoginAnalytics, ANewAccountReportsTheNodesItStartsWithAndALoadedOneNone) {
    BindJustInited(true);
    services::InitMetricCommand(binder).Execute(account);
    // Reads the whole sink on every call, so its second use below counts the nodes of both runs
    // together.
    const auto unlocked = [this] {
        std::vector<std::string> nodes;
        for (const auto& event : events->Events())
            if (event.custom && event.name == "PlayerProgression.UnlockDungeonNode")
                for (const auto& param : event.params)
                    if (param.name == "nodeValue") nodes.push_back(std::get<std::string>(param.value));
        return nodes;
    };
    EXPECT_EQ(unlocked(), (std::vector<std::string>{"00_01_00", "00_01_01"}));

    // A second binder offers the same metric, and so the same sink, but with the flag false. The
    // count staying at 2 shows that the loaded account added nothing.
    platform::inject::InjectionBinder loaded;
    loaded.Bind<services::Metric>().ToValue(binder.Get<services::Metric>());
    loaded.Bind<bool>().ToValue(std::make_shared<bool>(false)).ToName("userDataJustInited");
    services::InitMetricCommand(loaded).Execute(account);
    EXPECT_EQ(unlocked().size(), 2u);
}

TEST_F(LoginAnalytics, EveryCurrencyChangeGoesOutAsItsDifferenceWithItsSource) {
    BindJustInited(false);
    // Has to come before the changes: the command is what makes the metric listen to the hero.
    services::InitMetricCommand(binder).Execute(account);
    hero->AddSoul(150, "Dungeon.Win", userdata::RewardReason::DungeonEnd);
    // The gain of 150 comes first so that there are souls to spend. The spend is reported as a
    // positive 100; its direction is in the event name, SoulOut against SoulIn.
    hero->ConsumeSoul(100, "Shop.Buy", helpers::Reason::BuyShopSoul);
    hero->AddCrystal(30, "Quest", userdata::RewardReason::ClaimDailyQuest);
    // A change of zero makes no event, which is why the list below has three entries for four
    // calls.
    hero->AddSoul(0, "Nothing", userdata::RewardReason::DungeonEnd);
    EXPECT_EQ(CurrencyEvents(), (std::vector<std::string>{"Coreloop.SoulIn 150 Dungeon.Win",
                                                          "Coreloop.SoulOut 100 Shop.Buy",
                                                          "Coreloop.CrystalIn 30 Quest"}));
}

// The listeners live with the hero: a repeated run adds none, a new current
// hero takes them over.
TEST_F(LoginAnalytics, ARepeatedRunReportsEachChangeOnceAndANewHeroTakesTheReportsOver) {
    BindJustInited(false);
    services::InitMetricCommand(binder).Execute(account);
    // Running the command again for the same hero must not attach a second listener, or the gift
    // of 5 would be listed twice.
    services::InitMetricCommand(binder).Execute(account);
    hero->AddCrystal(5, "Gift", userdata::RewardReason::ClaimDailyQuest);
    EXPECT_EQ(CurrencyEvents(), (std::vector<std::string>{"Coreloop.CrystalIn 5 Gift"}));

    userdata::MainCharacterData* first = hero;
    auto made = std::make_unique<userdata::MainCharacterData>();
    made->groupId = 2;
    made->subId = 1;
    userdata::MainCharacterData& second = account->AddCharacter(std::move(made));
    // Selecting the second hero does not move the reports by itself here; the command is run again
    // to do that. After it the 10 souls of the first hero go unreported and the 20 of the second
    // are sent.
    account->SetSelectCharacter(second.id);
    services::InitMetricCommand(binder).Execute(account);
    first->AddSoul(10, "Old", userdata::RewardReason::DungeonEnd);
    second.AddSoul(20, "New", userdata::RewardReason::DungeonEnd);
    EXPECT_EQ(CurrencyEvents(),
              (std::vector<std::string>{"Coreloop.CrystalIn 5 Gift", "Coreloop.SoulIn 20 New"}));
    EXPECT_FALSE(binder.Get<services::Metric>()->ListensToCurrencyChanges(*first));
    EXPECT_TRUE(binder.Get<services::Metric>()->ListensToCurrencyChanges(second));
}

TEST_F(LoginAnalytics, TheGameStartIsSentAndTheEntryTimesStartNow) {
    test_support::LogCapture log;
    // Moves the clock away from zero, so the "@12.5" in the log lines proves that both timings
    // start at the current time and not at a default.
    time->Advance(12.5);
    services::OnGameStartMetricCommand(binder).Execute(account);
    ASSERT_EQ(events->Events().size(), 2u);
    EXPECT_EQ(events->Events()[0].name, "General_StartGame");
    // The source is read as the last parameter, so a parameter added after it would break this
    // check.
    EXPECT_EQ(events->Events()[0].params.back().value,
              (std::variant<int64_t, double, std::string>(std::string("Icon"))));
    EXPECT_EQ(log.Count("EnterMainScene: StartTrack@12.5"), 1);
    EXPECT_EQ(log.Count("EnterWorldMap: StartTrack@12.5"), 1);
    const auto metric = binder.Get<services::Metric>();
    EXPECT_TRUE(metric->IsTrackingOfEnterMainScene());
    EXPECT_TRUE(metric->IsTrackingEnterWorldMap());
}

TEST_F(LoginAnalytics, AnAccountWithoutAHeroSendsNothing) {
    // The flag is true so that the silence has one cause, the missing hero: with a hero, the same
    // flag makes the command send the starting nodes. The game start command must also accept a
    // null account.
    BindJustInited(true);
    auto empty = std::make_shared<userdata::UserData>();
    empty->InitData();
    services::InitMetricCommand(binder).Execute(empty);
    services::OnGameStartMetricCommand(binder).Execute(empty);
    services::OnGameStartMetricCommand(binder).Execute(nullptr);
    EXPECT_TRUE(events->Events().empty());
}

}  // namespace GAME_FILE_LOCAL
