/*
 * Drives the account linking popup by taps, from sign-in to the saved or loaded result, against a
 * local cloud service. Cloud answers wait in the fixture's queue until Settle drains it, so the
 * helpers that start a request settle before they return. Results are read from four places: the
 * tooltips collected from their signal, the count of success callbacks, the device account in the
 * service locator, and the cloud's copy read back through the controller. The server clock is a
 * pair of fields the tests set.
 */
#include "ui/account/LinkAccountPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/GamesSignIn.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/cloud/SocialSdk.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "services/startup/StartUpSignals.h"
#include "services/state/PlayState.h"
#include "support/config/ShippedRemoteValues.h"
#include "support/platform/MemorySecureStore.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ShellWorld.h"
#include "ui/account/AccountSignals.h"
#include "userdata/UserData.h"
#include "userdata/cloud/CirrusAuth.h"
#include "userdata/cloud/CirrusCloudDataController.h"
#include "userdata/cloud/CloudSaveSwitches.h"
#include "userdata/cloud/FacebookSocial.h"
#include "userdata/records/CompressedSections.h"

namespace GAME_FILE_LOCAL {

using ui_test::ShellWorld;
using userdata::UserData;
using userdata::cloud::CirrusCloudDataController;

// Paths from the scene's root. The tests find widgets by them, so renaming an object in a popup's
// template breaks the tests that use its path.
constexpr const char* kLink = "UI_Camera3/LinkAccountPopup";
constexpr const char* kSelection = "UI_Camera3/FacebookDataSelectionPopup";
constexpr const char* kConfirmYes = "UI_Camera3/ConfirmPopup/Panel/Right";
constexpr const char* kTooltipText = "UI_Camera4/TooltipPopup/Frame/Text";
// Seconds in a day. 1700000000 is 80000 s past a day's start, so the constant below is 1699920000
// + 43200 = 1699963200. Being noon, it leaves room to go back an hour and stay in the same day.
constexpr int32_t kDay = 86400;
// Noon of a day, in server seconds.
constexpr int32_t kServerNoon = 1700000000 - 1700000000 % kDay + kDay / 2;

// Without the selection the account would hold a hero but have no current one, and the flows tell
// a device or a cloud with a hero from one without.
std::shared_ptr<UserData> AccountWithHero(const std::string& name) {
    auto account = std::make_shared<UserData>();
    auto& hero = account->AddCharacter(std::make_unique<userdata::MainCharacterData>());
    hero.SetDisplayName(name);
    account->SetSelectCharacter(hero.id);
    return account;
}

// The shell over the local cloud: its sign-in, the game's cloud controller
// in the service locator, a device account, and a server clock the test
// sets.
class LinkAccountTest : public testing::Test {
protected:
    // Built from the bottom up: the sign-ins need the service's tokens, the social wrapper needs
    // the SDK, and the controller takes pointers to all of them, which the fixture goes on owning.
    // The shell is a member, so it is already running when this starts.
    void SetUp() override {
        userdata::RegisterCompressedSectionTypes();
        auto opened = platform::cloud::CloudService::Open({folder.Path(), &queue, platform::cloud::DatabaseRules{kDevice, true}});
        if (!opened.Ok()) throw std::runtime_error(opened.ErrorMessage());
        service = std::move(opened).Value();
        remoteConfig.SetDefaults(test_support::ShippedRemoteValues());
        socialSdk = std::make_unique<platform::cloud::LocalSocialSdk>(queue, service->Tokens(), credentials);
        games = std::make_unique<platform::cloud::LocalGamesSignIn>(queue, service->Tokens(), "player0");
        social = std::make_unique<userdata::cloud::FacebookSocial>(*socialSdk, credentials);
        // Held outside the fixture and pointing into the service, which is why TearDown clears it
        // before the service goes.
        userdata::cloud::CirrusAuth::SetAuth(&service->GetAuth());
        controller = std::make_shared<CirrusCloudDataController>(CirrusCloudDataController::Services{
            &service->Database(platform::cloud::CloudService::kDefaultDatabaseUrl), &remoteConfig, social.get(), games.get(),
            &credentials, kDevice, "guest.invalid"});
        core::Service::Set<CirrusCloudDataController>(controller);
        SetDevice(AccountWithHero("Mira"));
        // Replies at once, in milliseconds. The seconds are widened first because 1699963200 *
        // 1000 does not fit in 32 bits. Both fields are read on every request, so a test can cut
        // the connection or move the clock halfway through.
        helpers::TimeUtils::SetServerTimeFetcher([this](auto reply) { reply(serverOnline, int64_t{serverSeconds} * 1000); });
        // Keeps every message in order; the tests compare the whole list, so an extra tooltip
        // fails them too.
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](dungeon::ShowTooltipParameter p) { tooltips.push_back(p.message); });
        world.Get<app::LoadTitleSceneSignal>().AddListener([this] { ++titleLoads; });
        // A load made from this scene goes back to the title; the tests of loading count on it.
        app::PlayState()->SetCurrentScene("Main");
    }
    // Settles first, so that answers still queued find the controller and the account in place.
    // The rest undoes what outlives the fixture: the time fetcher holds this object's address, and
    // the locator would pass the account on to the next test.
    void TearDown() override {
        Settle();
        helpers::TimeUtils::SetServerTimeFetcher(nullptr);
        core::Service::Unset<CirrusCloudDataController>();
        core::Service::Unset<UserData>();
        userdata::cloud::CirrusAuth::ClearAuth();
    }

    // Swaps the whole account, so a pointer taken from Device() earlier still refers to the old
    // one.
    void SetDevice(std::shared_ptr<UserData> account) {
        core::Service::Unset<UserData>();
        core::Service::Set<UserData>(std::move(account));
    }
    // Two queues are at work: this one carries the cloud's answers, and the shell drains its own
    // inside Frames. Taking turns lets an answer change the interface and the interface send the
    // next request. The default of 30 frames is 0.6 s of game time, longer than a popup needs to
    // scale in.
    void Settle(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            queue.Drain();
            world.Frames(1);
        }
    }
    // Signs in with the social network and writes the cloud's copy.
    void WriteCloud(const UserData& copy) {
        // Stays empty until the save answers, which tells no answer from a refusal; the check
        // below rejects both.
        std::optional<bool> written;
        // The save is sent from inside the sign-in's answer, since it needs the signed-in user.
        // The lambdas refer to locals and to the caller's copy, so Settle has to run before this
        // returns.
        controller->GetCirrusFacebookData([&](std::string, std::shared_ptr<UserData>) {
            controller->SaveToCloud(controller->GetCirrusUser(), &copy, [&](bool ok, std::string) { written = ok; });
        });
        Settle();
        if (written != true) throw std::runtime_error("the cloud copy was not written");
    }
    // Needs a user signed in earlier, by WriteCloud or Flow. Returns null when no account was
    // delivered within the settled frames.
    std::shared_ptr<UserData> CloudCopy() {
        std::shared_ptr<UserData> read;
        controller->LoadFromCloud(controller->GetCirrusUser(), [&](std::string, std::shared_ptr<UserData> r) { read = r; });
        Settle();
        return read;
    }
    // Opens the linking popup and signs in with the social network.
    void Flow(bool isSave) {
        // The callback counts successes, so the tests can tell one report from none or two.
        world.Get<ui::ShowLinkAccountPopupSignal>().Dispatch(ui::ShowLinkAccountPopupParameter([this] { ++succeeded; }, isSave));
        world.Opened();
        Tap(std::string(kLink) + "/Panel/Methods/Facebook");
        Settle();
    }
    // A tap that does not land fails the test without stopping it, and names the object that took
    // the touch with up to two of its parents, which shows what lay on top.
    void Tap(const std::string& path) {
        if (world.Driver().Tap(path)) return;
        auto* hit = world.Get<platform::ui::UiEventSystem>().LastHit();
        ADD_FAILURE() << path << " covered by " << (hit ? hit->Name() + " of " + hit->Parent()->Name() + " of " + (hit->Parent()->Parent() ? hit->Parent()->Parent()->Name() : "") : std::string("nothing"));
    }
    // Answers the comparison and then the confirmation that follows it, waiting for each popup to
    // scale in before tapping. A failed ASSERT leaves only this helper; the test goes on.
    void Confirm() {
        world.Opened();
        ASSERT_TRUE(world.Driver().Tap(std::string(kSelection) + "/Panel/Yes"));
        world.Opened();
        ASSERT_TRUE(world.Driver().Tap(kConfirmYes));
        Settle();
    }
    // Looked up anew each time, because a load may put another account in the locator.
    std::shared_ptr<UserData> Device() { return core::Service::Get<UserData>(); }

    // The same id goes to the database's rules and to the controller.
    static constexpr const char* kDevice = "0123456789abcdef0123456789abcdef";
    test_support::TempFolder folder;
    // Declared before the service, the sign-ins and the shell, so it outlives them all on
    // destruction.
    platform::engine::MainThreadQueue queue;
    std::unique_ptr<platform::cloud::CloudService> service;
    platform::cloud::RemoteConfig remoteConfig;
    test_support::MemorySecureStore credentials;
    std::unique_ptr<platform::cloud::LocalSocialSdk> socialSdk;
    std::unique_ptr<platform::cloud::LocalGamesSignIn> games;
    std::unique_ptr<userdata::cloud::FacebookSocial> social;
    std::shared_ptr<CirrusCloudDataController> controller;
    ShellWorld world;
    bool serverOnline = true;
    int32_t serverSeconds = kServerNoon;
    std::vector<std::string> tooltips;
    int succeeded = 0;
    int titleLoads = 0;
};

