#pragma once

#include <memory>

#include "app/assets/dynamic/DynamicAssetSignals.h"
#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace app {

class GameStaticData;

// The first step after the configuration check: holds its sequence while
// the play state's control logic makes the dynamic assets ready, then
// dispatches FinishDownloadDynamicAssetSignal and lets the sequence go on.
// Without a logic it goes on at once, as a build of built-in resources does.
class InitDynamicAssetsCmd final : public platform::inject::Command<> {
public:
    explicit InitDynamicAssetsCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;

private:
    std::shared_ptr<FinishDownloadDynamicAssetSignal> finishDownloadDynamicAssetSignal_;
};

// Bound to FinishDownloadDynamicAssetSignal; does nothing.
class FinishDownloadDynamicAssetCmd final : public platform::inject::Command<> {
public:
    void Execute() override {}
};

}  // namespace app
