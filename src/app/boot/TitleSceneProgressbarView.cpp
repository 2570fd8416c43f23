/*
 * Shows the title's download progress and keeps the screen awake meanwhile. The mediator injects
 * the signals, forwards them to the view and then calls Init, which either hides the bar or asks
 * for the configuration check. Configuration progress is drawn on the view's own bar and labels,
 * whereas asset progress goes out as signals to a looping video popup. The device's sleep time-out
 * is saved on enabling and put back on pause, quit or destruction.
 */
#include "app/boot/TitleSceneProgressbarView.h"

#include <fmt/format.h>

#include "app/assets/dynamic/DynamicAssetSignals.h"
#include "app/config/ConfigCheckSignals.h"
#include "av/localization/LocalizationText.h"
#include "av/video/StreamVideoSignals.h"
#include "core/ApplicationHandler.h"
#include "core/Service.h"
#include "features/configuration/ConfigurationSignals.h"
#include "platform/engine/Device.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "services/startup/StartUpSignals.h"
#include "services/state/PlayState.h"

namespace app {

namespace {

using platform::ui::parts::SetText;

}  // namespace

void TitleSceneProgressbarView::OnViewAwake() {
    // The links must be resolved first, because the label handle is used right below.
    links.Resolve(Owner());
    const std::string text = av::LocalizationText::GetString("DOWNLOAD_CONFIG_TEXT", true);
    textDownloadCOnfig.emplace(lb_downloadConfig, text);
    SetText(lb_downloadConfig, text);
    // The screen's time-out comes back however the game ends.
    if (core::ApplicationHandler* application = core::ApplicationHandler::instance()) {
        // The listeners capture a handle rather than the view itself, so a pause or quit that
        // comes after the object has gone finds nothing and does nothing.
        const platform::engine::ObjectHandle self = Owner().Handle();
        const auto restore = [self] {
            platform::engine::SceneObject* object = self.Get();
            if (auto* view = object ? object->GetComponent<TitleSceneProgressbarView>() : nullptr) view->RestoreSleep();
        };
        pauseListener_ = application->ListenOnPause(restore);
        application->ListenOnQuit(restore);
    }
}

void TitleSceneProgressbarView::OnEnable() {
    if (services_.device == nullptr) return;
    // The time-out is read only when it is not already overridden. A second enable without a
    // restore in between would otherwise save kNeverSleep as the value to go back to.
    if (!keepsScreenAwake_) timeSleep = services_.device->SleepTimeout();
    keepsScreenAwake_ = true;
    services_.device->SetSleepTimeout(platform::engine::Device::kNeverSleep);
}

// The flag makes this harmless to repeat: a pause followed by the view's destruction writes the
// saved time-out once.
void TitleSceneProgressbarView::RestoreSleep() {
    if (services_.device == nullptr || !keepsScreenAwake_) return;
    services_.device->SetSleepTimeout(timeSleep);
    keepsScreenAwake_ = false;
}

void TitleSceneProgressbarView::OnViewDestroy() {
    RestoreSleep();
    if (core::ApplicationHandler* application = core::ApplicationHandler::instance())
        application->UnListenOnPause(pauseListener_);
}

void TitleSceneProgressbarView::Update(float deltaTime) {
    // The dots move only while showTextDownload is set, which UpdateDownloadProgress does.
    if (showTextDownload && textDownloadCOnfig) textDownloadCOnfig->Update(deltaTime);
}

void TitleSceneProgressbarView::Init() {
    // When the play state says the configuration was already checked, no new check is requested
    // and the bar is hidden at once.
    if (PlayState()->hasCheckConfig) {
        FinishCheckConfig();
        return;
    }
    if (services_.checkRemoteConfigVersion) services_.checkRemoteConfigVersion->Dispatch();
}

void TitleSceneProgressbarView::FinishCheckConfig() { Owner().SetActive(false); }

void TitleSceneProgressbarView::ShowDownloadConfigProgress(const std::string& downloadingConfigVersion,
                                                           const std::string& configName, int percent) {
    onDownloadConfig();
    // For version "1.2" and configuration "items" the label reads the localized text followed by
    // ": 1.2: items".
    const std::string text =
        av::LocalizationText::GetString("DOWNLOAD_CONFIG_TEXT", true) + ":" + fmt::format(" {0}: {1}", downloadingConfigVersion, configName);
    UpdateDownloadProgress(percent, text);
}

void TitleSceneProgressbarView::UpdateDownloadProgress(int percent, const std::string& text) {
    showTextDownload = true;
    // FinishCheckConfig may have switched the object off, so progress that arrives afterwards
    // switches it on again.
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
    platform::engine::SceneObject* bar = progressBar.Get();
    // The cast keeps the fraction that integer division would drop: 40 percent sets the bar to
    // 0.4, and the label below shows "40%".
    if (auto* progress = bar ? bar->GetComponent<platform::ui::ProgressBar>() : nullptr)
        progress->SetValue(static_cast<float>(percent) / 100.0f);
    // This only stores the text; the label takes it, with its dots, at the next Update.
    if (textDownloadCOnfig) textDownloadCOnfig->UpdateText(text);
    SetText(lb_progress, fmt::format("{0}%", percent));
}

void TitleSceneProgressbarView::ShowDownloadAssetsProgress(float progress) {
    // The video is asked for once, on the first progress value, while the progress text is sent on
    // every call.
    if (!showVideo) {
        if (services_.showStreamVideoPopup) {
            av::StreamVideoParameter video;
            video.filePathInStreamingAssets = kStoryVideo;
            video.onFinish = [] {};
            // The video can't be skipped, loops and doesn't hide itself, so it covers the whole
            // download, however long that takes, until FinishDownloadAssets dispatches the hide
            // signal.
            video.allowSkip = false;
            video.loop = true;
            video.autoHideOnfinish = false;
            services_.showStreamVideoPopup->Dispatch(video);
        }
        showVideo = true;
    }
    if (services_.showStreamVideoProgressText) services_.showStreamVideoProgressText->Dispatch(progress);
}

void TitleSceneProgressbarView::FinishDownloadAssets() {
    // The hide signals go out even when no progress ever came, as in a build that downloads
    // nothing.
    if (services_.hideStreamVideoProgressText) services_.hideStreamVideoProgressText->Dispatch();
    if (services_.hideStreamVideoPopup) services_.hideStreamVideoPopup->Dispatch();
    onFinish();
}

void TitleSceneProgressbarMediator::Inject(const platform::inject::InjectionBinder& binder) {
    finishCheckConfigSignal_ = binder.Get<app::FinishCheckConfigSignal>();
    showConfigDownloadingProgressSignal_ = binder.Get<ShowConfigDownloadingProgressSignal>();
    downloadDynamicAssetProgressSignal_ = binder.Get<DownloadDynamicAssetProgressSignal>();
    finishDownloadDynamicAssetSignal_ = binder.Get<FinishDownloadDynamicAssetSignal>();
    // The services are filled by position, so this order has to follow the fields of the Services
    // struct. The device is optional; without one the sleep handling does nothing.
    GetView().Use(TitleSceneProgressbarView::Services{binder.Get<features::CheckRemoteConfigVersionSignal>(),
                                                      binder.Get<av::ShowStreamVideoPopupSignal>(),
                                                      binder.Get<av::ShowStreamVideoProgressTextSignal>(),
                                                      binder.Get<av::HideStreamVideoProgressTextSignal>(),
                                                      binder.Get<av::HideStreamVideoPopupSignal>(),
                                                      binder.TryGet<platform::engine::Device>().get()});
}

void TitleSceneProgressbarMediator::OnRegister() {
    // The listeners below hold the view by reference, so they have to be removed in OnRemove
    // before the view goes away.
    TitleSceneProgressbarView& view = GetView();
    const auto finish = finishCheckConfigSignal_->AddListener([&view] { view.FinishCheckConfig(); });
    const auto config = showConfigDownloadingProgressSignal_->AddListener(
        [&view](const std::string& version, const std::string& name, int percent) {
            view.ShowDownloadConfigProgress(version, name, percent);
        });
    const auto assets = downloadDynamicAssetProgressSignal_->AddListener([&view](float progress) {
        view.ShowDownloadAssetsProgress(progress);
    });
    const auto ready = finishDownloadDynamicAssetSignal_->AddListener([&view] { view.FinishDownloadAssets(); });
    // Each removal keeps its own shared pointer to the signal along with the listener's token, so
    // OnRemove needs nothing else to undo the registration.
    removals_ = {[signal = finishCheckConfigSignal_, finish] { signal->RemoveListener(finish); },
                 [signal = showConfigDownloadingProgressSignal_, config] { signal->RemoveListener(config); },
                 [signal = downloadDynamicAssetProgressSignal_, assets] { signal->RemoveListener(assets); },
                 [signal = finishDownloadDynamicAssetSignal_, ready] { signal->RemoveListener(ready); }};
    // Init comes after the listeners are in place, so an answer dispatched during the
    // configuration check is not missed.
    view.Init();
}

void TitleSceneProgressbarMediator::OnRemove() {
    for (const auto& remove : removals_) remove();
    // Clearing the list keeps a second OnRemove from removing the same listeners again, and lets
    // go of the signals the removals hold.
    removals_.clear();
}

}  // namespace app