// The first save to an empty cloud writes at once, keeping the cloud's
// absent counters as 0 on the device, and reports once.
TEST_F(LinkAccountTest, ASaveOverAnEmptyCloudWritesAtOnceAndReportsOnce) {
    // Values other than 0, so that the zeros expected after the save can only have been written by
    // it.
    Device()->lastTimeLoaded = 77;
    Device()->todayLoadAvailable = 2;
    Flow(true);
    EXPECT_FALSE(world.IsShown(kSelection));
    EXPECT_EQ(tooltips, std::vector<std::string>{"Saved to the cloud"});
    EXPECT_EQ(succeeded, 1);
    EXPECT_FALSE(world.IsShown(kLink));
    EXPECT_EQ(Device()->lastTimeLoaded, 0);
    EXPECT_EQ(Device()->todayLoadAvailable, 0);
    // Saving also ties the device's account to the cloud user.
    EXPECT_FALSE(Device()->cirrusUserId.empty());
    // Read back from the cloud, so the test covers what was stored and not only what the popup
    // reported.
    const auto cloud = CloudCopy();
    ASSERT_TRUE(cloud && cloud->GetCurrentCharacterData());
    EXPECT_EQ(cloud->GetCurrentCharacterData()->GetDisplayName(), "Mira");
    EXPECT_EQ(cloud->todayLoadAvailable, 0);
}

