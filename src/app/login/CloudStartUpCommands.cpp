/*
 * Brings the cloud up through three commands that take the application context's binder and the
 * CloudPlatform when they are constructed. The first checks the device's dependencies, hands over
 * the sign-in and publishes one availability answer, holding itself retained until a frame later.
 * The second registers the login notices and the data controller, and the third connects the
 * remote configuration to its server and fetches from it. The last two share one RemoteConfig
 * through SharedRemoteConfig, so whichever runs first creates it. A missing cloud leads to a
 * logged or quiet return, not to an exception out of Execute.
 */
#include "app/login/CloudStartUpCommands.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "app/context/StartCommand.h"
#include "app/login/CirrusAvailability.h"
#include "app/login/CloudPlatform.h"
#include "app/login/SignalLoginNotices.h"
#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/DependencyCheck.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/PlayState.h"
#include "userdata/cloud/CirrusAuth.h"
#include "userdata/cloud/CirrusCloudDataController.h"
#include "userdata/cloud/LoginFlows.h"

namespace app {
namespace {

// The application context's binder, which the start-up commands bind into.
platform::inject::InjectionBinder* ApplicationBinder(const platform::inject::InjectionBinder& binder) {
    // Gives null when no SubSystemSources is bound; the commands check for that before they bind
    // anything.
    const auto sources = binder.TryGet<SubSystemSources>();
    return sources ? sources->binder : nullptr;
}

}  // namespace

std::shared_ptr<platform::cloud::RemoteConfig> SharedRemoteConfig(platform::inject::InjectionBinder& binder) {
    if (auto bound = binder.TryGet<platform::cloud::RemoteConfig>()) return bound;
    // The defaults are set before the object is bound, so nobody can fetch it from the binder
    // without them.
    auto remoteConfig = std::make_shared<platform::cloud::RemoteConfig>();
    remoteConfig->SetDefaults(config::FirebaseRemoteConfigUtils::Defaults());
    binder.Bind<platform::cloud::RemoteConfig>().ToValue(remoteConfig).CrossContext();
    return remoteConfig;
}

InitCirrusDatabaseCommand::InitCirrusDatabaseCommand(const platform::inject::InjectionBinder& binder)
    : binder_(ApplicationBinder(binder)), cloud_(binder.TryGet<CloudPlatform>()) {}

// Each path out of here has to reach Publish, which schedules the Release that matches this
// Retain; otherwise the command would stay retained. The catch covers a missing cloud as well as a
// check or fix that throws.
void InitCirrusDatabaseCommand::Execute() {
    Retain();
    try {
        if (!cloud_ || !cloud_->dependencies) throw std::runtime_error("The cloud is not on this machine");
        const int status = cloud_->dependencies->Check();
        if (status == platform::cloud::DependencyCheck::Available) return Publish(TryInitCirrus());
        auto self = std::static_pointer_cast<InitCirrusDatabaseCommand>(shared_from_this());
        // The timer starts before the fix is asked for, so a fix that never answers still ends in
        // Publish. Whichever of the two comes first sets published_, and the other then finds it
        // set and stops.
        core::KRELCoroutiner::StartCoroutine(FixTimeout(), false);
        cloud_->dependencies->Fix([self](int fixed) {
            // Publishing a second time would change the availability after the game has acted on
            // it and would schedule a second Release for a single Retain.
            if (self->published_) {
                core::DLog::LogWarning("The cloud's dependency fix answered after the start-up went on without the cloud");
                return;
            }
            self->Publish(self->InitCirrusAfterFixingDependencies(fixed));
        });
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("{0}\n{1}", error.what(), "at InitCirrusDatabaseCommand.Execute"));
        Publish(false);
    }
}

// Turns an exception into false, so that callers can pass the result straight to Publish. This
// matters most in the fix callback, which runs outside the try block of Execute if the answer
// comes later.
bool InitCirrusDatabaseCommand::TryInitCirrus() {
    try {
        InitializeCirrus();
        return true;
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("{0}\n{1}", error.what(), "at InitCirrusDatabaseCommand.TryInitCirrus"));
        return false;
    }
}

void InitCirrusDatabaseCommand::InitializeCirrus() {
    // Execute has already ruled out a null cloud_, but the service inside it can still be null
    // when the cloud could not be opened.
    if (!cloud_->service) throw std::runtime_error("The cloud could not be opened");
    userdata::cloud::CirrusAuth::SetAuth(&cloud_->service->GetAuth());
    core::DLog::Log("Init cirrus auth successfully");
}

bool InitCirrusDatabaseCommand::InitCirrusAfterFixingDependencies(int status) {
    if (status == platform::cloud::DependencyCheck::Available) return TryInitCirrus();
    core::DLog::LogError(fmt::format("Could not resolve all Cirrus dependencies: {0}", platform::cloud::DependencyCheck::StatusName(status)));
    return false;
}

void InitCirrusDatabaseCommand::Publish(bool available) {
    // Set before anything else, as both the timer and the fix callback read it to learn whether an
    // answer has been given.
    published_ = true;
    SetCirrusAvailability(available);
    core::KRELCoroutiner::StartCoroutine(DelayFrame(), false);
}

void InitCirrusDatabaseCommand::SetCirrusAvailability(bool available) {
    auto value = std::make_shared<CirrusAvailability>(available);
    // PlayState gets the answer even when there is no binder; the binding below is skipped in that
    // case.
    PlayState()->cloudAvailable = available;
    if (!binder_) return;
    // An earlier binding in this binder is removed first, so the new value replaces it instead of
    // being bound beside it.
    if (binder_->HasOwnBinding<CirrusAvailability>()) binder_->Unbind<CirrusAvailability>();
    binder_->Bind<CirrusAvailability>().ToValue(std::move(value)).CrossContext();
}

