/*
 * Checks the rating, save and name prompts from two sides. The popup tests dispatch a show signal
 * into a shell world, tap buttons by their scene path and then read the recorded analytics, the
 * account and the callbacks. The notice tests skip the taps and ask IsNotify directly, after
 * setting the play state and account fields it depends on. Both sides share one account with one
 * selected hero, registered as a global service for the length of a test. The list of nodes that
 * the rating notice obeys is tested first, on its own, from remote config values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/levelup/LevelUpSignals.h"
#include "core/Service.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "services/rewards/AddRewardParameter.h"
#include "services/state/PlayState.h"
#include "support/config/ShippedRemoteValues.h"
#include "support/ui/ShellWorld.h"
#include "ui/account/AccountSignals.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/notices/PromptNotices.h"
#include "ui/ports/AnalyticsPort.h"
#include "ui/prompts/PromptPopups.h"
#include "ui/prompts/PromptSignals.h"
#include "ui/prompts/RatingDataManager.h"
#include "userdata/UserData.h"

namespace GAME_FILE_LOCAL {

using ui_test::ShellWorld;

struct ListCase {
    const char* what;
    std::optional<std::string> remote;  // none: the built-in default
    std::vector<int32_t> ids;
    int32_t maximum;
};

TEST(RatingDataManagerTest, TheRemoteListSetsTheNodesAndTheMaximum) {
    // In the rows where something parses, the maximum is the number of ids kept, not of parts
    // given. " 101, 2 05 ,x7" has three parts; without its spaces "2 05" reads as 205, x7 is
    // dropped, and two ids give a maximum of 2.
    const ListCase cases[] = {
        {"the built-in default", std::nullopt, {9, 19, 29}, 3},
        {"spaces removed, a part that is no number skipped", " 101, 2 05 ,x7", {101, 205}, 2},
        {"an empty value keeps the defaults and the maximum", "", {0, 1, 2, 3, 4}, 3},
        {"nothing parses: no node and a maximum of 0", "a,b,,", {}, 0},
        {"a part with a tail is no number", "12abc,13", {13}, 1},
    };
    for (const ListCase& c : cases) {
        auto remote = std::make_shared<platform::cloud::RemoteConfig>();
        auto defaults = test_support::ShippedRemoteValues();
        // Only the key under test is replaced, on top of the full set of shipped values. A row
        // without a remote value thus tests the shipped list itself.
        if (c.remote) defaults.Set(ui::RatingDataManager::kRemoteKey, *c.remote);
        remote->SetDefaults(defaults);
        ui::RatingDataManager manager(remote);
        EXPECT_EQ(manager.GetDungeonIDtoShowRatingPopUpList(), c.ids) << c.what;
        EXPECT_EQ(manager.NumberOfShowingRatingPopUpMax(), c.maximum) << c.what;
    }
}

// What analytics hears of the rating prompt, in order.
class RecordingAnalytics final : public ui::AnalyticsPort {
public:
    bool GetBool(const std::string&) override { return false; }
    int32_t GetInt(const std::string&) override { return 0; }
    std::string GetString(const std::string&) override { return {}; }
    int32_t GetMarketingLevelUpLevel() override { return 0; }
    void SendMarketingLevelUp(userdata::MainCharacterData&) override {}
    bool IsTrackingSetCharacterName() override { return false; }
    void EndTrackSetCharacterName(double) override {}
    void SendGeneralSetCharacterName(userdata::MainCharacterData&, const std::string&) override {}
    // The overrides that matter here write a short text with their number into one shared list, so
    // a test can compare the order across different kinds of event. The others do nothing or
    // return a neutral value.
    void StartTrackSetCharacterName(double) override { events.push_back("name timer"); }
    void SendSocialAskForRateShow(const userdata::MainCharacterData&, int32_t node) override {
        events.push_back("show " + std::to_string(node));
    }
    void SendSocialAskForRateRate5Star(const userdata::MainCharacterData&, int32_t node) override {
        events.push_back("five stars " + std::to_string(node));
    }
    void SendSocialAskForRateRateComplete(const userdata::MainCharacterData&, int32_t result) override {
        events.push_back("vote " + std::to_string(result));
    }
    bool IsTrackingOfEnterMainScene() override { return false; }
    void EndTrackEnterMainScene(double) override {}
    void SendEnterMainScene() override {}
    void SendGeneralScene(dungeon::SceneLocation, double) override {}
    void StartTrackGeneralScene(dungeon::SceneLocation, double) override {}
    void SendShopClickIconInMainScene(userdata::MainCharacterData&, const std::string&, int32_t) override {}
    void SendShopAndIapClickHotDeal(userdata::MainCharacterData&) override {}
    void SendShopAndIapClickFirstTimePurchase(userdata::MainCharacterData&) override {}
    std::vector<std::string> events;
};

// The shell with an account of one hero, the analytics recorded and the
// adventure node 9 last entered.
class PromptsTest : public testing::Test {
protected:
    void SetUp() override {
        auto& hero = account->AddCharacter(std::make_unique<userdata::MainCharacterData>());
        hero.groupId = 1;
        account->SetSelectCharacter(hero.id);
        core::Service::Set<userdata::UserData>(account);
        // The shell comes with its own binding for this port, which has to go before the recorder
        // can take its place. It must happen before a prompt is shown, or its first events would
        // miss the list.
        world.Binder().Unbind<ui::AnalyticsPort>();
        world.Binder().Bind<ui::AnalyticsPort>().ToValue(analytics).CrossContext();
        // This node is the number that later appears in events such as "show 9", and it is on the
        // default rating list.
        app::PlayState()->SetCurrentAdventureDungeon(9);
        app::PlayState()->SetBattleModeLogic(nullptr);
    }
    // The service registration outlives the fixture unless it is removed, and the next test would
    // then find this test's account.
    void TearDown() override { core::Service::Unset<userdata::UserData>(); }

    bool Tap(const std::string& path) {
        const bool reached = world.Driver().Tap(path);
        // A failed tap names the object that took the hit, with its parent and grandparent, since
        // another popup lying on top is the usual thing to look for. ADD_FAILURE does not stop the
        // test, so callers wrap Tap in ASSERT_TRUE.
        if (!reached) {
            auto* hit = world.Get<platform::ui::UiEventSystem>().LastHit();
            ADD_FAILURE() << path << " covered by " << (hit ? hit->Name() + " of " + hit->Parent()->Name() + " of " + (hit->Parent()->Parent() ? hit->Parent()->Parent()->Name() : "") : std::string("nothing"));
        }
        world.Frames(2);
        return reached;
    }

    std::shared_ptr<userdata::UserData> account = std::make_shared<userdata::UserData>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    ShellWorld world;
    int closed = 0;
};

constexpr const char* kRate = "UI_Camera2/AskForRatePopup";

struct VoteCase {
    const char* what;
    const char* button;
    std::vector<std::string> events;
};

// Each way out of the rating prompt closes it once, tweened out and off the
// stack, with its events in order.
TEST_F(PromptsTest, TheRatingPromptsVotesSendTheirEventsInOrder) {
    const VoteCase cases[] = {
        {"five stars", "/Panel/FiveStars", {"show 9", "vote 2", "five stars 9", "vote 1"}},
        {"closed", "/Panel/Close", {"show 9", "vote 2"}},
    };
    for (const VoteCase& c : cases) {
        // The world and the account live on from row to row, so the list, the counter and the
        // rated mark of the row before must be reset before the prompt opens again.
        analytics->events.clear();
        closed = 0;
        account->hasRateApp = false;
        world.Get<ui::ShowAskForRatePopupSignal>().Dispatch([this] { ++closed; });
        world.Opened();
        ASSERT_TRUE(Tap(std::string(kRate) + c.button)) << c.what;
        world.Seconds(0.5f);
        EXPECT_EQ(analytics->events, c.events) << c.what;
        EXPECT_EQ(closed, 1) << c.what;
        EXPECT_FALSE(world.IsShown(kRate)) << c.what << ": hidden once its tween out ended";
        // Only the five stars row expects four events, so the size of its list tells which row
        // must leave the account marked.
        EXPECT_EQ(account->HasRateApp(), c.events.size() == 4) << c.what << ": only five stars mark the account";
    }
}

TEST_F(PromptsTest, AOneStarVoteSaysSorryAndClosesWithOneEvent) {
    world.Get<ui::ShowAskForRatePopupSignal>().Dispatch([this] { ++closed; });
    world.Opened();
    ASSERT_TRUE(Tap(std::string(kRate) + "/Panel/OneStar"));
    // Unlike the two ways out tested above, this one never sends "vote 2", neither now nor when
    // the prompt closes later.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"show 9", "vote 0"}));
    EXPECT_EQ(world.Driver().Text("UI_Camera4/ErrorPopup/Panel/Content"), "Sorry to hear it. Tell us what to improve!");
    // The prompt's own callback has to wait for the second popup. If it ran at the tap, whatever
    // follows the prompt would start underneath the apology.
    EXPECT_EQ(closed, 0) << "open until the error popup's button";
    world.Opened();
    ASSERT_TRUE(Tap("UI_Camera4/ErrorPopup/Panel/Button"));
    world.Seconds(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(analytics->events.size(), 2u) << "no event more";
    EXPECT_FALSE(world.IsShown(kRate));
}

// The save prompt leads into a cloud save and pays its crystals after each
// successful save started from it.
TEST_F(PromptsTest, TheSavePromptPaysItsRewardOnEachSuccessfulSave) {
    std::vector<ui::ShowLinkAccountPopupParameter> requests;
    // This listener only records the request. The test then plays the part of the account screens
    // and calls OnSuccess itself.
    world.Get<ui::ShowLinkAccountPopupSignal>().AddListener(
        [&requests](ui::ShowLinkAccountPopupParameter p) { requests.push_back(p); });
    std::vector<std::shared_ptr<app::AddRewardParameter>> rewards;
    world.Get<app::AddRewardFromItemInfoSignal>().AddListener(
        [&rewards](std::shared_ptr<app::AddRewardParameter> p) { rewards.push_back(p); });
    const char* save = "UI_Camera2/AskForSavePopup";
    // Two rounds show that the reward is not a one-time payment. Neither the closed counter nor
    // the lists are reset, so after round 2 each must stand at 2.
    for (int showing = 1; showing <= 2; ++showing) {
        world.Get<ui::ShowAskForSavePopupSignal>().Dispatch([this] { ++closed; });
        world.Opened();
        EXPECT_EQ(world.Driver().Text(std::string(save) + "/Panel/Reward/Value"), "20");
        EXPECT_EQ(account->lastTimeShowAskForSave, helpers::TimeUtils::CurrentTimeInSecond());
        ASSERT_TRUE(Tap(std::string(save) + "/Panel/Save"));
        ASSERT_EQ(requests.size(), static_cast<std::size_t>(showing));
        EXPECT_TRUE(requests.back().IsSave);
        requests.back().OnSuccess();
        // The save itself is the account screens' part: their popup goes.
        world.Driver().Find("UI_Camera3/LinkAccountPopup")->SetActive(false);
        // The popups opened on the way are put away by hand, so that the second round does not
        // start with those of the first still up.
        world.Seconds(0.5f);
        // The crystals are shown: the player closes their popup.
        if (auto* shown = world.Driver().Find("UI_Camera4/RewardReceivePopup")) shown->SetActive(false);
        EXPECT_EQ(closed, showing);
        EXPECT_FALSE(world.IsShown(save));
    }
    // The size proves that the second save paid again; the contents are then checked on the first
    // reward alone.
    ASSERT_EQ(rewards.size(), 2u);
    const auto& reward = *rewards[0];
    EXPECT_EQ(reward.rewardReason, userdata::RewardReason::AskForSave);
    ASSERT_EQ(reward.ItemInfos.size(), 1u);
    EXPECT_EQ(reward.ItemInfos[0]->type, userdata::ItemType::Crystal);
    EXPECT_EQ(reward.ItemInfos[0]->value, 20);
    EXPECT_TRUE(reward.showPopup);
}

struct NameCase {
    const char* typed;
    bool accepted;
};

// Names count UTF-16 units: 3 to 14 are taken, 2 and 15 refused with the
// tooltip; a character beyond the basic plane counts two.
TEST_F(PromptsTest, TheNamePopupTakesTypedNamesOfAValidLength) {
    // The bounds are met exactly: "Abc" has 3 units and the long name 14. The four escaped bytes
    // are one character of two units, so with the "A" before it the name has 3 and passes, while
    // alone it has 2 and is refused. Counting bytes would accept it with 4, and counting
    // characters would refuse both.
    const NameCase cases[] = {
        {"Ab", false},
        {"Abc", true},
        {"Abcdefghijklmn", true},
        {"A\xF0\x9F\x98\x80", true},
        {"\xF0\x9F\x98\x80", false},
    };
    const std::string popup = "UI_Camera2/ChangeDisplayNamePopup";
    for (const NameCase& c : cases) {
        std::vector<std::string> named;
        // Records how many names had arrived when the popup hid. It stays -1 if the popup never
        // hides, is 0 if it hides first, and would be 1 if the name came first.
        int hiddenAt = -1;
        world.Get<ui::ShowChangeDisplayNamePopupSignal>().Dispatch(ui::ShowChangeDisplayNameParameter(
            [&] { hiddenAt = static_cast<int>(named.size()); }, [&named](std::string name) { named.push_back(name); }));
        world.Opened();
        EXPECT_FALSE(world.Driver().Find(popup + "/Panel/Input")->GetComponent<platform::ui::InputField>()->Value().empty())
            << "the dice named the hero";
        // Type is given no target, so the tap on the field has to come before it.
        ASSERT_TRUE(Tap(popup + "/Panel/Input"));
        auto* field = world.Driver().Find(popup + "/Panel/Input")->GetComponent<platform::ui::InputField>();
        // The suggested name must go first, or the length checked would not be that of the typed
        // text alone.
        field->SetValue("");
        world.Driver().Type(c.typed);
        ASSERT_TRUE(Tap(popup + "/Panel/Confirm"));
        if (c.accepted) {
            EXPECT_EQ(named, std::vector<std::string>{c.typed});
            EXPECT_EQ(hiddenAt, 0) << "hidden before the name is handed on";
            EXPECT_FALSE(world.IsShown(popup));
        } else {
            EXPECT_TRUE(named.empty()) << c.typed;
            EXPECT_TRUE(world.IsShown(popup));
            EXPECT_EQ(world.Driver().Text("UI_Camera4/TooltipPopup/Frame/Text"), "A name has 3 to 14 characters");
            world.PressBack();
            EXPECT_TRUE(world.IsShown(popup)) << "the back key does not leave it";
            // A refused name leaves the popup open and the back key does not help, so the test
            // hides it itself before the next row opens it again.
            world.Driver().Find(popup)->SetActive(false);
            world.Seconds(3.0f);
        }
    }
    // The list is never cleared in this test, so its front is the first event since the start: the
    // timer starts before anything else is recorded.
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_EQ(analytics->events.front(), "name timer");
}

// The notices' conditions, with the numbers of the tables.
class PromptNoticesTest : public PromptsTest {
protected:
    // Only the signals and the hero lookup are filled in. The lookup captures the fixture and
    // reads the account at each call, so a change of the hero made after the notice was built
    // still counts. A notice must not outlive the fixture.
    ui::NoticeSources Sources() {
        ui::NoticeSources sources;
        sources.signals = &world.Binder();
        sources.currentHero = [this] { return account->GetCurrentCharacterData(); };
        return sources;
    }
};

TEST_F(PromptNoticesTest, TheNameNoticeAppliesToAHeroNamedExactlyGuest) {
    ui::ChangeDisplayNameNotify notice(Sources());
    EXPECT_TRUE(notice.IsByPassCheckTutorial());
    // The comparison respects case, which is why "guest" does not apply.
    for (const auto& [name, applies] : std::vector<std::pair<std::string, bool>>{{"Guest", true}, {"guest", false}, {"Mira", false}}) {
        account->GetCurrentCharacterData()->SetDisplayName(name);
        EXPECT_EQ(notice.IsNotify("Main"), applies) << name;
    }
    std::vector<std::string> renamed;
    world.Get<app::ChangeDisplayNameSignal>().AddListener([&renamed](std::string n) { renamed.push_back(n); });
    int continued = 0;
    std::vector<ui::ShowChangeDisplayNameParameter> shown;
    world.Get<ui::ShowChangeDisplayNamePopupSignal>().AddListener(
        [&shown](ui::ShowChangeDisplayNameParameter p) { shown.push_back(p); });
    // The loop above left the hero named "Mira", for whom IsNotify is false. Process opens the
    // popup all the same: it relies on the caller having asked first.
    notice.Process([&continued] { ++continued; }, [] {});
    ASSERT_FALSE(shown.empty());
    // The test plays the popup and keeps its order, hide first and then the name. The two calls
    // together must continue the sequence once, not twice.
    shown.back().OnHide();
    shown.back().Output("Mira");
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(renamed, std::vector<std::string>{"Mira"});
}

TEST_F(PromptNoticesTest, TheRatingNoticeCountsAShowingWhenItApplies) {
    auto rating = world.Binder().Get<ui::RatingDataManager>();
    ui::AskForRateNotify notice(Sources(), rating);
    // An ask that applies spends the go-ahead, so it is set again before each one. Without this,
    // later refusals would prove nothing about the node, the count or the vote.
    const auto ask = [&] {
        app::PlayState()->SetEnableNotiAskForRate(true);
        return notice.IsNotify("Main");
    };
    app::PlayState()->SetEnableNotiAskForRate(false);
    // SetUp left node 9 current, which is on the list, so the missing go-ahead is the only reason
    // for this refusal.
    EXPECT_FALSE(notice.IsNotify("Main")) << "not without the go-ahead";
    app::PlayState()->SetCurrentAdventureDungeon(8);
    EXPECT_FALSE(ask()) << "node 8 is not on the list 9, 19, 29";
    app::PlayState()->SetCurrentAdventureDungeon(9);
    EXPECT_TRUE(ask());
    EXPECT_EQ(account->GetNumberOfClosingRatePopUp(), 1) << "counted when it applies";
    EXPECT_FALSE(app::PlayState()->IsEnableNotiAskForRate()) << "the go-ahead is spent";
    EXPECT_FALSE(ask()) << "asked once at a node";
    for (int32_t node : {19, 29}) {
        app::PlayState()->SetCurrentAdventureDungeon(node);
        EXPECT_TRUE(ask()) << node;
    }
    // Nodes 9, 19 and 29 have each counted one showing, so the count is 3. Forgetting which nodes
    // were asked takes away the other reason to refuse node 9, and only the maximum of 3 is left.
    account->ratingDict = {};
    app::PlayState()->SetCurrentAdventureDungeon(9);
    EXPECT_FALSE(ask()) << "three closings reach the maximum";
    // With the count back at 0 and the asked nodes still cleared, only the vote can refuse now.
    account->numberofCloseRatePopUp = 0;
    account->RateApp();
    EXPECT_FALSE(ask()) << "never once rated";
}

TEST_F(PromptNoticesTest, TheSaveNoticeWaitsForTheSessionAndTheCooldown) {
    ui::AskForSaveNotify notice(Sources());
    // The table: 20 minutes of play, 720 minutes between two showings.
    const int32_t now = helpers::TimeUtils::CurrentTimeInSecond();
    struct Case {
        const char* what;
        int32_t played;
        int32_t sinceShown;
        bool applies;
    } cases[] = {
        {"both reached", 1200, 43200, true},
        {"a second short of the session", 1199, 43200, false},
        {"a second short of the cooldown", 1200, 43199, false},
    };
    // Both limits are inclusive: 20 minutes are 1200 seconds and 720 minutes are 43200, and
    // exactly these values apply. The other rows take one second from one limit and keep the other
    // met, so each refusal has a single cause.
    for (const Case& c : cases) {
        app::PlayState()->timeStartPlayCurrentCharacter = now - c.played;
        account->lastTimeShowAskForSave = now - c.sinceShown;
        app::PlayState()->SetEnableNotiAskForSave(true);
        EXPECT_EQ(notice.IsNotify("Main"), c.applies) << c.what;
        // Only the first row puts this to the test, as the other two would refuse on their times
        // alone.
        EXPECT_FALSE(notice.IsNotify("Main")) << c.what << ": the go-ahead is spent";
    }
    // The fraction of a second is cut off, not rounded: 20.999 minutes are 1259.94 seconds, which
    // gives 1259 and not 1260.
    EXPECT_EQ(ui::ConvertToSecond(20.999), 1259);
}

}  // namespace GAME_FILE_LOCAL