// The cloud copy has no loads left, yet the save goes through: the limit holds for loading only,
// and the label that shows it stays empty.
TEST_F(LinkAccountTest, ASaveOverACloudHeroAsksFirstAndHasNoDailyLimit) {
    auto old = AccountWithHero("Old");
    old->todayLoadAvailable = 0;
    WriteCloud(*old);
    Flow(true);
    ASSERT_TRUE(world.IsShown(kSelection));
    // Nothing is reported while the player has still to choose.
    EXPECT_TRUE(tooltips.empty());
    EXPECT_EQ(world.Driver().Text(std::string(kSelection) + "/Panel/Available"), "");
    EXPECT_EQ(world.Driver().Text(std::string(kSelection) + "/Panel/Previews/Local/Name"), "Mira");
    EXPECT_EQ(world.Driver().Text(std::string(kSelection) + "/Panel/Previews/Cloud/Name"), "Old");
    Confirm();
    EXPECT_EQ(tooltips, std::vector<std::string>{"Saved to the cloud"});
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(CloudCopy()->GetCurrentCharacterData()->GetDisplayName(), "Mira");
}

// The back key closes the top popup alone. Cancelling is neither success nor failure, so no
// tooltip appears and the callback is not run.
TEST_F(LinkAccountTest, CancellingTheSelectionEndsTheFlowWithoutAResult) {
    WriteCloud(*AccountWithHero("Old"));
    Flow(true);
    ASSERT_TRUE(world.IsShown(kSelection));
    world.Opened();
    world.PressBack();
    Settle();
    EXPECT_FALSE(world.IsShown(kSelection));
    EXPECT_TRUE(world.IsShown(kLink)) << "the linking popup stays";
    EXPECT_TRUE(tooltips.empty());
    EXPECT_EQ(succeeded, 0);
}

