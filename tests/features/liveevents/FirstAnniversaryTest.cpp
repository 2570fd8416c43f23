/*
 * Exercises the first anniversary event from its plain functions up to its popups. The quest chain
 * and claim streak tests call static functions directly, while the login and quest tests build an
 * AnniversaryWorld, send signals through its binder and compare the hero's records with what its
 * listeners heard. QuestScreen adds an opened quest popup on top of that world. A signal is
 * followed by a few frames before results are read, and the switches have to be chosen when a
 * world is built, because its constructor binds them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "features/liveevents/anniversary/FirstAnniversaryEventUtilities.h"
#include "features/liveevents/anniversary/FirstAnniversaryLogin.h"
#include "features/liveevents/anniversary/FirstAnniversaryQuest.h"
#include "features/liveevents/anniversary/FirstAnniversaryQuestPopup.h"
#include "features/liveevents/anniversary/FirstAnniversarySignals.h"
#include "helpers/DateTimeText.h"
#include "platform/cloud/AnalyticsSink.h"
#include "platform/engine/Random.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TestDriver.h"
#include "ui/dialogs/ShellPopups.h"
#include "ui/rewards/RewardViews.h"
#include "services/analytics/Metric.h"
#include "services/rewards/AddRewardParameter.h"
#include "support/config/ManualClockScope.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"
#include "support/services/RecordedEvents.h"
#include "support/ui/ShellWorld.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ItemInfo.h"

namespace GAME_FILE_LOCAL {

using Switches = features::FirstAnniversaryEventUtilities::Switches;
using Granted = std::vector<std::tuple<userdata::ItemType, int32_t, int32_t>>;

// The anniversary's analytics events sent, in order.
std::vector<std::string> AnniversaryEvents(const platform::cloud::RecordingSink& sink) {
    std::vector<std::string> names;
    // rfind with position 0 can match only at the start of the name, so this is a prefix test and
    // the sink's other events are dropped.
    for (const std::string& name : test_support::EngineEventNames(sink))
        if (name.rfind("Feature.Anni", 0) == 0) names.push_back(name);
    return names;
}

// Seconds since 1970 in 32 bits, the width the records store, which reaches to January 2038.
int32_t At(const char* utc) { return static_cast<int32_t>(helpers::DateTimeText::ParseGeneral(utc).SecondsSince1970()); }

// The first pair, x and a, shapes the requirement; xr, ar and b shape the crystals. The two flags
// come in the opposite order, reward first and requirement second, so a swapped pair still
// compiles.
config::FirstAnniversaryQuestConstant Constant(const char* kind, double x, double a, double xr, double ar, double b,
                                              bool rewardById, bool requireById) {
    config::FirstAnniversaryQuestConstant constant;
    constant.questType = kind;
    constant.questRequireConstantX = x;
    constant.questRequireConstantA = a;
    constant.questRewardConstantX = xr;
    constant.questRewardConstantA = ar;
    constant.questRewardConstantB = b;
    constant.rewardRandomById = rewardById;
    constant.requireRandomById = requireById;
    return constant;
}

// A position's requirement and crystals, truncated toward zero; the
// requirement at least 1, the crystals' units at least 1 before the
// multiplier.
TEST(FirstAnniversaryQuestChainTest, RequirementAndRewardFollowThePosition) {
    struct Case {
        const char* name;
        config::FirstAnniversaryQuestConstant constant;
        int32_t id;
        // The crystals expected are the final amount, after the multiplier.
        int32_t require, crystal;
    };
    // By id the requirement is X * id / A: position 3 gives 10 * 3 / 4 = 7.5, cut to 7. The
    // crystals are cut before the multiplier: 5 * 3 / 10 = 1.5 becomes 1, then 1 * 100 = 100,
    // where cutting last would give 150.
    const auto byId = Constant("KILL_MONSTER", 10, 4, 5, 10, 100, true, true);
    // Without the by-id flag the requirement is X alone, so the divisor 4 must leave no trace: 30
    // and not 7. The crystals still divide: 5 / 1.2 is about 4.17, cut to 4, times 2 is 8.
    const auto flat = Constant("SPEND_SOUL", 30, 4, 5, 1.2, 2, false, false);
    // The last two rows reach the lower bound of the requirement by both routes: a flat 0.5, and 1
    // * 3 / 8 = 0.375 by id. Both would be cut to 0, a quest that is complete before it starts,
    // and are raised to 1.
    const std::vector<Case> cases{
        {"position 1 by id: 2.5 and 0.5 raised to 1", byId, 1, 2, 100},
        {"position 2 by id", byId, 2, 5, 100},
        {"position 3 by id: 7.5 and 1.5", byId, 3, 7, 100},
        {"position 4 by id", byId, 4, 10, 200},
        {"flat at any position: X and 5/1.2", flat, 9, 30, 8},
        {"a flat requirement under 1", Constant("PLAY_TOWER", 0.5, 1, 1, 1, 3, false, false), 2, 1, 3},
        {"a requirement by id under 1", Constant("PLAY_TOWER", 1, 8, 1, 1, 3, false, true), 3, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(features::FirstAnniversaryQuestChain::GenerateQuestRequire(c.constant, c.id), c.require);
        EXPECT_EQ(features::FirstAnniversaryQuestChain::GenerateQuestReward(c.constant, c.id), c.crystal);
    }
}

// One quest per constant, ids 1 to the count, each constant's requirement
// drawn once; the kinds' counts are the table's.
TEST(FirstAnniversaryQuestChainTest, TheChainHoldsEachConstantOnce) {
    // The requirements are flat and all different, so each value in the finished chain names the
    // one constant it came from. A constant drawn twice or left out would show in the list of
    // requirements.
    const std::vector<config::FirstAnniversaryQuestConstant> constants{
        Constant("KILL_MONSTER", 10, 1, 1, 1, 1, false, false), Constant("KILL_MONSTER", 20, 1, 1, 1, 1, false, false),
        Constant("KILL_MONSTER", 30, 1, 1, 1, 1, false, false), Constant("KILL_MONSTER", 40, 1, 1, 1, 1, false, false),
        Constant("PLAY_TOWER", 50, 1, 1, 1, 1, false, false),   Constant("NOT_A_KIND", 60, 1, 1, 1, 1, false, false),
    };
    // The order of the chain depends on the generator, so the checks below have to hold for any
    // order and are repeated over several seeds.
    for (int32_t seed : {1, 2, 3, 20261228}) {
        SCOPED_TRACE(seed);
        platform::engine::Random generator(seed);
        const auto chain = features::FirstAnniversaryQuestChain::GenerateQuestInfos(constants, generator);
        ASSERT_EQ(chain.size(), 6u);
        std::vector<int32_t> needs;
        std::map<std::string, int> kinds;
        for (size_t i = 0; i < chain.size(); ++i) {
            // Ids follow the place in the chain and not the constant drawn for it.
            EXPECT_EQ(chain[i].id, static_cast<int32_t>(i + 1));
            needs.push_back(chain[i].require);
            ++kinds[chain[i].questType];
        }
        // Sorting takes the random order out, leaving only the question of which constants were
        // used.
        std::sort(needs.begin(), needs.end());
        EXPECT_EQ(needs, (std::vector<int32_t>{10, 20, 30, 40, 50, 60}));
        // Five is the four KILL_MONSTER constants plus the NOT_A_KIND one, which keeps its place
        // in the chain under the fallback kind.
        EXPECT_EQ(kinds, (std::map<std::string, int>{{"KILL_MONSTER", 5}, {"PLAY_TOWER", 1}})) << "an unknown kind kills monsters";
    }
}

// The claim streak of a quest id counts UTC days: the next day or the same
// one adds 1, two days on starts again.
TEST(FirstAnniversaryQuestRecordTest, TheClaimStreakCountsUtcDays) {
    struct Case {
        const char* name;
        const char* last;  // "" for never
        int32_t streak;
        const char* now;
        int32_t expected;
    };
    // The clock times are picked so that elapsed seconds give the wrong answer. Two minutes across
    // midnight extend the streak from 3 to 4, while 24 hours and one minute, from 23:59 on the 1st
    // to 00:00 on the 3rd, skip a whole date and reset it to 1.
    const std::vector<Case> cases{
        {"a first claim", "", 0, "2026-06-01T09:00:00", 1},
        {"the next day, late to early", "2026-06-01T23:59:00", 3, "2026-06-02T00:01:00", 4},
        {"the same day", "2026-06-01T01:00:00", 3, "2026-06-01T22:00:00", 4},
        {"two days on", "2026-06-01T23:59:00", 3, "2026-06-03T00:00:00", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        userdata::ClaimQuestLog log;
        // A last claim time of 0 is how the record says that the quest was never claimed.
        log.lastTimeClaim = *c.last ? At(c.last) : 0;
        log.continuousDayCount = c.streak;
        features::FirstAnniversaryQuestRecord::Claim(log, At(c.now));
        EXPECT_EQ(log.continuousDayCount, c.expected);
        // The time of the claim is stored in every case, also when the streak starts again, so the
        // next claim is measured from this one.
        EXPECT_EQ(log.lastTimeClaim, At(c.now));
    }
}

// The shell's hero, the anniversary switchboard bound with the switches
// given, the grants, tooltips and analytics heard.
struct AnniversaryWorld {
    // Members are built in order, so the clock is already set when the shell is created, and it
    // outlives the shell on the way down.
    test_support::ManualClockScope clock{"2026-06-01T09:00:00"};
    ui_test::ShellWorld world;
    std::shared_ptr<platform::cloud::RecordingSink> sink = std::make_shared<platform::cloud::RecordingSink>();
    Granted granted;
    std::vector<std::string> tooltips;
    int loginSuccesses = 0, popupUpdates = 0;

    // `analytics`: the analytics go to `sink`.
    explicit AnniversaryWorld(Switches switches, bool analytics = true) {
        // The shell's own switchboard is replaced before a test sends its first signal, so claims
        // and popups meet the switches given here.
        world.Binder().Unbind<features::FirstAnniversaryEventUtilities>();
        world.Binder().Bind<features::FirstAnniversaryEventUtilities>().ToValue(
            std::make_shared<features::FirstAnniversaryEventUtilities>(switches));
        // Without analytics the shell keeps its own Metric and the sink stays empty, so
        // AnniversaryEvents says something only in worlds built with the default.
        if (analytics) {
            world.Binder().Unbind<services::Metric>();
            world.Binder().Bind<services::Metric>().ToValue(std::make_shared<services::Metric>(sink));
        }
        // The listeners capture this, so a world must stay where it was built and not be copied or
        // moved. Items are appended in order across grants; a test interested in one claim clears
        // the list first.
        world.Get<app::AddRewardFromItemInfoSignal>().AddListener([this](std::shared_ptr<app::AddRewardParameter> reward) {
            for (const auto& item : reward->ItemInfos) granted.emplace_back(item->type, item->value, item->quantity);
        });
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& tooltip) { tooltips.push_back(tooltip.message); });
        world.Get<features::OnClaimFirstAnniversaryLoginRewardSuccessSignal>().AddListener([this] { ++loginSuccesses; });
        world.Get<features::UpdateFirstAnniversaryQuestpopupSignal>().AddListener([this] { ++popupUpdates; });
        // The record is dated the day before the clock and carries level 25, which selects the
        // level-20 bracket that the login tests expect in the rewards and in the title.
        userdata::FirstAnniversaryLoginData& login = Login();
        login.timeGenerate = At("2026-05-31T00:00:00");
        login.activatedLv = 25;
    }
    userdata::FirstAnniversaryLoginData& Login() { return world.Hero().GetFirstAnniversaryLoginData(); }
    userdata::FirstAnniversaryQuestData& Quests() { return world.Hero().GetFirstAnniversaryQuestData(); }
    // Sends the claim as a signal, as a button would, and gives it two frames. A refused claim
    // returns normally, so the caller has to look at the record or the counters to learn the
    // outcome.
    void ClaimDay(int32_t day) {
        world.Get<features::ClaimFirstAnniversaryLoginRewardSignal>().Dispatch(day);
        world.Frames(2);
    }
    void Report(config::QuestType type, int32_t value) {
        world.Get<dungeon::UpdateFirstAnniversaryQuestProgressSignal>().Dispatch(type, value);
        world.Frames(1);
    }
    // Looks the quest up by id first because the signal carries the quest itself. The id must be
    // in the chain: a failed ASSERT leaves only this helper, and the test goes on after it.
    void ClaimQuest(int32_t id) {
        const userdata::QuestInfo* quest = features::FirstAnniversaryQuestRecord::GetQuestInfo(Quests(), id);
        ASSERT_NE(quest, nullptr);
        world.Get<features::ClaimFirstAnniversaryQuestRewardSignal>().Dispatch(*quest);
        world.Frames(2);
    }
    // A chain of `count` tower quests, quest n needing n runs for 10 n
    // crystals.
    void Chain(int32_t count) {
        // The fields are id, kind, requirement and crystals, so quest 12 becomes 12 runs for 120
        // crystals. This replaces the list of quests; progress is kept in a separate list of the
        // record.
        std::vector<userdata::QuestInfo> chain;
        for (int32_t id = 1; id <= count; ++id) chain.push_back({id, "PLAY_TOWER", id, 10 * id});
        features::FirstAnniversaryQuestRecord::UpdateListQuest(Quests(), chain);
    }
};

// Turns on the login side only; the quest switches keep their defaults.
Switches LoginOn() {
    Switches on;
    on.loginEvent = true;
    on.loginOver = false;
    on.loginClaimable = true;
    return on;
}

// This release's switches: nothing of the calendar is claimed.
TEST(FirstAnniversaryLoginTest, TheReleaseSwitchesClaimNothing) {
    // The same claim on the same record succeeds in the next test, so the switches alone make the
    // difference here.
    AnniversaryWorld anniversary(features::FirstAnniversaryEventUtilities::kRelease);
    anniversary.ClaimDay(1);
    EXPECT_EQ(anniversary.Login().lastClaimDay, 0);
    EXPECT_TRUE(anniversary.granted.empty());
    EXPECT_EQ(anniversary.loginSuccesses, 0);
}

// With the switches forced on: the days in order, each once, from the
// record's bracket; the record is logged before the grant; days 1 to 7 are
// reported with the streak; a day without a row is refused.
TEST(FirstAnniversaryLoginTest, WithTheSwitchesOnTheDaysAreClaimedInOrder) {
    AnniversaryWorld anniversary(LoginOn());
    // Captures from here on, after the world is built, so the lines of its setup are not counted.
    const test_support::LogCapture log;
    size_t linesAtGrant = 0;
    // Notes how many lines had been logged at the moment of the grant. Each grant overwrites the
    // number, so it has to be used before the next successful claim.
    anniversary.world.Get<app::AddRewardFromItemInfoSignal>().AddListener(
        [&](std::shared_ptr<app::AddRewardParameter>) { linesAtGrant = log.Lines().size(); });
    anniversary.ClaimDay(2);
    EXPECT_EQ(anniversary.Login().lastClaimDay, 0) << "not in order";
    anniversary.ClaimDay(1);
    EXPECT_EQ(anniversary.Login().lastClaimDay, 1);
    EXPECT_EQ(anniversary.granted, (Granted{{userdata::ItemType::Soul, 2000, 1}})) << "day 1 of the level-20 sheet";
    const auto lines = log.Lines();
    // With no line logged before the grant, the index below would wrap around to a huge value, so
    // the test stops here instead.
    ASSERT_GE(linesAtGrant, 1u);
    // The line just before the count taken at the grant is the last one logged ahead of it. If the
    // grant came first, a failure in between could give the reward again from a record that still
    // shows it unclaimed.
    EXPECT_NE(lines[linesAtGrant - 1].second.find("\"lastClaimDay\""), std::string::npos) << "the record's JSON before the grant";
    anniversary.ClaimDay(1);
    // The count covers the refused day 2 and the repeated day 1 as well: three claims sent, one
    // success.
    EXPECT_EQ(anniversary.loginSuccesses, 1) << "claimed once";

    // One UTC day later, so the claim of day 2 carries the streak from 1 to 2.
    anniversary.clock.Set("2026-06-02T09:00:00");
    anniversary.ClaimDay(2);
    EXPECT_EQ(anniversary.Login().continousDayCount, 2);
    // The exact list also shows that the two refused claims sent no event.
    EXPECT_EQ(AnniversaryEvents(*anniversary.sink),
              (std::vector<std::string>{"Feature.AnniLoginDay1", "Feature.AnniLoginDay2"}));
    EXPECT_EQ(test_support::EngineParamText(*anniversary.sink, "Feature.AnniLoginDay2", "continuousDayCount"), "2");

    // Sets the record straight to day 7, which makes day 8 the next in order. Its refusal can then
    // come only from the missing row and not from the order rule.
    anniversary.Login().lastClaimDay = 7;
    anniversary.ClaimDay(8);
    EXPECT_EQ(anniversary.Login().lastClaimDay, 7) << "no row for day 8";
    EXPECT_EQ(anniversary.loginSuccesses, 2);
}

// The calendar with the switches on: the record's bracket in the title,
// day 1 on offer, its tap claims it; drawn over the screen.
TEST(FirstAnniversaryLoginPopupTest, TheCalendarShowsTheBracketAndClaimsByTap) {
    AnniversaryWorld anniversary(LoginOn());
    anniversary.world.Get<ui::ShowFirstAnniversaryLoginPopupSignal>().Dispatch();
    // The popup's objects are looked up by path below, so it has to be open first.
    anniversary.world.Opened();
    platform::ui::TestDriver& driver = anniversary.world.Driver();
    const std::string panel = "UI_Camera2/FirstAnniversaryLoginPopup/Panel";
    EXPECT_EQ(driver.Text(panel + "/Title"), "Anniversary calendar (level 20+)");
    EXPECT_TRUE(driver.IsShown(panel + "/Days/Day1/CanClaim"));
    EXPECT_FALSE(driver.IsShown(panel + "/Days/Day2/CanClaim"));
    // The period text and the claim are decided apart: the period reads as ended while the forced
    // switch still lets day 1 be claimed below.
    EXPECT_EQ(driver.Text(panel + "/Time"), "The anniversary has ended") << "the shipped period is over";
    test_support::TempFolder folder;
    anniversary.world.SavePng(folder.Path() / "anniversary-login.png");
    EXPECT_FALSE(anniversary.world.DrawsMissingSprite(200, 120, 1080, 600));
    // Tapping the button instead of calling ClaimDay also covers the way from the button to the
    // claim signal.
    ASSERT_TRUE(driver.Tap(panel + "/Days/Day1/CanClaim"));
    anniversary.world.Frames(3);
    EXPECT_EQ(anniversary.Login().lastClaimDay, 1);
    EXPECT_TRUE(driver.IsShown(panel + "/Days/Day1/Claimed"));
}

// Progress counts only the active quest's kind, uncapped; a report without
// a chain leaves the first progress entry and nothing else.
TEST(FirstAnniversaryQuestProgressTest, OnlyTheActiveQuestsKindCounts) {
    AnniversaryWorld anniversary(features::FirstAnniversaryEventUtilities::kRelease);
    // No chain exists yet, so the run reported here is lost: the entry for quest 1 is created with
    // progress 0, and the popup is not told to update.
    anniversary.Report(config::QuestType::PLAY_TOWER, 1);
    ASSERT_EQ(anniversary.Quests().progresses.size(), 1u);
    EXPECT_EQ(anniversary.Quests().progresses[0].id, 1);
    EXPECT_EQ(anniversary.Quests().progresses[0].progress, 0);
    EXPECT_EQ(anniversary.popupUpdates, 0);

    anniversary.Chain(3);
    anniversary.Report(config::QuestType::KILL_MONSTER, 40);
    EXPECT_EQ(anniversary.Quests().progresses.back().progress, 0) << "another kind is lost";
    // Quest 1 needs a single run, yet the reports add up to 1 + 2 = 3.
    anniversary.Report(config::QuestType::PLAY_TOWER, 1);
    anniversary.Report(config::QuestType::PLAY_TOWER, 2);
    EXPECT_EQ(anniversary.Quests().progresses.back().progress, 3) << "not capped at the requirement";
    // One update for each report that counted; the KILL_MONSTER report and the one before the
    // chain sent none.
    EXPECT_EQ(anniversary.popupUpdates, 2);
}

// Claims: refused short of the requirement; the crystals and the milestone
// of the position in one grant, then the next quest; the last quest's claim
// finishes the chain, later claims are refused and the badge is off.
TEST(FirstAnniversaryQuestClaimTest, AClaimGrantsTheQuestAndItsMilestoneThenMovesOn) {
    AnniversaryWorld anniversary(features::FirstAnniversaryEventUtilities::kRelease);
    anniversary.Chain(12);
    // Quest 1 needs one run and has none, so the claim ends in a tooltip.
    anniversary.ClaimQuest(1);
    EXPECT_EQ(anniversary.tooltips, std::vector<std::string>{"The quest is not completed yet"});
    EXPECT_TRUE(anniversary.granted.empty());

    // Quest n needs n runs, so progress n just meets the requirement. Each claim appends the entry
    // of the next quest, which is why back() is the active one on every round and is fetched anew.
    for (int32_t id = 1; id <= 11; ++id) {
        anniversary.Quests().progresses.back().progress = id;
        anniversary.ClaimQuest(id);
    }
    EXPECT_EQ(anniversary.Quests().progresses.back().id, 12);
    // Drops the rewards of quests 1 to 11, so that the comparison below sees the claim of quest 12
    // alone.
    anniversary.granted.clear();
    anniversary.Quests().progresses.back().progress = 12;
    // The badge fetches the record through the callback on each question, so the same object can
    // be asked before and after the claim.
    const features::AnniversaryQuestNotiy badge([&anniversary] { return &anniversary.Quests(); });
    EXPECT_TRUE(badge.IsNotify());
    anniversary.ClaimQuest(12);
    EXPECT_EQ(anniversary.granted, (Granted{{userdata::ItemType::Crystal, 120, 1}, {userdata::ItemType::Crystal, 40, 1}}))
        << "quest 12's crystals and the milestone at 12";
    EXPECT_TRUE(features::FirstAnniversaryEventUtilities::HasFinishedAllQuest(anniversary.Quests()));
    EXPECT_FALSE(badge.IsNotify());
    // Twelve quests were claimed but only those at the milestones, 6 and 12, are reported.
    EXPECT_EQ(AnniversaryEvents(*anniversary.sink),
              (std::vector<std::string>{"Feature.AnniQuest6", "Feature.AnniQuest12"}));
    anniversary.ClaimQuest(12);
    EXPECT_EQ(anniversary.tooltips.back(), "The reward is already claimed");
    // Twelve logs for twelve successful claims: neither the early claim of quest 1 nor the
    // repeated one of quest 12 added an entry.
    EXPECT_EQ(anniversary.Quests().claimQuestLogs.size(), 12u);
}

// The quest screen over a chain of `count` tower quests with the active
// quest at `active` (the quests before it claimed).
struct QuestScreen {
    AnniversaryWorld anniversary{features::FirstAnniversaryEventUtilities::kRelease, false};
    // Not owned: the popup belongs to the shell and is usable only while the world lives.
    features::FirstAnniversaryQuestPopup* popup = nullptr;

    QuestScreen(int32_t count, int32_t active, bool activeClaimed = false) {
        anniversary.Chain(count);
        auto& progresses = anniversary.Quests().progresses;
        // Entries hold id, progress and claimed. Quests before the active one get progress equal
        // to their requirement and count as claimed; the active one starts at 0, or is finished
        // too with activeClaimed. With active 4 that is 1, 2 and 3 claimed and 4 at 0. The record
        // is filled before the popup opens, so its first drawing already shows this state.
        for (int32_t id = 1; id <= active; ++id) progresses.push_back({id, id < active || activeClaimed ? id : 0, id < active || activeClaimed});
        anniversary.world.Get<ui::ShowFirstAnniversaryQuestPopupSignal>().Dispatch();
        anniversary.world.Opened();
        popup = ui::ShellPopup<features::FirstAnniversaryQuestPopup>(anniversary.world.Binder());
    }
    features::FirstAnniversaryQuestRewardContainer& Strip() { return *popup->RewardContainer(); }
    // The index is the view's place in the strip, 0 to 4, and not a quest id.
    platform::engine::SceneObject& Cell(int i) { return *Strip().Cells()[static_cast<size_t>(i)]; }
    float X(int i) { return Cell(i).GetTransform().LocalPosition().x; }
    std::string Label(int i) { return anniversary.world.Driver().Text(PathOf(*Cell(i).FindChild("Label"))); }
    bool Ticked(int i) { return anniversary.world.IsShown(PathOf(*Strip().RewardViews()[static_cast<size_t>(i)]->wgTick.Get())); }
    std::string Icon(int i) {
        return platform::ui::parts::ComponentOf<platform::ui::Sprite>(Strip().RewardViews()[static_cast<size_t>(i)]->sp_icon)->spriteName;
    }
    // Walks up to the root and puts each parent's name in front, giving the slash-separated path
    // the test driver looks objects up by, such as UI_Camera2/FirstAnniversaryQuestPopup/Panel.
    static std::string PathOf(const platform::engine::SceneObject& object) {
        std::string path = object.Name();
        for (const platform::engine::SceneObject* up = object.Parent(); up != nullptr; up = up->Parent()) path = up->Name() + "/" + path;
        return path;
    }
};

// The strip holds the active quest and up to two quests either side, the
// active one at x = 0, those before it ticked, those after it hidden.
TEST(FirstAnniversaryQuestPopupTest, TheStripCentresTheActiveQuest) {
    struct Case {
        int32_t count, active;
        std::vector<int32_t> shown;  // quest ids by view
        int centre;                  // the view at x = 0
    };
    // At either end of the chain the strip does not fill up from the other side: quest 1 shows
    // three views with the active one first, quest 20 shows three with the active one last.
    const std::vector<Case> cases{{20, 1, {1, 2, 3}, 0}, {20, 10, {8, 9, 10, 11, 12}, 2}, {20, 20, {18, 19, 20}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("quest " + std::to_string(c.active) + " of " + std::to_string(c.count));
        QuestScreen screen(c.count, c.active);
        ASSERT_NE(screen.popup, nullptr);
        ASSERT_EQ(screen.Strip().Cells().size(), 5u);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            // Used views come first and the spare ones at the end are inactive, so their position
            // and label are not checked.
            const bool shown = static_cast<size_t>(i) < c.shown.size();
            EXPECT_EQ(screen.Cell(i).ActiveInHierarchy(), shown);
            if (!shown) continue;
            const int32_t id = c.shown[static_cast<size_t>(i)];
            // Views stand 160 units apart. With quest 10 active the centre is view 2, so quest 8
            // in view 0 sits at (0 - 2) * 160 = -320 and quest 12 at 320.
            EXPECT_FLOAT_EQ(screen.X(i), static_cast<float>(i - c.centre) * 160.0f);
            EXPECT_EQ(screen.Label(i), "[B4B4B4FF]" + std::to_string(id));
            EXPECT_EQ(screen.Ticked(i), id < c.active);
            // The lock icon has to appear exactly on the quests after the active one, so a lock on
            // an earlier quest fails as well.
            EXPECT_EQ(screen.Icon(i) == "icon_lock", id > c.active);
        }
    }
}

// The bar counts the quests done; the claim button shows once the active
// quest is reached; a finished chain fills the bar, hides both buttons and
// tells the time to the next chain; the milestones sit at their share of
// the chain (the shipped table: 18 quests, milestones at 6, 12 and 18).
TEST(FirstAnniversaryQuestPopupTest, TheBarTheButtonsAndTheMilestonesFollowTheChain) {
    {
        // The inner block ends this world before the finished one is built, so the two manual
        // clocks never overlap.
        QuestScreen screen(18, 4);
        EXPECT_EQ(screen.anniversary.world.Driver().Text("UI_Camera2/FirstAnniversaryQuestPopup/Panel/Progress/FirstAnniversaryQuestProgressContainer/Count"), "3");
        const auto& milestones = screen.popup->ProgressContainer()->MilestoneViews();
        ASSERT_EQ(milestones.size(), 3u);
        // The bar is 700 wide with its middle at 0, so the milestone at 6 of 18 sits at (1/3 -
        // 1/2) * 700, about -116.7, and the one at 18 at the right end, 350. The position is read
        // from the view's parent, which is what gets placed along the bar.
        EXPECT_NEAR(milestones[0]->Owner().Parent()->GetTransform().LocalPosition().x, (6.0f / 18.0f - 0.5f) * 700.0f, 0.01f);
        EXPECT_NEAR(milestones[2]->Owner().Parent()->GetTransform().LocalPosition().x, 350.0f, 0.01f);
        EXPECT_TRUE(screen.anniversary.world.IsShown(QuestScreen::PathOf(*screen.Strip().btn_desc.Get())));
        EXPECT_FALSE(screen.anniversary.world.IsShown(QuestScreen::PathOf(*screen.Strip().btn_claim.Get())));
        EXPECT_EQ(screen.anniversary.world.Driver().Text(QuestScreen::PathOf(*screen.Strip().lb_desc.Get())), "Climb the tower: 0/4");

        // Quest 4 needs four runs. The popup is already open, so the report also has to reach it
        // and swap the description button for the claim button.
        screen.anniversary.Report(config::QuestType::PLAY_TOWER, 4);
        EXPECT_TRUE(screen.anniversary.world.IsShown(QuestScreen::PathOf(*screen.Strip().btn_claim.Get())));
        ASSERT_TRUE(screen.anniversary.world.Driver().Tap(QuestScreen::PathOf(*screen.Strip().btn_claim.Get())));
        screen.anniversary.world.Frames(3);
        EXPECT_EQ(screen.anniversary.Quests().progresses.back().id, 5) << "the tap claimed quest 4";
        test_support::TempFolder folder;
        screen.anniversary.world.SavePng(folder.Path() / "anniversary-quests.png");
        EXPECT_FALSE(screen.anniversary.world.DrawsMissingSprite(160, 80, 1120, 640));
    }
    // All 18 quests are claimed, so no entry follows the last one and the strip has nothing left
    // to offer.
    QuestScreen finished(18, 18, true);
    const auto& strip = finished.Strip();
    EXPECT_EQ(finished.anniversary.world.Driver().Text("UI_Camera2/FirstAnniversaryQuestPopup/Panel/Progress/FirstAnniversaryQuestProgressContainer/Count"), "18");
    EXPECT_FALSE(finished.anniversary.world.IsShown(QuestScreen::PathOf(*strip.btn_claim.Get())));
    EXPECT_FALSE(finished.anniversary.world.IsShown(QuestScreen::PathOf(*strip.btn_desc.Get())));
    EXPECT_TRUE(finished.anniversary.world.IsShown(QuestScreen::PathOf(*strip.lb_nextDay.Get())));
    // The clock stands at 09:00 and the next chain is due at midnight UTC, 24 - 9 = 15 hours
    // later.
    EXPECT_EQ(finished.anniversary.world.Driver().Text(QuestScreen::PathOf(*strip.lb_nextDay.Get())), "New quests in 15h0m");
}

}  // namespace GAME_FILE_LOCAL
