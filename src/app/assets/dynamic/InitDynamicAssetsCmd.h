#pragma once

#include <memory>

#include "app/assets/dynamic/DynamicAssetSignals.h"
#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}
namespace services {
struct ShowErrorPopupSignal;
}

namespace app {

class GameStaticData;

// The first step after the configuration check: holds its sequence while
// the play state's control logic makes the dynamic assets ready, then
// dispatches FinishDownloadDynamicAssetSignal and lets the sequence go on.
// Without a logic it goes on at once, as a build of built-in resources does.
// A bundle build's dialogs are the context's error dialog, whose button
// retries, and its progress goes to DownloadDynamicAssetProgressSignal.
class InitDynamicAssetsCmd final : public platform::inject::Command<> {
public:
    explicit InitDynamicAssetsCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;

private:
    std::shared_ptr<FinishDownloadDynamicAssetSignal> finishDownloadDynamicAssetSignal_;
    std::shared_ptr<DownloadDynamicAssetProgressSignal> progressSignal_;
    std::shared_ptr<services::ShowErrorPopupSignal> showErrorPopupSignal_;
};

// Bound to FinishDownloadDynamicAssetSignal; does nothing.
class FinishDownloadDynamicAssetCmd final : public platform::inject::Command<> {
public:
    void Execute() override {}
};

}  // namespace app