// An account without a hero must not replace one that has a hero. The linking popup stays open and
// success is not reported.
TEST_F(LinkAccountTest, ASaveFromADeviceWithoutAHeroOverACloudHeroIsRefused) {
    WriteCloud(*AccountWithHero("Old"));
    SetDevice(std::make_shared<UserData>());
    Flow(true);
    EXPECT_EQ(tooltips, std::vector<std::string>{"Create a hero before saving over the cloud's"});
    EXPECT_TRUE(world.IsShown(kLink));
    EXPECT_EQ(succeeded, 0);
}

TEST_F(LinkAccountTest, SignInFailuresAndAnEmptyCloudAreTooltips) {
    // The outcome is set on the SDK, so the failure passes through the social wrapper, which puts
    // its own text in place of the network's.
    socialSdk->SetOutcome(platform::cloud::LocalSocialSdk::Outcome::Error);
    Flow(false);
    ASSERT_EQ(tooltips.size(), 1u);
    EXPECT_EQ(tooltips[0], userdata::cloud::FacebookSocial::kLoginError) << "the network's own text is not shown";
    EXPECT_TRUE(world.IsShown(kLink));
    socialSdk->SetOutcome(platform::cloud::LocalSocialSdk::Outcome::Success);
    // Cleared so that the second try is judged by its own message. The popup is still open, so its
    // button is tapped again without a new Flow.
    tooltips.clear();
    ASSERT_TRUE(world.Driver().Tap(std::string(kLink) + "/Panel/Methods/Facebook"));
    Settle();
    // The sign-in now works, but this test never wrote a cloud copy, so there is nothing to load.
    EXPECT_EQ(tooltips, std::vector<std::string>{"The cloud holds no hero"});
    EXPECT_EQ(succeeded, 0);
}

// Loading onto a device without a hero takes the cloud's account at once:
// a new day's loads less the one taken, stamped with the last server time.
TEST_F(LinkAccountTest, ALoadOntoADeviceWithoutAHeroSkipsTheComparison) {
    WriteCloud(*AccountWithHero("Old"));
    // Asks for the time once beforehand, so that a last server time is known for the stamp checked
    // below.
    helpers::TimeUtils::UpdateServerTimeInSecond([](bool) {});
    // Held until the end of the test, so the loaded account cannot be given the same address and
    // the comparison of pointers is sound.
    const auto before = std::make_shared<UserData>();
    SetDevice(before);
    Flow(false);
    EXPECT_FALSE(world.IsShown(kSelection));
    const auto loaded = Device();
    ASSERT_NE(loaded, before) << "the service locator holds the loaded account";
    EXPECT_EQ(loaded->GetCurrentCharacterData()->GetDisplayName(), "Old");
    // Three loads for the new day, less this one.
    EXPECT_EQ(loaded->todayLoadAvailable, 2);
    EXPECT_EQ(loaded->lastTimeLoaded, kServerNoon);
    EXPECT_EQ(loaded->cirrusUserId, controller->GetCirrusUserId());
    EXPECT_EQ(tooltips, std::vector<std::string>{"Loaded from the cloud"});
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(titleLoads, 1) << "from the main scene the game restarts at the title";
    // The count is written back to the cloud as well; kept on the device alone, it would be lost
    // with the next load.
    EXPECT_EQ(CloudCopy()->todayLoadAvailable, 2);
}

// One state of the cloud's counters and what the popup makes of it: lastLoaded is in server
// seconds, shown is the label's whole text, and loads tells whether Yes leads on to a load or to a
// refusal.
struct DayCase {
    const char* what;
    int32_t lastLoaded;
    int32_t leftInCloud;
    const char* shown;
    bool loads;
};

// Takes over the whole cloud fixture and adds only the parameter.
class LoadsAcrossDays : public LinkAccountTest, public testing::WithParamInterface<DayCase> {};

