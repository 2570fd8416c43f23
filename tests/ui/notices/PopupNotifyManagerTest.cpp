/*
 * Runs the popup notice queue on a clock that moves only when a test ticks it, and checks the
 * order, the pauses and that each sequence completes once. Check starts a sequence for a scene
 * key: after a pause the notices for that key are asked whether they apply, and those that do are
 * processed one at a time. Each gets two callbacks, one to go on and one to end the sequence, and
 * the queue waits until one is called. FakeNotice logs these steps for the manager's own tests;
 * the later tests use the game's notices, either through the same manager or by asking them
 * directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/liveops/DailyQuestConfig.h"
#include "config/liveops/FeatureUnlockConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/TutorialManager.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "support/config/ManualClockScope.h"
#include "support/core/LogCapture.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "support/ui/GameNoticeWorld.h"
#include "ui/notices/AbsPopupNotify.h"
#include "ui/notices/DailyQuestNotify.h"
#include "ui/notices/DoublePackageValueEventBannerNotify.h"
#include "ui/notices/LoginTriggerEventManager.h"
#include "ui/notices/NewDailyQuestNotify.h"
#include "ui/notices/PopupNotifyManager.h"
#include "ui/notices/PromptNotices.h"
#include "ui/notices/ShowPopupNotifyParameter.h"
#include "ui/notices/UnlockNewFeatureNotify.h"
#include "ui/notices/UnregisteredNotices.h"
#include "ui/rewards/RewardSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/QuestRecords.h"

namespace GAME_FILE_LOCAL {

// A tutorial that, when running, takes the keys it is given.
class KeyedTutorial final : public dungeon::TutorialManager {
public:
    bool Dispatch(dungeon::TutorialKey) override { return false; }
    // With no tutorial running the first half is false and the empty optional is never read, so
    // the answer is no for every key.
    bool IsInTutorialWithKey(dungeon::TutorialKey key) override { return running && *running == key; }
    std::optional<dungeon::TutorialKey> running;
};

// How a notice's popup answers once processed.
enum class Answer { Later, ContinueAtOnce, BreakAtOnce };

// The log the notices write: what was asked and done, and when.
struct Events {
    std::vector<std::string> lines;
    // One entry for each "process" line, in scaled seconds of the stepped clock, from which the
    // pauses are measured.
    std::vector<double> processedAt;
};

// A notice that applies when told, writing what happens to it.
class FakeNotice final : public ui::AbsPopupNotify {
public:
    // Keeps only references to the log and the clock, so both must be there for as long as the
    // notice is used.
    FakeNotice(std::string name, Events& events, const test_support::SteppedRoutineRunner& clock)
        : name(std::move(name)), events(events), clock(clock) {}

    // The line is logged before any callback runs, which is why "process" always comes before the
    // "complete" it causes. The callbacks are stored first, so an immediate answer goes through
    // the same members that a test would call later.
    void Process(std::function<void()> continueNext, std::function<void()> breakQueue) override {
        events.lines.push_back("process " + name);
        events.processedAt.push_back(clock.time.ScaledSeconds());
        onContinue = std::move(continueNext);
        onBreak = std::move(breakQueue);
        if (answer == Answer::ContinueAtOnce) onContinue();
        if (answer == Answer::BreakAtOnce) onBreak();
    }
    // The key is logged nowhere and has no effect on the answer; which keys reach a notice is
    // decided by its scenes.
    bool IsNotify(const std::string&) override {
        events.lines.push_back("ask " + name);
        return applies;
    }
    std::vector<std::string> SceneActive() const override { return scenes; }
    void OnShow() override { events.lines.push_back("show " + name); }
    bool IsByPassCheckTutorial() const override { return bypass; }

    std::string name;
    Events& events;
    const test_support::SteppedRoutineRunner& clock;
    // The scene keys the notice is registered for. The tests change them before RegisterAll, so
    // that the manager files the notice under the right keys.
    std::vector<std::string> scenes{"Main"};
    bool applies = true;
    bool bypass = false;
    Answer answer = Answer::Later;
    // Empty until Process has run, and calling an empty std::function throws. A test must
    // therefore know that the notice was processed before it calls this.
    std::function<void()> onContinue;
    std::function<void()> onBreak;
};

// A notice manager on a hand-driven clock of 20 ms ticks.
class NoticeFixture : public ::testing::Test {
protected:
    // The notice isn't known to the manager until RegisterAll is called. The reference stays good
    // while more are added, because the vector holds shared pointers and the notices themselves
    // don't move when it grows.
    FakeNotice& Add(const std::string& name) {
        auto notice = std::make_shared<FakeNotice>(name, events, runner);
        notices.push_back(notice);
        return *notice;
    }
    // Registers the notices made so far, in order.
    void RegisterAll() {
        // Goes over the whole list each time, so a second call would hand the earlier notices to
        // the manager again.
        for (const auto& notice : notices) manager.AddAbsNotify(notice);
    }
    // The name is captured by value, since the returned function runs long after the argument is
    // gone.
    std::function<void()> Completion(const std::string& name) {
        return [this, name] { events.lines.push_back("complete " + name); };
    }
    void Ticks(int count) {
        // At 20 ms a tick, 30 ticks are 0.6 s and 40 ticks are 0.8 s.
        for (int i = 0; i < count; ++i) runner.Tick();
    }
    double Now() const { return runner.time.ScaledSeconds(); }

    // The order of these members matters: the manager is built from the runner and the tutorial,
    // so both must be declared before it.
    test_support::SteppedRoutineRunner runner;
    KeyedTutorial tutorial;
    ui::PopupNotifyManager manager{runner, &tutorial};
    Events events;
    std::vector<std::shared_ptr<FakeNotice>> notices;
};

TEST_F(NoticeFixture, TheNoticesThatApplyComeInOrderEachAfterItsPauses) {
    FakeNotice& first = Add("first");
    Add("skipped").applies = false;
    FakeNotice& last = Add("last");
    RegisterAll();

    manager.Check("Main", Completion("Main"));
    EXPECT_TRUE(manager.IsInSequence());
    // 0.6 s would be enough for both notices to come up, so finding just one processed shows that
    // the second waits for the first to continue.
    Ticks(30);
    ASSERT_EQ(events.processedAt.size(), 1u);
    // The margin of 1e-9 takes up the rounding of summed ticks. The upper bound allows two ticks
    // of delay, since a pause can only end on a tick: anything from 0.15 s to 0.19 s passes.
    EXPECT_GE(events.processedAt[0], 0.15 - 1e-9) << "0.05 s before the list, 0.1 s before the first";
    EXPECT_LE(events.processedAt[0], 0.15 + 2 * test_support::SteppedRoutineRunner::kStep);

    const double continuedAt = Now();
    first.onContinue();
    Ticks(30);
    ASSERT_EQ(events.processedAt.size(), 2u);
    EXPECT_GE(events.processedAt[1] - continuedAt, 0.1 - 1e-9);
    EXPECT_LE(events.processedAt[1] - continuedAt, 0.1 + 2 * test_support::SteppedRoutineRunner::kStep);
    EXPECT_TRUE(manager.IsInSequence()) << "the last notice has not continued yet";

    // The second call comes after the sequence has ended and must do nothing; otherwise "complete
    // Main" would stand twice in the log below.
    last.onContinue();
    last.onContinue();
    EXPECT_FALSE(manager.IsInSequence());
    // All three notices are asked before the first is processed, and OnShow comes after Process
    // has returned.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"ask first", "ask skipped", "ask last", "process first",
                                                      "show first", "process last", "show last", "complete Main"}));
}

TEST_F(NoticeFixture, ABreakEndsTheSequenceAtOnceAfterEveryNoticeWasAsked) {
    Add("first").answer = Answer::BreakAtOnce;
    Add("second");
    RegisterAll();
    manager.Check("Main", Completion("Main"));
    Ticks(40);
    // The break is called inside Process, so the completion is logged before "show first", which
    // follows when Process returns. The second notice was asked but is never processed.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"ask first", "ask second", "process first", "complete Main",
                                                      "show first"}));
    EXPECT_FALSE(manager.IsInSequence());
}

TEST_F(NoticeFixture, TheLastNoticeContinuingInsideItsOwnProcessCompletesOnce) {
    Add("first").answer = Answer::ContinueAtOnce;
    Add("second").answer = Answer::ContinueAtOnce;
    RegisterAll();
    manager.Check("Main", Completion("Main"));
    Ticks(40);
    // The first notice continues from within Process, yet "show first" still comes before "process
    // second", as the next notice has its own pause to wait for. At the last one there is nothing
    // left to wait for, so the completion comes before its show.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"ask first", "ask second", "process first", "show first",
                                                      "process second", "complete Main", "show second"}));
}

TEST_F(NoticeFixture, AKeyWithNothingToTellCompletesAfterTheFirstPause) {
    // Neither notice belongs to the key checked below: one is for another scene and the other for
    // none, so they aren't even asked.
    Add("elsewhere").scenes = {"worldMap"};
    Add("nowhere").scenes = {};
    RegisterAll();
    EXPECT_TRUE(manager.Registered("Main").empty());
    manager.Check("Main", Completion("Main"));
    // Two ticks make 0.04 s, short of the 0.05 s pause; the third makes 0.06 s and ends it.
    Ticks(2);
    EXPECT_TRUE(events.lines.empty());
    Ticks(1);
    EXPECT_EQ(events.lines, std::vector<std::string>{"complete Main"});
    // The name stays after the sequence has completed.
    EXPECT_EQ(manager.GetCurrentSceneName(), "Main");
}

TEST_F(NoticeFixture, TheTutorialGateLetsOnlyTheNoticesThatBypassIt) {
    struct Case {
        std::string key;
        std::optional<dungeon::TutorialKey> running;
        std::vector<std::string> processed;
    };
    // The gate closes only when the running tutorial belongs to the scene being checked:
    // SHOW_WORLD_MAP stops the plain notice on "worldMap" but not on "Main". The last row shows
    // that SHOW_MAIN doesn't hold anything back on "chest".
    const std::vector<Case> cases = {
        {"Main", std::nullopt, {"process plain", "process bypass"}},
        {"Main", dungeon::TutorialKey::SHOW_MAIN, {"process bypass"}},
        {"Main", dungeon::TutorialKey::SHOW_WORLD_MAP, {"process plain", "process bypass"}},
        {"worldMap", dungeon::TutorialKey::SHOW_WORLD_MAP, {"process bypass"}},
        {"inventory", dungeon::TutorialKey::SHOW_INVENTORY, {"process bypass"}},
        {"chest", dungeon::TutorialKey::SHOW_MAIN, {"process plain", "process bypass"}},
    };
    FakeNotice& plain = Add("plain");
    FakeNotice& bypass = Add("bypass");
    for (FakeNotice* notice : {&plain, &bypass}) {
        notice->scenes = {"Main", "worldMap", "inventory", "chest"};
        notice->answer = Answer::ContinueAtOnce;
    }
    bypass.bypass = true;
    RegisterAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The notices and the manager are shared by all cases, so the log is emptied to count this
        // case alone.
        events.lines.clear();
        tutorial.running = c.running;
        manager.Check(c.key, Completion(c.key));
        // Two notices need about 0.05 s and twice 0.1 s, so 0.8 s is ample for the sequence to end
        // before the next case starts.
        Ticks(40);
        std::vector<std::string> processed;
        for (const std::string& line : events.lines)
            if (line.starts_with("process")) processed.push_back(line);
        EXPECT_EQ(processed, c.processed);
        // The completion must come once in the gated cases too, where a notice was left out.
        EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), "complete " + c.key), 1);
    }
}

TEST_F(NoticeFixture, OverlappingSequencesKeepTheirOwnNoticesAndEachCompletesOnce) {
    FakeNotice& main = Add("main");
    FakeNotice& map = Add("map");
    map.scenes = {"worldMap"};
    RegisterAll();

    manager.Check("Main", Completion("Main"));
    // 0.2 s is past the 0.15 s that the first notice needs, so the main sequence is already
    // waiting for an answer when the second one starts.
    Ticks(10);
    manager.Check("worldMap", Completion("worldMap"));
    EXPECT_EQ(manager.GetCurrentSceneName(), "worldMap");
    Ticks(10);
    // Both callbacks must be set before they are called, and this also shows that the new sequence
    // ran without the old one being answered.
    ASSERT_TRUE(main.onContinue && map.onContinue);

    map.onContinue();
    EXPECT_TRUE(manager.IsInSequence()) << "the main scene's sequence still runs";
    // The world map's completion has to leave this sequence's place in the queue untouched. The
    // repeated call must not complete it again, nor act on the other sequence.
    main.onContinue();
    main.onContinue();
    Ticks(10);
    EXPECT_FALSE(manager.IsInSequence());
    EXPECT_EQ(events.lines, (std::vector<std::string>{"ask main", "process main", "show main", "ask map",
                                                      "process map", "show map", "complete worldMap",
                                                      "complete Main"}));
}

TEST(ShowPopupNotifyParameterTest, MissingCallbacksBecomeOnesThatDoNothing) {
    // Both {} and nullptr make an empty std::function, which would throw if called. The
    // constructor puts a callable in its place, so code that holds the parameter can call either
    // without a check.
    ui::ShowPopupNotifyParameter parameter({}, nullptr);
    ASSERT_TRUE(parameter.onContinueQueue);
    ASSERT_TRUE(parameter.onBreakQueue);
    parameter.onContinueQueue();
    parameter.onBreakQueue();
    int continued = 0;
    ui::ShowPopupNotifyParameter given([&] { ++continued; }, {});
    given.onContinueQueue();
    EXPECT_EQ(continued, 1);
}

TEST(LoginTriggerEventManagerTest, AKeyFiresUntilItsAnswerCameAndAgainAfterTheCacheIsCleared) {
    ui::LoginTriggerEventManager triggers;
    EXPECT_TRUE(triggers.IsTrigger("shop"));
    // Asking doesn't use the key up; only a received answer does.
    EXPECT_TRUE(triggers.IsTrigger("shop"));
    triggers.SetReceivedResponse("shop");
    EXPECT_FALSE(triggers.IsTrigger("shop"));
    triggers.SetReceivedResponse("vendor");
    EXPECT_FALSE(triggers.IsTrigger("vendor")) << "answered before it was ever asked";
    triggers.ClearCache();
    EXPECT_TRUE(triggers.IsTrigger("shop"));
}

TEST(DailyQuestNotifyTest, AClaimableMasterOrListedQuestNeedsItsReward) {
    config::DailyQuestConfig table;
    // Quests are stored under their id written as a string, so the statuses below have to use the
    // same form to match.
    for (int32_t id : {1, 2}) table.quests.GetOrAdd(std::to_string(id)).id = id;
    struct Case {
        const char* name;
        bool masterUnlocked, masterClaimed;
        std::vector<int32_t> listed;
        // quest id, unlocked, claimed
        std::vector<std::tuple<int32_t, bool, bool>> statuses;
        bool notify;
    };
    // A listed quest counts when it is unlocked, not claimed and known to the table, and one such
    // quest is enough: in the fourth row quest 1 is claimed but quest 2 is not. The last two rows
    // each break one condition, with quest 2 not listed and quest 9 not in the table. The master
    // quest counts even with an empty list.
    const std::vector<Case> cases = {
        {"nothing done", false, false, {1, 2}, {{1, false, false}}, false},
        {"master to claim", true, false, {}, {}, true},
        {"master claimed", true, true, {}, {}, false},
        {"a listed quest to claim", false, false, {1, 2}, {{1, true, true}, {2, true, false}}, true},
        {"every listed quest claimed", false, false, {1, 2}, {{1, true, true}, {2, true, true}}, false},
        {"done but no longer listed", false, false, {1}, {{2, true, false}}, false},
        {"listed but unknown to the table", false, false, {9}, {{9, true, false}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        userdata::DailyQuestData record;
        record.masterQuestStatus.isUnlock = c.masterUnlocked;
        record.masterQuestStatus.isClaimed = c.masterClaimed;
        record.questIds = c.listed;
        // The tuples give unlocked before claimed while the record takes claimed first. Both are
        // bools, so a mix-up would compile without complaint.
        for (const auto& [id, unlocked, claimed] : c.statuses)
            record.questStatuses.Set(std::to_string(id), userdata::DailyQuestStatus{id, claimed, unlocked});
        EXPECT_EQ(ui::DailyQuestNotify(record, table).IsNotify(), c.notify);
    }
}

// The game's notices on the shipped tables, for a hero whose features are
// all open, with the popups' stand-in signals.
class GameNoticesFixture : public NoticeFixture, protected test_support::GameNoticeWorld {
protected:
    // The listener keeps each parameter and doesn't call OnHide, so a popup counts as open, and
    // the queue waits, until CloseUnlockPopup is called.
    GameNoticesFixture() {
        signals.Bind<ui::ShowNotifyUnlockNewFeatureSignal>().ToValue(unlockPopup);
        unlockPopup->AddListener([this](const ui::ShowNotifyUnlockNewFeatureParameter& shown) {
            ++unlockPopupsAsked;
            unlockPopupsShown.push_back(shown);
        });
    }

    std::shared_ptr<ui::ShowNotifyUnlockNewFeatureSignal> unlockPopup =
        std::make_shared<ui::ShowNotifyUnlockNewFeatureSignal>();
    // Counts every popup asked for and never goes down, unlike the list below, which shrinks as
    // popups are closed.
    int unlockPopupsAsked = 0;
    // The unlock popups open and not closed yet, oldest first.
    std::vector<ui::ShowNotifyUnlockNewFeatureParameter> unlockPopupsShown;
    // The entry is copied and removed before OnHide is called, because OnHide sets the queue going
    // and may lead to a new entry in the same vector. At least one popup must be open, as front on
    // an empty vector is undefined.
    void CloseUnlockPopup() {
        auto shown = unlockPopupsShown.front();
        unlockPopupsShown.erase(unlockPopupsShown.begin());
        shown.OnHide();
    }
};

TEST_F(GameNoticesFixture, AnUnlockNoticeShowsItsPopupMarksTheFeatureAndGoesOnWhenThePopupCloses) {
    config::FeatureUnlockInfo row;
    row.featureName = "Pet";
    row.enableNotify = true;
    row.icon = "icon_pet";
    row.localizeFeatureName = "NO_SUCH_KEY";
    // Both notices share one row; the feature name passed beside it decides which feature is
    // marked as unlocked.
    manager.AddAbsNotify(std::make_shared<ui::UnlockNewFeatureNotify>(helpers::FeatureName::Pet, row, &hero, sources));
    manager.AddAbsNotify(std::make_shared<ui::UnlockNewFeatureNotify>(helpers::FeatureName::Rune, row, &hero, sources));
    int completed = 0;
    manager.Check("worldMap", [&] { ++completed; });
    Ticks(40);
    ASSERT_EQ(unlockPopupsShown.size(), 1u) << "the second notice waits for the first popup to close";
    EXPECT_EQ(unlockPopupsShown.front().IconName, "icon_pet");
    // The mark is set while the popup is still open, so it doesn't depend on the player closing
    // it.
    EXPECT_TRUE(hero.GetFeatureUnlockedData().HasUnlocked(helpers::FeatureName::Pet));
    CloseUnlockPopup();
    Ticks(40);
    ASSERT_EQ(unlockPopupsShown.size(), 1u);
    EXPECT_EQ(completed, 0);
    CloseUnlockPopup();
    Ticks(40);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(unlockPopupsAsked, 2);
    EXPECT_TRUE(hero.GetFeatureUnlockedData().HasUnlocked(helpers::FeatureName::Rune));
    // One save for each feature told of.
    EXPECT_EQ(saves, 2);

    // Both features are marked by now, so neither notice applies and the sequence completes with
    // no popup to close.
    manager.Check("worldMap", [&] { ++completed; });
    Ticks(40);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(unlockPopupsAsked, 2) << "a feature is told of once";
}

TEST_F(GameNoticesFixture, AnUnlockNoticeWithoutItsPopupGoesOnAtOnce) {
    platform::inject::InjectionBinder noPopups;
    // The empty binder is put in place before the notice is made, so the notice finds no popup
    // signal to send.
    sources.signals = &noPopups;
    config::FeatureUnlockInfo row;
    row.featureName = "Pet";
    row.enableNotify = true;
    manager.AddAbsNotify(std::make_shared<ui::UnlockNewFeatureNotify>(helpers::FeatureName::Pet, row, &hero, sources));
    int completed = 0;
    manager.Check("worldMap", [&] { ++completed; });
    Ticks(40);
    EXPECT_EQ(completed, 1) << "nothing waits on a screen that is not there";
}

TEST_F(GameNoticesFixture, TheNewQuestSetIsToldOnceOnTheMainScene) {
    manager.AddAbsNotify(std::make_shared<ui::NewDailyQuestNotify>(sources));
    // The flag is what makes the notice apply, and the notice clears it when it is told, which
    // keeps the next check from telling it again.
    hero.GetDailyQuestData().isNewDailyQuest = true;
    int completed = 0;
    manager.Check("Main", [&] { ++completed; });
    Ticks(40);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(hero.GetDailyQuestData().isNewDailyQuest);
    EXPECT_TRUE(manager.Registered("worldMap").empty());
}

TEST(DoublePackageValueEventBannerNotifyTest, TheBannerShowsOnTheFirstEntryOfEachDayWhileTheEventRuns) {
    test_support::MemoryPreferenceStore preferences;
    // The store is shared by everything that uses PlayerPrefsX and is only pointed to here, so it
    // is taken away again at the end of the test, before the local object dies.
    helpers::PlayerPrefsX::SetStore(&preferences);
    test_support::ManualClockScope clock("2026-03-10T09:00:00");
    bool eventOn = false;
    ui::NoticeSources sources;
    // The variable is read at each call, so a step can switch the event on or off while the banner
    // object stays the same.
    sources.doublePackageValueEventOn = [&] { return eventOn; };
    ui::DoublePackageValueEventBannerNotify banner(sources);
    struct Step {
        const char* now;
        bool eventOn;
        bool shows;
    };
    // The first two steps share one time, so a refused ask doesn't use up the day. 23:59 is
    // refused as the same day, yet 00:01 shows only two minutes later: the date counts, not 24
    // hours gone by.
    for (const Step& step : {Step{"2026-03-10T09:00:00", false, false}, Step{"2026-03-10T09:00:00", true, true},
                             Step{"2026-03-10T23:59:00", true, false}, Step{"2026-03-11T00:01:00", true, true},
                             Step{"2026-03-12T08:00:00", false, false}}) {
        SCOPED_TRACE(step.now);
        clock.Set(step.now);
        eventOn = step.eventOn;
        const bool shows = banner.IsNotify("Main");
        EXPECT_EQ(shows, step.shows);
        // Show runs only after a yes, so the day is taken by a banner that was really shown.
        if (shows) banner.Show();
    }
    helpers::PlayerPrefsX::SetStore(nullptr);
}

TEST_F(GameNoticesFixture, TheFlashSaleAndWinterNoticesFollowTheirTimes) {
    test_support::MemoryPreferenceStore preferences;
    helpers::PlayerPrefsX::SetStore(&preferences);
    test_support::ManualClockScope clock("2026-12-20T10:00:00");
    // The manual clock stands still, so the times below can be set to the exact second around this
    // value.
    const int64_t now = helpers::TimeUtils::CurrentTimeInSecond();

    ui::FlashSaleEventNotify flashSale(sources);
    ui::XmasEventBannerNotify winter(sources);
    EXPECT_FALSE(flashSale.IsNotify("Main")) << "no sale comes";
    EXPECT_FALSE(winter.IsNotify("Main")) << "no winter event";

    // One second early is refused and the exact second is accepted. A new notice is made after
    // each change to the sources, so each answer rests on the sources as they are at that point.
    sources.flashSaleNextTimeAppear = [now] { return now + 1; };
    EXPECT_FALSE(ui::FlashSaleEventNotify(sources).IsNotify("Main"));
    sources.flashSaleNextTimeAppear = [now] { return now; };
    EXPECT_TRUE(ui::FlashSaleEventNotify(sources).IsNotify("Main"));

    sources.winterLoginWindow = [now] { return std::pair<int64_t, int64_t>{now - 10, now}; };
    ui::XmasEventBannerNotify inWindow(sources);
    EXPECT_TRUE(inWindow.IsNotify("Main")) << "the window's end counts";
    inWindow.Show();
    EXPECT_FALSE(inWindow.IsNotify("Main")) << "once a day";
    sources.winterLoginWindow = [now] { return std::pair<int64_t, int64_t>{now + 1, now + 100}; };
    // The stored day is reset because the banner was shown above; without this the once-a-day rule
    // alone would explain the refusal, and the window's start would go untested.
    helpers::PlayerPrefsX::SetInt(helpers::PlayerPrefsX::LAST_TIME_SHOW_XMAST_EVENT_BANNER, 0);
    EXPECT_FALSE(ui::XmasEventBannerNotify(sources).IsNotify("Main")) << "before the window";
    helpers::PlayerPrefsX::SetStore(nullptr);
}

}  // namespace GAME_FILE_LOCAL
