/*
 * Drives the offline entry to the daily challenge from the check of the day's count to the loading
 * of the battle, with payment, give-back and round generation along the way. The fixture connects
 * the commands through signals: a check may ask for payment, payment takes crystals from the hero,
 * and a successful entry arrives in a list of runs. The entry count lives in the hero's own data,
 * so commands built one after another continue the same day. The give-back depends on what the
 * last successful entry left in the shared refund object, so entries have to run before it. The
 * later tests use no fixture and check the round generator and the command that starts the battle
 * directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/SeededDraws.h"
#include "config/TableFixtures.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "features/dailychallenge/CheckEnterDailyChallengeOfflineCmd.h"
#include "features/dailychallenge/DailyChallengeAnalytics.h"
#include "platform/cloud/AnalyticsSink.h"
#include "services/analytics/FrameRateMeter.h"
#include "services/analytics/Metric.h"
#include "features/dailychallenge/DailyChallengeEntryRefund.h"
#include "features/dailychallenge/DailyChallengeGenerator.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "features/dailychallenge/EnterDailyChallengeCmd.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "platform/cloud/RemoteConfig.h"
#include "services/currency/CurrencySignals.h"
#include "support/config/ShippedRemoteValues.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using config::DailyChallengeConfig;

// An inventory around one raw hero pointer that it does not own. A null pointer stands for a
// player without a hero, which is how a test reaches that refusal; the other queries answer with
// zero or an empty list.
class OneHero final : public dungeon::HeroInventory {
public:
    userdata::MainCharacterData* GetMainCharacterData() override { return hero; }
    int32_t GetCurrentInventorySlot() override { return 0; }
    int32_t GetNumOfEquipmentInInventory() override { return 0; }
    std::vector<userdata::EquipmentCollectData*> GetEquippedAncients() override { return {}; }
    userdata::MainCharacterData* hero = nullptr;
};

// Rounds of orders 1 to 6, the fourth without samples, round 3 disabled in
// the other table; one free entry a day, entries 2 and 3 priced 20 and 50.
std::string ChallengeTable(bool thirdEnabled = true) {
    // The flag is spliced into the JSON as bare text, so it has to read exactly true or false,
    // without quotes.
    const std::string third = thirdEnabled ? "true" : "false";
    return R"({"constants": {"0": {"freeEntriesPerDay": 1, "highestDifficulty": "HARD"}},
        "dungeons": {"701": {"id": 701, "difficulty": "HARD", "stageIds": [7099]}},
        "rounds": {
            "1": {"id": 1, "enabled": true, "order": 1, "samples": [11, 12, 13]},
            "2": {"id": 2, "enabled": true, "order": 2, "samples": [21, 22]},
            "3": {"id": 3, "enabled": )" + third + R"(, "order": 3, "samples": [31, 32, 33, 34]},
            "4": {"id": 4, "enabled": true, "order": 4, "samples": []},
            "5": {"id": 5, "enabled": true, "order": 5, "samples": [51, 52, 53]},
            "6": {"id": 6, "enabled": true, "order": 6, "samples": [61, 62]}},
        "entries": {"1": {"entry": 2, "cost": 20}, "2": {"entry": 3, "cost": 50}}})";
}

// The entry with its real payment: the shop's command pays from the hero's
// crystals; every tooltip and every run sent on is kept.
class ChallengeEntry : public testing::Test {
protected:
    // Gives the hero 100 crystals and connects the signals. The opening crystals go straight to
    // the hero and not through a signal, so neither paid nor returned starts with an entry.
    ChallengeEntry() {
        hero.SetDisplayName("Player");
        hero.AddCrystal(100, "test", userdata::RewardReason::Undifined);
        heroes.hero = &hero;
        table = config_test::LoadTable<DailyChallengeConfig>(ChallengeTable());
        remote.SetDefaults(test_support::ShippedRemoteValues());
        // The shop command only dispatches this signal. The listener does the actual charge and
        // notes it as source and amount, for example "Challenge.Enter 20", so a test can check the
        // balance and the booking separately.
        consumeCrystal.AddListener([this](int32_t value, std::string source, helpers::Reason reason) {
            hero.ConsumeCrystal(value, source, reason);
            paid.push_back(source + " " + std::to_string(value));
        });
        // Builds a shop command for each request and hands over the callback that continues the
        // entry. With too few crystals the command shows a tooltip and the entry goes no further,
        // which is why a refusal leaves both count and balance alone.
        checkAndConsume.AddListener(
            [this](config::Currency currency, int32_t price, std::function<void()> onPaid, helpers::Reason reason) {
                features::CheckAndConsumeResourcesToPurchaseCmd({&heroes, &consumeCrystal, &consumeSoul, &tooltip})
                    .Execute(currency, price, std::move(onPaid), reason);
            });
        tooltip.AddListener([this](dungeon::ShowTooltipParameter p) { tooltips.push_back(p.message); });
        enter.AddListener([this](std::shared_ptr<const features::EnterDailyChallengeParameters> p) { runs.push_back(p); });
        // Crystals given back arrive here. The refund object holds only the signal, so without
        // this listener the balance would not move.
        addCrystal.AddListener([this](int32_t value, std::string source, userdata::RewardReason reason) {
            hero.AddCrystal(value, source, reason);
            returned.push_back(source + " " + std::to_string(value));
        });
    }

    // Builds the entry command over the fixture's state. Table and clock are passed as functions
    // that read the members when called, so they follow later changes to the fixture. Everything
    // that must outlast one command, such as the hero and the refund, is passed by address.
    features::CheckEnterDailyChallengeOfflineCmd Command(int32_t streamSeed = 7) {
        features::CheckEnterDailyChallengeOfflineCmd::Services services;
        services.inventory = &heroes;
        services.config = [this] { return table; };
        services.remoteConfig = &remote;
        services.showTooltip = &tooltip;
        services.checkAndConsume = &checkAndConsume;
        services.nowSeconds = [this] { return now; };
        // The stream starts afresh with each command built. Two commands with the same seed
        // therefore draw alike, while one command executed repeatedly moves along its stream.
        services.battleRandom = std::make_shared<battle::SeededDraws>(streamSeed);
        services.generateCharacter = [this](userdata::MainCharacterData& source) {
            auto preset = std::make_shared<userdata::MainCharacterData>();
            preset->SetDisplayName(source.GetDisplayName());
            ++presetsMade;
            return preset;
        };
        services.enterDailyChallenge = &enter;
        services.refund = &refund;
        return features::CheckEnterDailyChallengeOfflineCmd(services);
    }

    // Starts from the shipped values again and overrides the one key, so the other remote settings
    // stay as shipped. A maximum of 0 means that the number of entries is not limited.
    void SetMaxEntry(int64_t maxEntry) {
        auto defaults = test_support::ShippedRemoteValues();
        defaults.Set(config::DailyChallengeUtils::MAX_ENTRY_KEY, maxEntry);
        remote.SetDefaults(defaults);
    }

    // Dereferences the table, so it must not be called once a test has set the table to null. The
    // reference points into the table and is valid only as long as the table lives.
    const DailyChallengeConfig::Dungeon& Row() const { return *table->GetDungeonByDifficulty(config::ScenarioDifficulty::HARD); }

    userdata::MainCharacterData hero;
    OneHero heroes;
    // The fixture hands this pointer out through the config function; setting it to null plays a
    // table that is not there.
    std::shared_ptr<DailyChallengeConfig> table;
    platform::cloud::RemoteConfig remote;
    app::ConsumeCrystalSignal consumeCrystal;
    app::ConsumeSoulSignal consumeSoul;
    features::CheckAndConsumeResourcesToPurchaseSignal checkAndConsume;
    dungeon::ShowTooltipPopupSignal tooltip;
    features::EnterDailyChallengeSignal enter;
    app::AddCharacterCrystalSignal addCrystal;
    int32_t saves = 0;
    // Commands receive the address of this object and record their entry in it. It is built from
    // the inventory, the signal that pays crystals back and a save request, which here only raises
    // the counter.
    features::DailyChallengeEntryRefund refund{{&heroes, &addCrystal, [this] { ++saves; }}};
    std::vector<std::string> returned;
    // No test moves this clock, so all entries within a test fall on the same day and the daily
    // count does not reset by itself.
    int32_t now = 1798502400;
    int32_t presetsMade = 0;
    std::vector<std::string> paid;
    std::vector<std::string> tooltips;
    std::vector<std::shared_ptr<const features::EnterDailyChallengeParameters>> runs;
};

TEST_F(ChallengeEntry, TheDaysEntriesAreFreeThenPricedThenRefusedAndARefusalChargesNothing) {
    // One try to enter, with the balance set before it and the balance and count expected after
    // it.
    struct Attempt {
        int32_t crystalsBefore;
        // Empty: the entry went in.
        const char* tooltip;
        int32_t crystalsAfter;
        int32_t entriesAfter;
    };
    struct Case {
        const char* name;
        int64_t maxEntry;
        std::vector<Attempt> attempts;
    };
    // With one free entry the prices run 0, 20, 50. In the second case 100 stays 100, then falls
    // to 80 and 30; the fourth entry has no price row of its own and costs the last price, 50, so
    // 30 crystals are refused and 60 leave 10. In the third case 10 crystals are enough for the
    // free entry but not for the price of 20, and the refused try leaves the count at 1, so the
    // next one still costs 20.
    const std::vector<Case> cases{
        {"max 2, one free",
         2,
         {{100, "", 100, 1}, {100, "", 80, 2}, {80, "DAILY_CHALLENGE_MAX_ENTRY", 80, 2}}},
        {"no maximum",
         0,
         {{100, "", 100, 1}, {100, "", 80, 2}, {80, "", 30, 3}, {30, "NOT_ENOUGH_CRYSTAL", 30, 3}, {60, "", 10, 4}}},
        {"too few crystals for the first priced entry",
         3,
         {{10, "", 10, 1}, {10, "NOT_ENOUGH_CRYSTAL", 10, 1}, {20, "", 0, 2}}},
    };
    for (const Case& c : cases) {
        SetMaxEntry(c.maxEntry);
        // Fresh challenge data puts the count back to zero; otherwise a case would begin with the
        // entries of the one before it and have no free entry.
        hero.GetDailyChalllengeData() = {};
        runs.clear();
        for (std::size_t i = 0; i < c.attempts.size(); ++i) {
            const Attempt& a = c.attempts[i];
            SCOPED_TRACE(testing::Message() << c.name << ", attempt " << i + 1);
            // Sets the balance directly, which books nothing in paid and lets a case top up
            // crystals between two tries.
            hero.SetCrystal(a.crystalsBefore, "test");
            tooltips.clear();
            const std::size_t runsBefore = runs.size();
            // Each try uses a new command, so the rising price can come only from the count kept
            // in the hero's data.
            Command().Execute(Row());
            const bool entered = std::string(a.tooltip).empty();
            EXPECT_EQ(tooltips, entered ? std::vector<std::string>{} : std::vector<std::string>{a.tooltip});
            EXPECT_EQ(runs.size(), runsBefore + (entered ? 1 : 0));
            EXPECT_EQ(hero.GetCrystal(), a.crystalsAfter);
            EXPECT_EQ(hero.GetDailyChalllengeData().EntryCount(), a.entriesAfter);
        }
    }
    // The list is not cleared between cases, so its last element is the final payment of the last
    // case, where 20 crystals became 0.
    EXPECT_EQ(paid.back(), "Challenge.Enter 20") << "the spending is booked under the source of the entry's reason";
}

TEST_F(ChallengeEntry, AnEntryCountsAtOnceAndSendsTheRowTheRoundsAndThePresetOn) {
    Command().Execute(Row());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(hero.GetDailyChalllengeData().EntryCount(), 1);
    EXPECT_EQ(hero.GetDailyChalllengeData().LastTimePlay(), now);
    EXPECT_EQ(runs[0]->dungeon.id, 701);
    EXPECT_EQ(runs[0]->roundIds.size(), 5u) << "the round without samples is left out";
    ASSERT_NE(runs[0]->mainCharacterData, nullptr);
    EXPECT_EQ(runs[0]->mainCharacterData->GetDisplayName(), "Player");
    EXPECT_EQ(presetsMade, 1);
    EXPECT_EQ(hero.GetCrystal(), 100) << "the first entry of the day is free";
}

// One command is executed six times, so each entry takes its seed from further along the same
// stream. A second command over the same seed then has to repeat all six lists in the same order.
TEST_F(ChallengeEntry, EachEntryDrawsItsOwnRoundsAndTheSameStreamRepeatsThem) {
    SetMaxEntry(0);
    // Six entries cost 0, 20, 50, 50, 50 and 50, together 220, so 1,000 crystals keep payment from
    // stopping any of them. The maximum is lifted for the same reason.
    hero.SetCrystal(1000, "test");
    features::CheckEnterDailyChallengeOfflineCmd command = Command(42);
    std::vector<std::vector<int32_t>> drawn;
    for (int i = 0; i < 6; ++i) command.Execute(Row());
    for (const auto& run : runs) drawn.push_back(run->roundIds);
    // The samples allow 3 * 2 * 4 * 3 * 2 = 144 different lists, so two entries may happen to
    // match. The test therefore asks only that some list differs from the first, not that all of
    // them differ.
    bool anotherList = false;
    for (const auto& list : drawn) anotherList = anotherList || list != drawn[0];
    EXPECT_TRUE(anotherList) << "the seed is new for every entry";

    runs.clear();
    // The count has to restart as well, so that the second series passes through the same free and
    // priced entries as the first.
    hero.GetDailyChalllengeData() = {};
    hero.SetCrystal(1000, "test");
    features::CheckEnterDailyChallengeOfflineCmd again = Command(42);
    for (int i = 0; i < 6; ++i) again.Execute(Row());
    // Stops here if an entry was refused, because the loop below uses the same index for both
    // lists.
    ASSERT_EQ(runs.size(), drawn.size());
    for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i]->roundIds, drawn[i]) << "entry " << i + 1;
}

// The refund remembers one entry and its price. Giving it back lowers the count by one, returns
// the price if there was one and asks for a save; with nothing remembered it logs an error and
// changes nothing.
TEST_F(ChallengeEntry, AnEntryGivenBackNoLongerCountsAndReturnsItsCrystalsOnce) {
    struct Case {
        const char* name;
        // Entries that go in before the give-back.
        int entries;
        int32_t entriesAfter;
        int32_t crystalsAfter;
        std::vector<std::string> returned;
        int32_t savesAfter;
    };
    // One free entry a day, the second priced 20.
    const std::vector<Case> cases{
        {"no entry to give back", 0, 0, 100, {}, 0},
        {"the free entry", 1, 0, 100, {}, 1},
        {"the paid entry", 2, 1, 100, {"Challenge.EntryGivenBack 20"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero.GetDailyChalllengeData() = {};
        hero.SetCrystal(100, "test");
        // Replaces the remembered entry with an empty state so that nothing carries over between
        // cases. The new object is moved into the existing member, because commands are given that
        // member's address.
        features::DailyChallengeEntryRefund fresh{{&heroes, &addCrystal, [this] { ++saves; }}};
        refund = std::move(fresh);
        returned.clear();
        saves = 0;
        for (int i = 0; i < c.entries; ++i) Command().Execute(Row());
        // Capturing starts only after the entries are in, so an error found here comes from the
        // give-back and not from entering.
        test_support::LogCapture log;
        refund.GiveBackEntry();
        EXPECT_EQ(hero.GetDailyChalllengeData().EntryCount(), c.entriesAfter);
        EXPECT_EQ(hero.GetCrystal(), c.crystalsAfter);
        EXPECT_EQ(returned, c.returned);
        EXPECT_EQ(saves, c.savesAfter);
        EXPECT_EQ(log.HasError("Daily challenge: no entry to give back"), c.entries == 0);

        // In the paid case the count is still 1 at this point, but the free entry before it can
        // not be given back: the refund looks at what it remembers, not at the count.
        test_support::LogCapture again;
        refund.GiveBackEntry();
        EXPECT_TRUE(again.HasError("Daily challenge: no entry to give back")) << "an entry is given back once";
        EXPECT_EQ(hero.GetDailyChalllengeData().EntryCount(), c.entriesAfter);
        EXPECT_EQ(hero.GetCrystal(), c.crystalsAfter);
    }
}

// The third try is refused at the maximum of 2 and must not overwrite what the refund remembers.
// The second entry is therefore the one given back: the count goes from 2 to 1 and the crystals
// from 80 to 100.
TEST_F(ChallengeEntry, ARefusedEntryKeepsTheEntryBeforeItForTheGiveBack) {
    SetMaxEntry(2);
    Command().Execute(Row());
    Command().Execute(Row());
    Command().Execute(Row());
    ASSERT_EQ(tooltips, std::vector<std::string>{"DAILY_CHALLENGE_MAX_ENTRY"});
    refund.GiveBackEntry();
    EXPECT_EQ(hero.GetDailyChalllengeData().EntryCount(), 1);
    EXPECT_EQ(returned, std::vector<std::string>{"Challenge.EntryGivenBack 20"}) << "the second entry's price";
    EXPECT_EQ(hero.GetCrystal(), 100);
}

TEST_F(ChallengeEntry, WithoutAHeroOrATableNothingIsChargedOrCounted) {
    test_support::LogCapture log;
    // A copy, not a reference, because the table that holds the row is released further down and
    // Row() can not be called after that.
    const DailyChallengeConfig::Dungeon row = Row();
    heroes.hero = nullptr;
    Command().Execute(row);
    // The hero has to be back before the table goes, otherwise the second try would also end at
    // the missing hero and never reach the check of the table.
    heroes.hero = &hero;
    table = nullptr;
    Command().Execute(row);
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(hero.GetDailyChalllengeData().EntryCount(), 0);
    EXPECT_TRUE(log.HasError("No hero to enter the daily challenge 701"));
    EXPECT_TRUE(log.HasError("No table to enter the daily challenge 701"));
}

// The list depends on the seed alone, so calling the same generator twice must give the same ids.
// Zero, negative numbers and both ends of the int32 range are valid seeds.
TEST(DailyChallengeGenerator, OneSeedGivesOneRoundListOfOneSampleOfEachPlayableRoundInOrder) {
    const auto table = config_test::LoadTable<DailyChallengeConfig>(ChallengeTable());
    const features::DailyChallengeGenerator generator(*table);
    // The smallest int32 is written as a subtraction because the literal 2147483648 does not fit
    // an int; the negated literal would have a wider type than the other seeds in the list.
    for (const int32_t seed : {0, 1, -2147483647 - 1, 2147483647, 90210}) {
        SCOPED_TRACE(seed);
        const std::vector<int32_t> rounds = generator.Generate(seed);
        EXPECT_EQ(rounds, generator.Generate(seed));
        ASSERT_EQ(rounds.size(), 5u);
        // Listed by position in the result and not by order: the round of order 4 is missing, so
        // index 3 holds the samples of order 5.
        const std::vector<std::vector<int32_t>> samples{{11, 12, 13}, {21, 22}, {31, 32, 33, 34}, {51, 52, 53}, {61, 62}};
        for (std::size_t i = 0; i < rounds.size(); ++i)
            EXPECT_NE(std::find(samples[i].begin(), samples[i].end(), rounds[i]), samples[i].end()) << "round " << i + 1;
    }
    const auto withoutThird = config_test::LoadTable<DailyChallengeConfig>(ChallengeTable(false));
    EXPECT_EQ(features::DailyChallengeGenerator(*withoutThird).Generate(5).size(), 4u) << "a disabled round is left out";
    // A table without any rounds is valid input and gives an empty list instead of an error.
    const auto noRounds = config_test::LoadTable<DailyChallengeConfig>("{}");
    EXPECT_TRUE(features::DailyChallengeGenerator(*noRounds).Generate(5).empty());
}

// A start-of-run analytics that fails.
class FailingMetric final : public features::DailyChallengeMetric {
public:
    // Only the start event throws. The other calls do nothing, so an error in the log can come
    // from nowhere else in this class.
    void SendEventWarStartChallenge(const userdata::MainCharacterData&, config::ScenarioDifficulty, int32_t) override {
        throw std::runtime_error("analytics down");
    }
    void SendEventWarEndChallenge(const userdata::MainCharacterData&, config::ScenarioDifficulty, bool, int32_t,
                                  const userdata::DailyChallengeRecord&) override {}
    void SendEventWarStartRound(const userdata::MainCharacterData&, config::ScenarioDifficulty, int32_t) override {}
    void SendEventWarPassRound(const userdata::MainCharacterData&, config::ScenarioDifficulty, int32_t) override {}
    void StartTrackFps() override {}
    void StopTrackFps() override {}
};

// The command makes the mode, requests the save, loads the battle and only then reports the start.
// It runs once with working analytics and once with failing ones, and the first three steps must
// come out the same, since a failed report is logged and does not stop the run.
TEST(EnterDailyChallengeCmd, MakesTheModeSavesLoadsTheBattleThenSendsTheStartAboutThePlayersHero) {
    const auto table = config_test::LoadTable<DailyChallengeConfig>(ChallengeTable());
    userdata::MainCharacterData player;
    // The count is set on the player's hero and not on the preset, so the 3 in the event shows
    // whose data the analytics read.
    player.GetDailyChalllengeData().GetProgress(config::ScenarioDifficulty::HARD).battleCount = 3;
    OneHero heroes;
    heroes.hero = &player;
    std::vector<std::string> calls;
    dungeon::LoadDungeonSignal load;
    load.AddListener([&calls](std::shared_ptr<dungeon::IBattleModeLogic>, dungeon::BattleSeed seed) {
        // A battle loaded without a seed would appear as "load -1", which the expected "load 77"
        // rules out.
        calls.push_back("load " + std::to_string(seed.value_or(-1)));
    });
    const auto events = std::make_shared<platform::cloud::RecordingSink>();
    const auto facade = std::make_shared<services::Metric>(events);
    features::DailyChallengeAnalytics analytics([facade] { return facade; });
    FailingMetric failing;
    for (features::DailyChallengeMetric* metric : std::vector<features::DailyChallengeMetric*>{&analytics, &failing}) {
        calls.clear();
        test_support::LogCapture log;
        features::EnterDailyChallengeCmd::Services services;
        services.inventory = &heroes;
        services.makeMode = [&calls](const features::EnterDailyChallengeParameters& p) {
            calls.push_back("mode of " + std::to_string(p.roundIds.size()) + " rounds with " +
                            p.mainCharacterData->GetDisplayName());
            // The mode itself is not needed here: the load listener ignores it and records only
            // the seed.
            return nullptr;
        };
        services.requestSave = [&calls] { calls.push_back("save"); };
        services.loadDungeon = &load;
        services.battleSeed = [] { return dungeon::BattleSeed(77); };
        services.metric = metric;
        auto parameters = std::make_shared<features::EnterDailyChallengeParameters>();
        parameters->dungeon = *table->GetDungeonByDifficulty(config::ScenarioDifficulty::HARD);
        parameters->mainCharacterData = std::make_shared<userdata::MainCharacterData>();
        parameters->mainCharacterData->SetDisplayName("Preset");
        parameters->roundIds = {11, 21, 31};
        features::EnterDailyChallengeCmd(services).Execute(parameters);
        EXPECT_EQ(calls, (std::vector<std::string>{"mode of 3 rounds with Preset", "save", "load 77"}));
        if (metric == &failing) {
            EXPECT_TRUE(log.HasError("analytics down"));
        }
    }
    // The failing metric has an empty StartTrackFps and no link to this facade, so the tracking
    // was switched on in the pass with the real analytics.
    EXPECT_TRUE(facade->FrameRate().IsTrackingFps());
    std::vector<std::string> sent;
    // Only custom events are compared, which keeps other records in the sink out of the list. One
    // event is expected from two passes, as the failing metric sends nothing to the sink.
    for (const auto& event : events->Events())
        if (event.custom) sent.push_back(event.name);
    ASSERT_EQ(sent, std::vector<std::string>{"Feature.EventWarStartChallenge"});
    const auto& params = events->Events().back().params;
    ASSERT_EQ(params.size(), 4u);
    EXPECT_EQ(params[2].name, "difficulty");
    EXPECT_EQ(std::get<std::string>(params[2].value), "HARD");
    EXPECT_EQ(params[3].name, "battleCount");
    EXPECT_EQ(std::get<int64_t>(params[3].value), 3);
    // The constructor itself throws when it is given empty services, so an incomplete command is
    // noticed before anything is saved or loaded.
    EXPECT_THROW(features::EnterDailyChallengeCmd({&heroes, nullptr, [] {}, &load, {}, &analytics}), std::exception);
}

}  // namespace GAME_FILE_LOCAL
