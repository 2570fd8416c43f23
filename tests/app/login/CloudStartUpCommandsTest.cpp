/*
 * Runs the cloud start-up and login commands against a local cloud service, with time that moves
 * only when a test ticks it. The fixture binds the cloud platform into an injection binder and
 * registers the login flows as services; each test then executes a command and ticks until the
 * command is no longer retained. Results are read from the binder, the play state, the signals and
 * the account. Much of that state is process-wide, so the fixture and the loops over cases clear
 * it explicitly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/context/StartCommand.h"
#include "app/login/CirrusAvailability.h"
#include "app/login/CloudPlatform.h"
#include "app/login/CloudStartUpCommands.h"
#include "app/login/LoginGameCmd.h"
#include "core/Service.h"
#include "core/routines/KRELCoroutiner.h"
#include "helpers/utils/NetworkUtils.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/DependencyCheck.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/loop/RoutineScheduler.h"
#include "platform/http/RoutingHttpClient.h"
#include "platform/inject/InjectionBinder.h"
#include "services/startup/StartUpSignals.h"
#include "services/state/PlayState.h"
#include "support/core/LogCapture.h"
#include "support/platform/MemorySecureStore.h"
#include "support/platform/TempFolder.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/dialogs/WaitResponseManager.h"
#include "userdata/UserData.h"
#include "userdata/cloud/CirrusAuth.h"
#include "userdata/cloud/CirrusCloudDataController.h"
#include "userdata/cloud/LoginFlows.h"

namespace GAME_FILE_LOCAL {

// The application context's binder with the machine's cloud bound, and the
// clock its routines run on.
class CloudStartUp : public testing::Test {
protected:
    // The time source is installed first, so routines started from here on follow the manual
    // clock. The cloud parts are filled in before they are bound, because the commands find them
    // through the binder.
    void SetUp() override {
        core::KRELCoroutiner::UseTime(time);
        auto opened = platform::cloud::CloudService::Open({folder.Path(), &queue, platform::cloud::DatabaseRules{"device0", true}});
        // An exception here is reported by the test framework as a failure and the test body is
        // skipped, so no test runs without a cloud service.
        if (!opened.Ok()) throw std::runtime_error(opened.ErrorMessage());
        cloud->service = std::move(opened).Value();
        cloud->dependencies = dependencies;
        cloud->queue = &queue;
        cloud->credentials = &credentials;
        cloud->deviceId = "device0";
        sources->binder = &binder;
        binder.Bind<app::SubSystemSources>().ToValue(sources);
        binder.Bind<app::CloudPlatform>().ToValue(cloud);
        // The login flows, as the manager set-up registers them.
        auto flows = std::make_shared<userdata::cloud::LoginDataManager>();
        core::Service::Set<userdata::cloud::LoginDataManager>(flows);
        // The auto-save manager is built on the same flows object that was registered just above,
        // so both services work from one set of flows.
        core::Service::Set<userdata::cloud::AutoSaveCloudManager>(std::make_shared<userdata::cloud::AutoSaveCloudManager>(*flows));
    }
    void TearDown() override {
        // A few more frames let queued callbacks and routines run out while the services they may
        // use are still registered.
        for (int i = 0; i < 5; ++i) Tick();
        core::Service::Unset<userdata::cloud::CirrusCloudDataController>();
        core::Service::Unset<userdata::cloud::LoginDataManager>();
        core::Service::Unset<userdata::cloud::AutoSaveCloudManager>();
        core::Service::Unset<userdata::cloud::LoginNotices>();
        core::Service::Unset<userdata::UserData>();
        // An online login points the static auth at the fixture's cloud service, which is
        // destroyed with the fixture, so the pointer must be dropped here. The routine host goes
        // last, after the services.
        userdata::cloud::CirrusAuth::ClearAuth();
        core::KRELCoroutiner::DestroyHost();
    }

    // One frame of 0.02 seconds. The queue is drained before the routines resume, so a callback
    // already posted to the main thread is seen by the waiting routines in the same frame.
    void Tick() {
        queue.Drain();
        time.Advance(0.02);
        core::KRELCoroutiner::Host().ResumeFrame();
    }

    // Empty means that nothing has been published yet, which differs from a published false. A
    // comparison with either true or false fails while it is empty.
    std::optional<bool> Published() const {
        const auto availability = binder.TryGet<app::CirrusAvailability>();
        if (!availability) return std::nullopt;
        return availability->IsAvailable();
    }

    // The order of these members matters. The time source is built from the clock and the
    // dependency check from the queue, so clock and queue must be declared before them.
    // Destruction runs in reverse, so the binder goes first.
    test_support::TempFolder folder;
    platform::engine::MainThreadQueue queue;
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    test_support::MemorySecureStore credentials;
    std::shared_ptr<platform::cloud::LocalDependencyCheck> dependencies = std::make_shared<platform::cloud::LocalDependencyCheck>(queue);
    std::shared_ptr<app::CloudPlatform> cloud = std::make_shared<app::CloudPlatform>();
    std::shared_ptr<app::SubSystemSources> sources = std::make_shared<app::SubSystemSources>();
    platform::inject::InjectionBinder binder;
};

// Whether the cloud can be used is published, and the start-up goes on a
// frame later, however the dependency check ends; a later value replaces
// the earlier one.
TEST_F(CloudStartUp, TheDatabaseStartPublishesAvailabilityAndReleasesAFrameLater) {
    struct Case {
        const char* what;
        int status;
        int afterFix;
        bool fixNeverAnswers;
        bool available;
        int framesToRelease;
        const char* logged;
    };
    // The first number is the status of the first check and the second the status after the fix.
    // Status 0 publishes the cloud as available; 3 is logged as UnavailableMissing when it remains
    // after the fix. A fix that never answers is waited for until the limit of kFixTimeoutFrames,
    // and the release comes one frame after that.
    const Case cases[] = {
        {"available at once", 0, 0, false, true, 1, "Init cirrus auth successfully"},
        {"available after the fix", 3, 0, false, true, 1, "Init cirrus auth successfully"},
        {"still missing after the fix", 3, 3, false, false, 1, "Could not resolve all Cirrus dependencies: UnavailableMissing"},
        {"a fix that never answers", 5, 0, true, false, app::InitCirrusDatabaseCommand::kFixTimeoutFrames + 1,
         "did not answer in 5 s"},
    };
    for (const Case& c : cases) {
        test_support::LogCapture log;
        // A case that ends available leaves the static auth set, so it is cleared to keep one case
        // from passing on the result of another. The binder is kept on purpose: each command has
        // to replace the value published before it.
        userdata::cloud::CirrusAuth::ClearAuth();
        dependencies->SetStatus(c.status);
        dependencies->SetStatusAfterFix(c.afterFix);
        dependencies->SetFixNeverAnswers(c.fixNeverAnswers);
        auto command = std::make_shared<app::InitCirrusDatabaseCommand>(binder);
        command->Execute();
        int frames = 0;
        // The cap of 1000 frames turns a command that is never released into a failed count
        // instead of an endless loop.
        while (command->IsRetained() && frames < 1000) {
            Tick();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToRelease) << c.what;
        EXPECT_EQ(Published(), c.available) << c.what;
        EXPECT_EQ(app::PlayState()->cloudAvailable, c.available) << c.what;
        EXPECT_EQ(userdata::cloud::CirrusAuth().IsAuthAvailable(), c.available) << c.what;
        EXPECT_NE(log.Text().find(c.logged), std::string::npos) << c.what << "\n" << log.Text();
    }
}

TEST_F(CloudStartUp, WithoutTheCloudTheGameGoesOnOfflineAndTheControllerIsMadeOnce) {
    // Without the platform binding there is nothing to check: one tick is enough for the command
    // to publish false and let go, and the controller command registers nothing.
    binder.Unbind<app::CloudPlatform>();
    auto command = std::make_shared<app::InitCirrusDatabaseCommand>(binder);
    command->Execute();
    Tick();
    EXPECT_FALSE(command->IsRetained());
    EXPECT_EQ(Published(), false);
    std::make_shared<app::InitCloudDataControllerCmd>(binder)->Execute();
    EXPECT_FALSE(core::Service::IsSet<userdata::cloud::CirrusCloudDataController>());

    // The availability published above is still false at this point, yet the controller is made
    // once the platform is bound. Executing the command again must keep the same object, so
    // whoever already holds it is not left with a stale one.
    binder.Bind<app::CloudPlatform>().ToValue(cloud);
    std::make_shared<app::InitCloudDataControllerCmd>(binder)->Execute();
    const auto first = core::Service::Get<userdata::cloud::CirrusCloudDataController>();
    ASSERT_NE(first, nullptr);
    std::make_shared<app::InitCloudDataControllerCmd>(binder)->Execute();
    EXPECT_EQ(core::Service::Get<userdata::cloud::CirrusCloudDataController>(), first);
}

// Without a connection the player is warned, then plays the local account,
// which takes the method's kind only when it never signed in.
TEST_F(CloudStartUp, OfflineLoginsPlayTheLocalAccount) {
    // Singleton bindings give the test and the command the same signal object; otherwise the
    // listeners below would not hear what the command dispatches.
    binder.Bind<services::ShowErrorPopupSignal>().ToSingleton();
    binder.Bind<app::LoginGameSuccessSignal>().ToSingleton();
    binder.Bind<app::LoginGameErrorSignal>().ToSingleton();
    std::optional<services::ShowErrorPopupParameter> warning;
    binder.Get<services::ShowErrorPopupSignal>()->AddListener([&](services::ShowErrorPopupParameter shown) { warning = std::move(shown); });
    int successes = 0;
    binder.Get<app::LoginGameSuccessSignal>()->AddListener([&](std::string) { ++successes; });

    struct Case {
        const char* what;
        userdata::UserDataType before;
        app::LoginMethod method;
        userdata::UserDataType after;
    };
    // The type changes only when it starts as Init: a guest login makes it Guest and a Google
    // login makes it Google, while a Facebook account that plays as a guest stays Facebook.
    const Case cases[] = {
        {"a fresh account as a guest", userdata::UserDataType::Init, app::LoginMethod::Guest, userdata::UserDataType::Guest},
        {"a fresh account by the games service", userdata::UserDataType::Init, app::LoginMethod::Google, userdata::UserDataType::Google},
        {"a social account as a guest", userdata::UserDataType::Facebook, app::LoginMethod::Guest, userdata::UserDataType::Facebook},
    };
    for (const Case& c : cases) {
        auto account = std::make_shared<userdata::UserData>();
        account->SetUserType(c.before);
        core::Service::Unset<userdata::UserData>();
        core::Service::Set<userdata::UserData>(account);
        // Cleared for each case, so the check after Execute proves that this command warned, not
        // the one before it.
        warning.reset();
        const int before = successes;
        auto command = std::make_shared<app::LoginGameCmd>(binder);
        command->Execute(c.method);
        ASSERT_TRUE(warning) << c.what;
        EXPECT_EQ(warning->content, app::LoginGameCmd::kOfflineWarningKey) << c.what;
        EXPECT_EQ(successes, before) << c.what << ": the warning comes first";
        // The click carries the login on. Its effects are checked at once, without a tick, so the
        // success signal, the account type and the release must all happen inside the click.
        warning->onClick();
        EXPECT_EQ(successes, before + 1) << c.what;
        EXPECT_EQ(account->GetUserType(), c.after) << c.what;
        EXPECT_FALSE(command->IsRetained()) << c.what;
    }
}

// Online, the method's flow runs under the waiting indicator, which closes
// however the flow ends; the player is told a failure's first line.
TEST_F(CloudStartUp, AnOnlineLoginReportsItsFlowAndAlwaysClosesTheWaitingIndicator) {
    // Answers the connectivity check inside the process, so the game counts as online without a
    // network.
    platform::http::RoutingHttpClient probe{platform::http::HttpSettings{}, nullptr};
    probe.Handle("probe", [](const platform::http::HttpRequest&) { return platform::http::RoutingHttpClient::LocalReply{}; });
    // The helper is given the address of a local object, so it has to be reset before the test
    // returns.
    helpers::Utils::SetConnectivityProbe(&probe, "local://probe/");
    const auto waits = std::make_shared<ui::WaitResponseManager>(ui::WaitResponseManager::Services{});
    binder.Bind<ui::WaitResponseManager>().ToValue(waits);
    binder.Bind<app::LoginGameSuccessSignal>().ToSingleton();
    binder.Bind<app::LoginGameErrorSignal>().ToSingleton();
    int successes = 0;
    std::optional<std::string> shownError;
    binder.Get<app::LoginGameSuccessSignal>()->AddListener([&](std::string) { ++successes; });
    binder.Get<app::LoginGameErrorSignal>()->AddListener([&](std::string message) { shownError = message; });
    // The login controller and the flows sign in through this static auth, so it is set before the
    // controller is made.
    userdata::cloud::CirrusAuth::SetAuth(&cloud->service->GetAuth());
    std::make_shared<app::InitCloudDataControllerCmd>(binder)->Execute();
    auto account = std::make_shared<userdata::UserData>();
    account->SetUserType(userdata::UserDataType::Init);
    core::Service::Set<userdata::UserData>(account);

    struct Case {
        const char* what;
        app::LoginMethod method;
        bool cancelSignIns;
        bool succeeds;
        std::string error;
    };
    // The order of the rows matters. The wrong-password case overwrites the stored guest password
    // and nothing puts the old one back, so it comes last. Its expected text ends at the first
    // line break, which leaves the trailing space.
    const Case cases[] = {
        {"a guest", app::LoginMethod::Guest, false, true, ""},
        {"a cancelled guest sign-in", app::LoginMethod::Guest, true, false, "unknown"},
        {"a wrong password's first line only", app::LoginMethod::Guest, false, false, "Login Cirrus Error: The sign-in failed (WrongPassword) "},
    };
    for (const Case& c : cases) {
        // Signing out makes each case go through a real sign-in again, and the fault flag is
        // written every time so that the cancelled case does not affect the next.
        cloud->service->GetAuth().SignOut();
        cloud->service->Faults().cancelSignIns = c.cancelSignIns;
        // Only the third case fails without a cancelled sign-in, so only there is the stored
        // password spoiled.
        if (!c.succeeds && !c.cancelSignIns) (void)credentials.Set(userdata::cloud::CirrusCloudDataController::kGuestPasswordKey, "wrong");
        shownError.reset();
        const int before = successes;
        auto command = std::make_shared<app::LoginGameCmd>(binder);
        command->Execute(c.method);
        // Each pass first lets the probe deliver its reply and then runs a frame, so an answer can
        // move the login on in the same pass. Twenty passes are the limit for a login to finish.
        for (int i = 0; i < 20 && command->IsRetained(); ++i) {
            probe.Poll();
            Tick();
            // By the second pass the indicator must be up, unless the login has already finished.
            if (i == 1) {
                EXPECT_TRUE(waits->IsAwaiting(ui::WaitResponseManager::LOAD_CLOUD_DATA) || !command->IsRetained()) << c.what;
            }
        }
        EXPECT_FALSE(command->IsRetained()) << c.what;
        EXPECT_FALSE(waits->IsAwaiting(ui::WaitResponseManager::LOAD_CLOUD_DATA)) << c.what;
        EXPECT_EQ(successes, before + (c.succeeds ? 1 : 0)) << c.what;
        EXPECT_EQ(shownError.value_or(""), c.error) << c.what;
    }
    // The first case turned the account into a guest, and the two failures after it must not have
    // changed that.
    EXPECT_EQ(account->GetUserType(), userdata::UserDataType::Guest);
    helpers::Utils::SetConnectivityProbe(nullptr, "");
}

}  // namespace GAME_FILE_LOCAL
