/*
 * Runs the sign-in, load, save and link flows end to end over a local cloud kept in a temporary
 * folder, with fakes for the social network and the games service. A flow asks the controller,
 * which signs in through CirrusAuth, reads the cloud copy, and leaves the winning record in the
 * service locator. Nothing completes by itself: callbacks wait in the main-thread queue and
 * routines wait for frames, so tests call Settle or Tick before reading an answer. The locator,
 * the CirrusAuth instance and the routine host are shared by the whole process, so the fixture
 * installs them before each test and removes them after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Service.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/GamesSignIn.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/cloud/SocialSdk.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/loop/RoutineScheduler.h"
#include "support/config/ShippedRemoteValues.h"
#include "support/core/LogCapture.h"
#include "support/platform/MemorySecureStore.h"
#include "support/platform/TempFolder.h"
#include "userdata/UserData.h"
#include "userdata/cloud/CirrusAuth.h"
#include "userdata/cloud/CirrusCloudDataController.h"
#include "userdata/cloud/CloudSaveSwitches.h"
#include "userdata/cloud/FacebookSocial.h"
#include "userdata/cloud/LoginFlows.h"
#include "userdata/records/CompressedSections.h"

namespace GAME_FILE_LOCAL {

using namespace userdata;
using namespace userdata::cloud;
using platform::cloud::CloudService;

// Counts the notices instead of showing them, so a test can tell a completed save from one stopped
// by the device check.
struct Notices final : LoginNotices {
    void ShowSignedInAnotherDevice() override { ++anotherDevice; }
    void ShowAutoSaveNotice() override { ++saved; }
    int anotherDevice = 0;
    int saved = 0;
};

// The local cloud with the game's sign-in, controller and flows over it, an
// account in the service locator, and a clock for the routines.
class SignIn : public testing::Test {
protected:
    void SetUp() override {
        RegisterCompressedSectionTypes();
        core::KRELCoroutiner::UseTime(time);
        // The service opens before the fakes because both of them issue tokens through its
        // registry; a token from another registry would not be recognised when it is used to sign
        // in.
        auto opened = CloudService::Open({folder.Path(), &queue, platform::cloud::DatabaseRules{"device0", true}});
        // Stops the set-up here, since Value() may only be taken from a result that is Ok.
        if (!opened.Ok()) throw std::runtime_error(opened.ErrorMessage());
        service = std::move(opened).Value();
        remoteConfig.SetDefaults(test_support::ShippedRemoteValues());
        socialSdk = std::make_unique<platform::cloud::LocalSocialSdk>(queue, service->Tokens(), credentials);
        games = std::make_unique<platform::cloud::LocalGamesSignIn>(queue, service->Tokens(), "player0");
        social = std::make_unique<FacebookSocial>(*socialSdk, credentials);
        CirrusAuth::SetAuth(&service->GetAuth());
        // The controller gets plain pointers and the fixture keeps the ownership, so all of these
        // objects must outlive the controller.
        controller = std::make_shared<CirrusCloudDataController>(CirrusCloudDataController::Services{
            &service->Database(CloudService::kDefaultDatabaseUrl), &remoteConfig, social.get(), games.get(), &credentials,
            kDevice, "guest.invalid"});
        core::Service::Set<CirrusCloudDataController>(controller);
        core::Service::Set<LoginNotices>(notices);
        SetAccount(UserDataType::Guest, 100);
    }
    void TearDown() override {
        // Callbacks still waiting run now, while the services they may look up are registered. The
        // removals come after that, and the routine host goes last.
        Settle();
        core::Service::Unset<CirrusCloudDataController>();
        core::Service::Unset<LoginNotices>();
        core::Service::Unset<UserData>();
        CirrusAuth::ClearAuth();
        core::KRELCoroutiner::DestroyHost();
    }

    // Replaces the account in the locator and returns the same pointer, which lets a test ask by
    // identity whether a flow kept this record or put another in its place.
    std::shared_ptr<UserData> SetAccount(UserDataType type, int32_t lastPlayed) {
        auto account = std::make_shared<UserData>();
        account->SetUserType(type);
        account->lasTimePlayed = lastPlayed;
        core::Service::Unset<UserData>();
        core::Service::Set<UserData>(account);
        return account;
    }

    // One frame: the queue drains first, so an answer that arrives in this frame is already
    // visible to the routines resumed at its end.
    void Tick() {
        queue.Drain();
        time.Advance(0.02);
        core::KRELCoroutiner::Host().ResumeFrame();
    }
    // Ten frames are enough for the chains in these tests. Something that needs longer, such as
    // the token poll, has to count its own ticks.
    void Settle() {
        for (int i = 0; i < 10; ++i) Tick();
    }

    // The cloud copy of the signed-in user, or null.
    std::shared_ptr<UserData> CloudCopy() {
        // The optional separates a load that never answered from one that answered with a null
        // record. A null record with an empty message means there is no copy and is returned as
        // null; a message means the load failed and throws. A user must be signed in.
        std::optional<std::pair<std::string, std::shared_ptr<UserData>>> loaded;
        controller->LoadFromCloud(controller->GetCirrusUser(),
                                  [&](std::string message, std::shared_ptr<UserData> record) { loaded.emplace(message, record); });
        Settle();
        if (!loaded || !loaded->first.empty()) throw std::runtime_error("the cloud copy was not read");
        return loaded->second;
    }

    // Writes a cloud copy for the signed-in user.
    void WriteCloudCopy(const UserData& copy) {
        std::optional<bool> written;
        controller->SaveToCloud(controller->GetCirrusUser(), &copy, [&](bool success, std::string) { written = success; });
        Settle();
        // Comparing the optional with true catches both a refused write and one that never
        // answered.
        if (written != true) throw std::runtime_error("the cloud copy was not written");
    }

    std::pair<bool, std::string> LoginGuest() {
        std::optional<std::pair<bool, std::string>> finished;
        // The flows object stays alive through Settle because the login finishes in later frames.
        // The result is declared before it, so it also outlives the flow that writes to it.
        LoginDataManager flows;
        flows.LoginGuest([&](bool success, std::string message) { finished.emplace(success, message); });
        Settle();
        if (!finished) throw std::runtime_error("the guest login never finished");
        return *finished;
    }

    // The device id the controller stamps on saved records; the tests compare lastDeviceId with
    // it.
    static constexpr const char* kDevice = "0123456789abcdef0123456789abcdef";
    test_support::TempFolder folder;
    // Members are destroyed in reverse order, so the controller goes before the social service,
    // the fakes, the store and the cloud it points to, and the queue outlasts them all.
    platform::engine::MainThreadQueue queue;
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    std::unique_ptr<CloudService> service;
    platform::cloud::RemoteConfig remoteConfig;
    test_support::MemorySecureStore credentials;
    std::unique_ptr<platform::cloud::LocalSocialSdk> socialSdk;
    std::unique_ptr<platform::cloud::LocalGamesSignIn> games;
    std::unique_ptr<FacebookSocial> social;
    std::shared_ptr<CirrusCloudDataController> controller;
    std::shared_ptr<Notices> notices = std::make_shared<Notices>();
};

// What each sign-in operation answers, in the game's words.
TEST_F(SignIn, TheSignInServiceAnswersInTheGamesWords) {
    CirrusAuth auth;
    // Adapts a login, whose callback has three arguments, to a pair that can be compared. It drops
    // the user pointer, so the tests ask auth for the id and provider instead.
    const auto login = [&](auto call) {
        std::optional<std::pair<bool, std::string>> answer;
        call([&](bool success, std::string message, const platform::cloud::AuthUser*) { answer.emplace(success, message); });
        Settle();
        if (!answer) throw std::runtime_error("no answer");
        return *answer;
    };
    // The same for creating and linking, whose callbacks carry no user.
    const auto result = [&](auto call) {
        std::optional<std::pair<bool, std::string>> answer;
        call([&](bool success, std::string message) { answer.emplace(success, message); });
        Settle();
        if (!answer) throw std::runtime_error("no answer");
        return *answer;
    };

    ASSERT_TRUE(result([&](auto done) { auth.CreateCirrusAccount("a@guest.invalid", "pw", done); }).first);
    // The address differs from the first only in case and still counts as in use. The call reports
    // success but does not replace the password: the login with "pw" further down still works.
    EXPECT_EQ(result([&](auto done) { auth.CreateCirrusAccount("A@guest.invalid", "other", done); }),
              std::make_pair(true, std::string())) << "an address in use counts as created";
    auth.Logout();
    // This login makes "owner" a user of its own, which the linking checks below rely on to
    // provoke a conflict.
    const std::string owner = service->Tokens().Issue(platform::cloud::TokenRegistry::Issuer::Social, "owner");
    ASSERT_TRUE(login([&](auto done) { auth.LoginWithFacebook(owner, done); }).first);
    EXPECT_EQ(auth.ShowProviderId(), ProviderId::Facebook);
    auth.Logout();
    EXPECT_EQ(auth.ShowUserId(), "");
    EXPECT_EQ(auth.ShowProviderId(), ProviderId::NotAvailable);

    const auto wrong = login([&](auto done) { auth.LoginWithEmail("a@guest.invalid", "nope", done); });
    EXPECT_FALSE(wrong.first);
    // An email failure passes on the whole error text, cause and origin included, while the Google
    // login below gives only the short error name.
    EXPECT_EQ(wrong.second, "The sign-in failed (WrongPassword) \nat LocalAuth\nThe password is wrong\nat the local cloud's sign-in");
    EXPECT_EQ(login([&](auto done) { auth.LoginWithGoogle("unissued", done); }),
              std::make_pair(false, std::string("AuthError.InvalidCredential: ")));
    // An empty token is refused with its own words and not as an invalid credential.
    EXPECT_EQ(login([&](auto done) { auth.LoginWithFacebook("", done); }), std::make_pair(false, std::string("Token is empty")));
    // Nobody is signed in at this point, as the logins since the last Logout all failed. The link
    // reports that, although the token would not be valid either.
    EXPECT_EQ(result([&](auto done) { auth.LinkToGoogle("unissued", done); }),
              std::make_pair(false, std::string("Link data encountered an error(NoSignedInUser)")));

    ASSERT_TRUE(login([&](auto done) { auth.LoginWithEmail("a@guest.invalid", "pw", done); }).first);
    EXPECT_EQ(auth.ShowProviderId(), ProviderId::Cirrus);
    const std::string fresh = service->Tokens().Issue(platform::cloud::TokenRegistry::Issuer::Social, "fresh");
    ASSERT_TRUE(result([&](auto done) { auth.LinkToFacebook(fresh, done); }).first);
    // Nobody else uses "another"; the refusal comes from the signed-in user already having a
    // social link. In the next case the identity itself belongs to the user made earlier. Both end
    // in the same text, so callers cannot tell the two apart.
    const std::string another = service->Tokens().Issue(platform::cloud::TokenRegistry::Issuer::Social, "another");
    EXPECT_EQ(result([&](auto done) { auth.LinkToFacebook(another, done); }).second, "CREDENTIAL_ALREADY_IN_USE") << "code 6";
    const std::string owned = service->Tokens().Issue(platform::cloud::TokenRegistry::Issuer::Social, "owner");
    EXPECT_EQ(result([&](auto done) { auth.LinkToFacebook(owned, done); }).second, "CREDENTIAL_ALREADY_IN_USE") << "code 10";

    // The same cancellation is worded by operation: a link says that it was canceled, while a
    // login and an account creation answer "unknown".
    service->Faults().cancelSignIns = true;
    EXPECT_EQ(result([&](auto done) { auth.LinkToFacebook(owned, done); }).second, "Link data was canceled.");
    EXPECT_EQ(login([&](auto done) { auth.LoginWithEmail("a@guest.invalid", "pw", done); }).second, "unknown");
    EXPECT_EQ(result([&](auto done) { auth.CreateCirrusAccount("b@guest.invalid", "pw", done); }).second, "unknown");
    service->Faults().cancelSignIns = false;
    service->Faults().faultSignIns = true;
    EXPECT_EQ(login([&](auto done) { auth.LoginAnonymously(done); }).second, "unknown");
    EXPECT_EQ(login([&](auto done) { auth.LoginWithGoogle("x", done); }).second, "unknown") << "no sign-in error among the causes";

    // With the instance cleared the callback runs inside the call, so the result is read without a
    // Settle.
    CirrusAuth::ClearAuth();
    std::optional<std::string> refused;
    auth.LoginWithEmail("a@guest.invalid", "pw", [&](bool, std::string message, const platform::cloud::AuthUser*) { refused = message; });
    EXPECT_EQ(refused, "CirrusAuth is not available") << "at once, without the cloud";
    EXPECT_FALSE(auth.IsAuthAvailable());
}

// A guest's first login: the account is made, signed in, the cloud has no
// copy, so the local record stays, is stamped and written; the notice
// follows the write; no secret, nor the user's id, reaches the log.
TEST_F(SignIn, AGuestLoginOverTheLocalCloudKeepsAndWritesTheLocalRecord) {
    // Capturing starts before the login so that the lines it writes can be searched afterwards.
    test_support::LogCapture log;
    const auto local = core::Service::Get<UserData>();
    EXPECT_EQ(LoginGuest(), std::make_pair(true, std::string()));
    // Compares pointers: the login has to keep this very object, not an equal copy, because other
    // holders of the account would otherwise see a stale record.
    EXPECT_EQ(core::Service::Get<UserData>(), local);
    ASSERT_TRUE(controller->HasLoginCirrus());
    EXPECT_EQ(local->cirrusUserId, controller->GetCirrusUserId());
    EXPECT_EQ(local->lastDeviceId, kDevice);
    EXPECT_TRUE(local->HasLinkWith(UserDataType::Guest));
    EXPECT_EQ(notices->saved, 1);
    const auto copy = CloudCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->cirrusUserId, local->cirrusUserId);

    const std::string password = controller->GuestLoginPassword();
    EXPECT_EQ(password.size(), 48u);
    // Each value is searched for in the whole captured text. The counts below make sure the log
    // was not simply empty, which would pass this loop for nothing.
    for (const std::string& secret : {password, controller->GuestLoginEmail(), std::string(kDevice), local->cirrusUserId})
        EXPECT_EQ(log.Text().find(secret), std::string::npos) << "a secret in the log";
    EXPECT_GE(log.Count("Loading the account from the cloud"), 1) << log.Text();
    EXPECT_GE(log.Count("Saving the account to the cloud"), 1) << log.Text();

    // A second login as the same guest finds the same user.
    const std::string user = controller->GetCirrusUserId();
    // Signing out must not disturb the guest's credentials: the next login has to arrive at the
    // same user id and not create a second guest.
    controller->SignOut();
    EXPECT_TRUE(LoginGuest().first);
    EXPECT_EQ(controller->GetCirrusUserId(), user);

    test_support::MemorySecureStore otherInstall;
    // The second controller has its own store and device id. It gets no social or games service,
    // since only the guest password is asked of it.
    CirrusCloudDataController other(CirrusCloudDataController::Services{
        &service->Database(CloudService::kDefaultDatabaseUrl), &remoteConfig, nullptr, nullptr, &otherInstall, "other", "guest.invalid"});
    EXPECT_NE(other.GuestLoginPassword(), password) << "two installs never share a guest secret";
}

// A load's end, as the chains hand it on: no copy is no failure.
TEST_F(SignIn, ALoadReportsNoCopyTheCopyOrAPrefixedFailure) {
    // The login supplies both things the loads need, a signed-in user and a stored copy.
    ASSERT_TRUE(LoginGuest().first);
    const auto load = [&] {
        std::optional<std::pair<std::string, std::shared_ptr<UserData>>> loaded;
        controller->LoadFromCloud(controller->GetCirrusUser(),
                                  [&](std::string message, std::shared_ptr<UserData> record) { loaded.emplace(message, record); });
        Settle();
        if (!loaded) throw std::runtime_error("the load never answered");
        return *loaded;
    };
    EXPECT_NE(load().second, nullptr) << "the guest's login wrote its copy";

    service->Faults().faultReads = true;
    const auto failed = load();
    // A search from the end that starts at position 0 can match only there, so this is a test for
    // the prefix.
    EXPECT_EQ(failed.first.rfind(CirrusCloudDataController::kLoadDataError, 0), 0u) << failed.first;
    EXPECT_EQ(failed.second, nullptr);
    service->Faults().faultReads = false;

    controller->SignOut();
    std::optional<std::pair<std::string, std::shared_ptr<UserData>>> fresh;
    // The token belongs to a newcomer, so the sign-in succeeds and the load finds nothing: an
    // empty message with a null record. Callers must check the record as well as the message.
    controller->GetCirrusDataWithGoogle([&](std::string message, std::shared_ptr<UserData> record) { fresh.emplace(message, record); },
                                        service->Tokens().Issue(platform::cloud::TokenRegistry::Issuer::Games, "newcomer"));
    Settle();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->first, "");
    EXPECT_EQ(fresh->second, nullptr) << "a new user has no copy";

    std::optional<std::string> refused;
    controller->GetCirrusDataWithGoogle([&](std::string message, std::shared_ptr<UserData>) { refused = message; }, "unissued");
    Settle();
    // The controller puts its own prefix before the text that CirrusAuth gives for an unissued
    // token.
    EXPECT_EQ(refused, "Login Cirrus Error: AuthError.InvalidCredential: ");
}

// Which record becomes the account, by the local and the cloud side.
TEST_F(SignIn, TheLoginChoosesBetweenTheLocalRecordAndTheCloudCopy) {
    // One row of the choice: the local record, the optional cloud copy, and which of the two must
    // be in the locator at the end.
    struct Case {
        const char* what;
        UserDataType localType;
        int32_t localPlayed;
        bool cloudExists;
        int32_t cloudPlayed;
        std::string cloudDevice;
        bool cloudWins;
    };
    // A record of type Init loses to any copy, even with 500 against 5. Next comes the device: an
    // id other than kDevice lets the older copy win, while an empty id does not count as another
    // device. Otherwise the later time wins, and it must be strictly later: with 5 on both sides
    // the local record stays.
    const Case cases[] = {
        {"no cloud copy", UserDataType::Init, 5, false, 0, "", false},
        {"a local record that never signed in", UserDataType::Init, 500, true, 5, kDevice, true},
        {"a copy last used on another device", UserDataType::Guest, 500, true, 5, "elsewhere", true},
        {"a newer cloud copy", UserDataType::Guest, 5, true, 500, kDevice, true},
        {"equal times", UserDataType::Guest, 5, true, 5, kDevice, false},
        {"an empty device id, an older copy", UserDataType::Guest, 500, true, 5, "", false},
    };
    GuestLogin flow;
    for (const Case& c : cases) {
        const auto local = SetAccount(c.localType, c.localPlayed);
        std::shared_ptr<UserData> cloud;
        if (c.cloudExists) {
            cloud = std::make_shared<UserData>();
            cloud->lasTimePlayed = c.cloudPlayed;
            cloud->lastDeviceId = c.cloudDevice;
        }
        std::optional<bool> finished;
        // One flow serves all the rows, so each row sets its own listener before comparing; the
        // previous one refers to a variable that no longer exists.
        flow.Listen([&](bool success, std::string) { finished = success; });
        flow.CompareData(cloud);
        Settle();
        EXPECT_EQ(finished, true) << c.what;
        // Identity again: the account is the chosen object itself, not a merge of the two sides.
        EXPECT_EQ(core::Service::Get<UserData>(), c.cloudWins ? cloud : local) << c.what;
        // The guest flow leaves a Guest account whichever side wins, including the local records
        // that began as Init.
        EXPECT_EQ(core::Service::Get<UserData>()->GetUserType(), UserDataType::Guest) << c.what;
    }
}

// A cloud write follows a successful load only; the device check belongs
// to the timed save alone.
TEST_F(SignIn, CloudWritesNeedALoadAndOnlyTheTimedSaveChecksTheDevice) {
    ASSERT_TRUE(LoginGuest().first);
    UserData elsewhere;
    elsewhere.lastDeviceId = "elsewhere";
    elsewhere.lasTimePlayed = 7;
    // Makes the stored copy look as if another device had saved last. The login before it is
    // needed because a write goes to the signed-in user.
    WriteCloudCopy(elsewhere);
    // The guest login has already raised a save notice, so the later checks count from here.
    const int savedBefore = notices->saved;

    LoginDataManager flows;
    // The stored id "elsewhere" differs from kDevice, so this save ends with the other-device
    // notice and leaves the copy alone.
    flows.AutoSave(true);
    Settle();
    EXPECT_EQ(notices->anotherDevice, 1);
    EXPECT_EQ(notices->saved, savedBefore);
    EXPECT_EQ(CloudCopy()->lastDeviceId, "elsewhere") << "nothing written";

    service->Faults().faultReads = true;
    flows.AutoSave(false);
    Settle();
    // The fault is lifted before the check because CloudCopy reads the cloud too and would throw.
    service->Faults().faultReads = false;
    EXPECT_EQ(CloudCopy()->lastDeviceId, "elsewhere") << "no write after a failed load";

    // Saving straight through the flow ignores the other device's id: it overwrites the copy with
    // kDevice and raises exactly one save notice.
    flows.guestLogin.SaveDataToCirrus(false);
    Settle();
    EXPECT_EQ(CloudCopy()->lastDeviceId, kDevice);
    EXPECT_EQ(notices->saved, savedBefore + 1);

    // The cloud user is still signed in here, so it is the account's type alone that holds the
    // write back.
    SetAccount(UserDataType::Init, 1);
    flows.AutoSave(true);
    Settle();
    EXPECT_EQ(notices->saved, savedBefore + 1) << "an account that never signed in is not written";
}

// The games-service token is polled once a frame up to its limit; the
// other platform fails at once.
TEST_F(SignIn, TheGamesServiceLoginWaitsForItsTokenUpToTheLimit) {
    struct Case {
        const char* what;
        int tokenDelay;
        bool succeeds;
    };
    for (const Case& c : {Case{"a token three drains late", 3, true}, Case{"a token that never comes", platform::cloud::LocalGamesSignIn::kNever, false}}) {
        // Signing out first makes each round ask for its token again instead of finding the
        // previous player.
        games->SignOut();
        games->SetTokenDelay(c.tokenDelay);
        std::optional<std::string> token;
        std::optional<std::string> error;
        controller->LoginGoogle([&](std::string given) { token = given; }, [&](std::string message) { error = message; });
        int frames = 0;
        // Frames are counted by hand because the poll outlasts the ten of Settle. The bound of
        // 2000 keeps a login that never answers from hanging the test.
        while (!token && !error && frames < 2000) {
            Tick();
            ++frames;
        }
        EXPECT_EQ(token.has_value(), c.succeeds) << c.what;
        if (!c.succeeds) {
            EXPECT_EQ(error, "Login Google Failed(2).") << c.what;
            // The poll looks once a frame, so a missing token is reported after about
            // kGoogleTokenPolls frames; the three extra allow for starting the routine and
            // delivering the answer.
            EXPECT_GE(frames, CirrusCloudDataController::kGoogleTokenPolls) << c.what;
            EXPECT_LE(frames, CirrusCloudDataController::kGoogleTokenPolls + 3) << c.what;
        }
    }
    // Two logins have run by now, so a count of one shows that the set-up is not repeated for each
    // login.
    EXPECT_EQ(games->ConfigureCount(), 1) << "the client is set up once";

    // With the scale at zero the scaled clock stands still. A poll that waited on it would never
    // reach its limit and the login would hang while the game is paused.
    time.SetTimeScale(0.0f);
    games->SignOut();
    std::optional<std::string> paused;
    controller->LoginGoogle([](std::string) {}, [&](std::string message) { paused = message; });
    for (int i = 0; i < CirrusCloudDataController::kGoogleTokenPolls + 3 && !paused; ++i) Tick();
    EXPECT_EQ(paused, "Login Google Failed(2).") << "the poll counts unscaled time";

    std::optional<std::string> other;
    controller->LoginGameCenter([](std::string) {}, [&](std::string message) { other = message; });
    Settle();
    EXPECT_EQ(other, "Login Game Center Failed(1).");
}

// Linking a guest to the social network: the social login, the guest's own
// flow, then the link; afterwards the social login finds the guest's user.
// A failed social login links nothing.
TEST_F(SignIn, LinkingAGuestToTheSocialNetworkLetsTheSocialLoginFindIt) {
    const auto account = core::Service::Get<UserData>();
    // Links the current account and waits for the answer. The account is passed by reference, and
    // the pointer held above keeps it alive while the chain runs.
    const auto link = [&] {
        std::optional<std::pair<bool, std::string>> answer;
        controller->LinkToFacebook(*account, [&](bool success, std::string message) { answer.emplace(success, message); });
        Settle();
        if (!answer) throw std::runtime_error("the link never answered");
        return *answer;
    };
    // The social login comes first in the chain, so cancelling it ends the link before any cloud
    // user exists.
    socialSdk->SetOutcome(platform::cloud::LocalSocialSdk::Outcome::Cancelled);
    EXPECT_EQ(link(), std::make_pair(false, std::string(FacebookSocial::kCancel)));
    EXPECT_FALSE(controller->HasLoginCirrus()) << "no flow ran";

    socialSdk->SetOutcome(platform::cloud::LocalSocialSdk::Outcome::Success);
    EXPECT_EQ(link(), std::make_pair(true, std::string()));
    EXPECT_EQ(socialSdk->AskedPermissions(), (std::vector<std::string>{"public_profile", "email"}));
    EXPECT_EQ(credentials.Get(FacebookSocial::kTokenKey), social->facebookToken()) << "the token is kept in the protected store";
    // Remembered so that the check after signing out can show that the social login reaches this
    // same user and not a new one.
    const std::string guest = controller->GetCirrusUserId();

    // Without signing out, the equal id at the end would prove nothing, as the guest would still
    // be signed in.
    controller->SignOut();
    std::optional<std::string> loaded;
    controller->GetCirrusFacebookData([&](std::string message, std::shared_ptr<UserData>) { loaded = message; });
    Settle();
    EXPECT_EQ(loaded, "");
    EXPECT_EQ(controller->GetCirrusUserId(), guest);
}

TEST_F(SignIn, TheLoginModeFollowsTheAccountKind) {
    // Init shares the guest flow, so an account that never signed in begins as a guest. The casts
    // also fail on a null result, so each line checks that a flow was made as well as its type.
    EXPECT_NE(dynamic_cast<GuestLogin*>(CirrusCloudDataController::GetLoginMode(UserDataType::Init).get()), nullptr);
    EXPECT_NE(dynamic_cast<GuestLogin*>(CirrusCloudDataController::GetLoginMode(UserDataType::Guest).get()), nullptr);
    EXPECT_NE(dynamic_cast<FacebookLogin*>(CirrusCloudDataController::GetLoginMode(UserDataType::Facebook).get()), nullptr);
    EXPECT_NE(dynamic_cast<GoogleLogin*>(CirrusCloudDataController::GetLoginMode(UserDataType::Google).get()), nullptr);

    UserData linked;
    linked.LinkDataTo(UserDataType::Facebook);
    // The network is set to fail, so if the link asked it anyway the answer would be an error
    // instead of success.
    socialSdk->SetOutcome(platform::cloud::LocalSocialSdk::Outcome::Error);
    std::optional<std::pair<bool, std::string>> answer;
    controller->LinkToFacebook(linked, [&](bool success, std::string message) { answer.emplace(success, message); });
    // Read without a Settle: an account that already has the link is answered inside the call.
    EXPECT_EQ(answer, std::make_pair(true, std::string())) << "already linked: no service is asked";
    EXPECT_TRUE(socialSdk->AskedPermissions().empty());
}

}  // namespace GAME_FILE_LOCAL