core::Routine InitCirrusDatabaseCommand::DelayFrame() {
    // The coroutine's own shared pointer keeps the command alive across the wait, until Release
    // has been called.
    auto self = shared_from_this();
    co_await core::WaitFrames{1};
    self->Release();
}

core::Routine InitCirrusDatabaseCommand::FixTimeout() {
    auto self = std::static_pointer_cast<InitCirrusDatabaseCommand>(shared_from_this());
    // 250 frames of 20 ms make the 5 s named in the log message. If the fix answered in the
    // meantime, the routine ends without a word.
    co_await core::WaitFrames{kFixTimeoutFrames};
    if (self->published_) co_return;
    core::DLog::LogError("The cloud's dependency fix did not answer in 5 s; the game goes on without the cloud");
    self->Publish(false);
}

InitCloudDataControllerCmd::InitCloudDataControllerCmd(const platform::inject::InjectionBinder& binder)
    : binder_(ApplicationBinder(binder)), cloud_(binder.TryGet<CloudPlatform>()) {}

void InitCloudDataControllerCmd::Execute() {
    // The notices are registered ahead of the early returns below, so they are in place even when
    // the game ends up playing offline. Notices that are already registered are kept.
    if (!core::Service::IsSet<userdata::cloud::LoginNotices>() && binder_)
        core::Service::Set<userdata::cloud::LoginNotices>(std::make_shared<SignalLoginNotices>(*binder_));
    if (core::Service::IsSet<userdata::cloud::CirrusCloudDataController>()) return;
    if (!cloud_ || !cloud_->service || !binder_ || !cloud_->credentials) {
        core::DLog::LogWarning("There is no cloud on this machine: the game plays offline");
        return;
    }
    auto& database = cloud_->service->Database(platform::cloud::CloudService::kDefaultDatabaseUrl);
    const auto remoteConfig = SharedRemoteConfig(*binder_);
    // The database, remote configuration, sign-ins and credentials are passed as plain pointers,
    // which keep nothing alive. Their owners, the CloudPlatform and the binder among them, must
    // last as long as the controller uses them; ReleaseCloudServices unregisters it before the
    // cloud goes.
    core::Service::Set<userdata::cloud::CirrusCloudDataController>(std::make_shared<userdata::cloud::CirrusCloudDataController>(
        userdata::cloud::CirrusCloudDataController::Services{&database, remoteConfig.get(), cloud_->social.get(),
                                                             cloud_->games.get(), cloud_->credentials, cloud_->deviceId,
                                                             cloud_->guestMailDomain}));
}

InitCirrusRemoteConfigCmd::InitCirrusRemoteConfigCmd(const platform::inject::InjectionBinder& binder)
    : binder_(ApplicationBinder(binder)), cloud_(binder.TryGet<CloudPlatform>()) {}

void InitCirrusRemoteConfigCmd::Execute() {
    if (!binder_) return;
    // Comes before the server check, so the defaults are available even on a machine without a
    // server or queue.
    const auto remoteConfig = SharedRemoteConfig(*binder_);
    if (!cloud_ || !cloud_->remoteConfigServer || !cloud_->queue) return;
    // The server has to be attached before the fetch that the routine starts a frame later.
    remoteConfig->UseServer(cloud_->remoteConfigServer.get(), cloud_->queue);
    core::KRELCoroutiner::StartCoroutine(FetchNextFrame(remoteConfig), false);
}

// Takes the shared pointer by value and copies it into the callback, so the configuration outlives
// both the wait and the fetch. The routine is static and doesn't need the command, which is not
// retained here.
core::Routine InitCirrusRemoteConfigCmd::FetchNextFrame(std::shared_ptr<platform::cloud::RemoteConfig> remoteConfig) {
    co_await core::WaitFrames{1};
    core::DLog::Log("Fetching data...");
    remoteConfig->Fetch(0, [remoteConfig](platform::cloud::TaskStatus status) {
        using platform::cloud::TaskStatus;
        // The task's status is just logged. What happens next depends on the fetch info read below
        // it.
        if (status == TaskStatus::Cancelled) core::DLog::Log("Fetch canceled.");
        else if (status == TaskStatus::Faulted) core::DLog::Log("Fetch encountered an error.");
        else if (status == TaskStatus::Completed) core::DLog::Log("Fetch completed successfully!");
        const platform::cloud::FetchInfo info = remoteConfig->Info();
        switch (info.lastFetchStatus) {
            case platform::cloud::LastFetchStatus::Pending:
                core::DLog::Log("Latest Fetch call still pending.");
                return;
            case platform::cloud::LastFetchStatus::Failure:
                // The three known reasons are logged one by one; another value falls through to
                // the plain return after this switch.
                switch (info.lastFetchFailureReason) {
                    case platform::cloud::FetchFailureReason::Invalid:
                        core::DLog::Log("Fetch failed for invalid reason");
                        return;
                    case platform::cloud::FetchFailureReason::Throttled:
                        core::DLog::Log(fmt::format("Fetch throttled until {0}", info.throttledEndTime));
                        return;
                    case platform::cloud::FetchFailureReason::Error:
                        core::DLog::Log("Fetch failed for unknown reason");
                        return;
                }
                return;
            case platform::cloud::LastFetchStatus::Success:
                // Fetched values take effect through this call, which is made on success alone.
                // After a pending or failed fetch, the values in use are left as they were.
                remoteConfig->Activate();
                core::DLog::Log(fmt::format("Remote data loaded and ready (last fetch time {0}).", info.fetchTime));
                return;
        }
    });
}

}  // namespace app
