/*
 * Runs the dynamic-asset step as a retained command: Execute picks a control logic, points a
 * bundle logic at this context's dialog and progress signals, and starts it. Control comes back
 * through the finish callback, which dispatches the finish signal before it releases the command.
 * The two screen signals may be missing, while the finish signal is required.
 */
#include "app/assets/dynamic/InitDynamicAssetsCmd.h"

#include "app/assets/dynamic/AbsLoadAssetControlLogic.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/PlayState.h"
#include "ui/dialogs/DialogSignals.h"

namespace app {

InitDynamicAssetsCmd::InitDynamicAssetsCmd(const platform::inject::InjectionBinder& injector)
    : finishDownloadDynamicAssetSignal_(injector.Get<FinishDownloadDynamicAssetSignal>()),
      progressSignal_(injector.TryGet<DownloadDynamicAssetProgressSignal>()),
      showErrorPopupSignal_(injector.TryGet<services::ShowErrorPopupSignal>()) {}

void InitDynamicAssetsCmd::Execute() {
    // Must come before LoadAssets, because the logic may call back before that call returns and
    // Release has to find the command retained.
    Retain();
    std::shared_ptr<AbsLoadAssetControlLogic> logic = PlayState()->GetLoadAssetControlLogic();
    if (!logic) logic = std::make_shared<ResourcesLoadAssetControlLogic>();
    if (auto* bundles = dynamic_cast<BundleLoadAssetsControlLogic*>(logic.get())) {
        std::function<void(std::string, std::string, std::function<void()>)> showError;
        // Without the popup signal the function stays empty, and the logic is handed that empty
        // function.
        if (showErrorPopupSignal_) {
            showError = [signal = showErrorPopupSignal_](std::string content, std::string button, std::function<void()> onClick) {
                signal->Dispatch(services::ShowErrorPopupParameter{std::move(content), std::move(button), std::move(onClick), true});
            };
        }
        std::function<void(float)> progress;
        if (progressSignal_) progress = [signal = progressSignal_](float value) { signal->Dispatch(value); };
        bundles->ShowThrough(std::move(showError), std::move(progress));
    }
    // Keeps the command alive until the logic calls back.
    auto self = std::static_pointer_cast<InitDynamicAssetsCmd>(shared_from_this());
    logic->LoadAssets([self] {
        self->finishDownloadDynamicAssetSignal_->Dispatch();
        self->Release();
    });
}

}  // namespace app