// The daily limit of three loads, counted by server days.
TEST_P(LoadsAcrossDays, TheDailyLimitCountsByServerDays) {
    const DayCase& c = GetParam();
    auto cloud = AccountWithHero("Old");
    cloud->lastTimeLoaded = c.lastLoaded;
    cloud->todayLoadAvailable = c.leftInCloud;
    WriteCloud(*cloud);
    Flow(false);
    ASSERT_TRUE(world.IsShown(kSelection));
    EXPECT_EQ(world.Driver().Text(std::string(kSelection) + "/Panel/Available"), c.shown);
    world.Opened();
    // The label alone does not settle the case: Yes is tapped even with no loads left, since the
    // refusal comes only then.
    Tap(std::string(kSelection) + "/Panel/Yes");
    Settle();
    // A refusal leaves the device's hero alone and the comparison open, and no confirmation is
    // there to answer.
    if (!c.loads) {
        EXPECT_EQ(tooltips, std::vector<std::string>{"No loads left today"});
        EXPECT_EQ(Device()->GetCurrentCharacterData()->GetDisplayName(), "Mira");
        EXPECT_TRUE(world.IsShown(kSelection));
        return;
    }
    // No Opened is needed here: the 30 frames of Settle have already given the confirmation time
    // to scale in.
    Tap(kConfirmYes);
    Settle();
    EXPECT_EQ(tooltips, std::vector<std::string>{"Loaded from the cloud"});
    EXPECT_EQ(Device()->GetCurrentCharacterData()->GetDisplayName(), "Old");
    EXPECT_EQ(Device()->lastTimeLoaded, kServerNoon);
    // A case that loads with 0 left is a new day, so 3 - 1 = 2 remain; with 1 left on the same
    // day, 1 - 1 = 0 remain.
    EXPECT_EQ(Device()->todayLoadAvailable, c.leftInCloud == 0 ? 2 : c.leftInCloud - 1);
    EXPECT_EQ(succeeded, 1);
}

// An hour before noon is still the same server day, so the stored count holds. A full day before
// is the previous one, so a stored 0 counts as three again.
INSTANTIATE_TEST_SUITE_P(LinkAccountTest, LoadsAcrossDays,
                         testing::Values(DayCase{"same day, none left", kServerNoon - 3600, 0, "Loads left today: 0/3", false},
                                         DayCase{"the next day gives three again", kServerNoon - kDay, 0,
                                                 "Loads left today: 3/3", true},
                                         DayCase{"same day, one left", kServerNoon - 3600, 1, "Loads left today: 1/3", true}));

// Without the server's time the daily limit cannot be counted, so the load fails and the device
// keeps its hero.
TEST_F(LinkAccountTest, ALoadWithoutTheServerTimeFailsAndFromTheTitleItStaysThere) {
    WriteCloud(*AccountWithHero("Old"));
    serverOnline = false;
    Flow(false);
    EXPECT_EQ(tooltips, std::vector<std::string>{"Can't connect to server!"});
    EXPECT_EQ(Device()->GetCurrentCharacterData()->GetDisplayName(), "Mira");

    serverOnline = true;
    tooltips.clear();
    // The second try starts from the title, where the account is loaded all the same but no title
    // load is asked for, so titleLoads stays 0.
    app::PlayState()->SetCurrentScene("TitleScene");
    ASSERT_TRUE(world.Driver().Tap(std::string(kLink) + "/Panel/Methods/Facebook"));
    Settle();
    Confirm();
    EXPECT_EQ(tooltips, std::vector<std::string>{"Loaded from the cloud"});
    EXPECT_EQ(titleLoads, 0);
    app::PlayState()->SetCurrentScene("Main");
}

// The method's button is hidden and cannot be tapped, so the method is built and called directly.
TEST_F(LinkAccountTest, TheIosGamesServiceStaysHiddenAndFailsAtOnce) {
    world.Get<ui::ShowLinkAccountPopupSignal>().Dispatch(ui::ShowLinkAccountPopupParameter([] {}, true));
    world.Opened();
    EXPECT_FALSE(world.IsShown(std::string(kLink) + "/Panel/Methods/GameCenter"));
    EXPECT_TRUE(world.IsShown(std::string(kLink) + "/Panel/Methods/Google"));
    std::optional<std::pair<bool, std::string>> result;
    auto method = std::make_shared<ui::LinkAccountPopup::GameCenterMethod>(controller, &world.Binder());
    method->Save([&](bool ok, std::string message) { result.emplace(ok, message); });
    // Checked with no Settle in between: the failure has to arrive before Save returns.
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->first);
    EXPECT_EQ(result->second, CirrusCloudDataController::kLoginGameCenterFailed1);
}

}  // namespace GAME_FILE_LOCAL
