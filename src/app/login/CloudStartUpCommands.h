#pragma once

#include <memory>

#include "core/routines/Routines.h"
#include "platform/inject/Command.h"

namespace platform::cloud {
class RemoteConfig;
}
namespace platform::inject {
class InjectionBinder;
}

namespace app {

struct CloudPlatform;

// The remote configuration of the application context with every default
// the game registers; made and bound cross-context on first use.
std::shared_ptr<platform::cloud::RemoteConfig> SharedRemoteConfig(platform::inject::InjectionBinder& binder);

// Checks that the cloud's services can run on the device, hands the
// sign-in to the game and publishes whether the cloud can be used
// (CirrusAvailability); the start-up goes on a frame after that. A
// dependency fix that has not answered after 5 s gives "not available".
class InitCirrusDatabaseCommand final : public platform::inject::Command<> {
public:
    // Frames (of 20 ms, unscaled) the dependency fix may take.
    static constexpr int kFixTimeoutFrames = 250;

    explicit InitCirrusDatabaseCommand(const platform::inject::InjectionBinder& binder);
    void Execute() override;

private:
    bool TryInitCirrus();
    void InitializeCirrus();
    bool InitCirrusAfterFixingDependencies(int status);
    void SetCirrusAvailability(bool available);
    void Publish(bool available);
    core::Routine DelayFrame();
    core::Routine FixTimeout();

    platform::inject::InjectionBinder* binder_;
    std::shared_ptr<CloudPlatform> cloud_;
    bool published_ = false;
};
using InitFirebaseDatabaseCommand = InitCirrusDatabaseCommand;

// Makes the cloud data controller over the cloud's default database and
// registers it, unless one is registered already.
class InitCloudDataControllerCmd final : public platform::inject::Command<> {
public:
    explicit InitCloudDataControllerCmd(const platform::inject::InjectionBinder& binder);
    void Execute() override;

private:
    platform::inject::InjectionBinder* binder_;
    std::shared_ptr<CloudPlatform> cloud_;
};

// Registers the remote configuration's defaults at once and fetches the
// operator's values a frame later, activating them when they arrive.
class InitCirrusRemoteConfigCmd final : public platform::inject::Command<> {
public:
    explicit InitCirrusRemoteConfigCmd(const platform::inject::InjectionBinder& binder);
    void Execute() override;

private:
    static core::Routine FetchNextFrame(std::shared_ptr<platform::cloud::RemoteConfig> remoteConfig);

    platform::inject::InjectionBinder* binder_;
    std::shared_ptr<CloudPlatform> cloud_;
};
using InitFirebaseRemoteConfigCmd = InitCirrusRemoteConfigCmd;

}  // namespace app
