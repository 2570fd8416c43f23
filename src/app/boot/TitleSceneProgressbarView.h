#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/boot/TextLoading.h"
#include "core/ListenerHandle.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "features/configuration/ConfigurationSignals.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"

namespace av {
struct HideStreamVideoPopupSignal;
struct HideStreamVideoProgressTextSignal;
struct ShowStreamVideoPopupSignal;
struct ShowStreamVideoProgressTextSignal;
}  // namespace av
namespace features {
struct CheckRemoteConfigVersionSignal;
}  // namespace features
namespace platform::engine {
class Device;
}

namespace app {

struct FinishCheckConfigSignal;

struct DownloadDynamicAssetProgressSignal;
struct FinishDownloadDynamicAssetSignal;
struct ShowConfigDownloadingProgressSignal;

// The title's bar of what the game fetches before the player may tap: the
// configuration tables (bar, percentage and an animated text naming the
// table), then the dynamic assets (the looping story video with its
// progress text). Its start begins the configuration check, once a process.
// The screen stays awake while it is shown; its sleep time-out comes back
// when it is destroyed, and when the application pauses or quits.
class TitleSceneProgressbarView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabsLocal/TitleSceneProgressbarView";
    static constexpr const char* kStoryVideo = "VideoClip/Story1";

    // The signals the view sends and the screen it keeps awake.
    struct Services {
        std::shared_ptr<features::CheckRemoteConfigVersionSignal> checkRemoteConfigVersion;
        std::shared_ptr<av::ShowStreamVideoPopupSignal> showStreamVideoPopup;
        std::shared_ptr<av::ShowStreamVideoProgressTextSignal> showStreamVideoProgressText;
        std::shared_ptr<av::HideStreamVideoProgressTextSignal> hideStreamVideoProgressText;
        std::shared_ptr<av::HideStreamVideoPopupSignal> hideStreamVideoPopup;
        platform::engine::Device* device = nullptr;
    };

    void Use(Services services) { services_ = std::move(services); }

    void Init();
    void FinishCheckConfig();
    void ShowDownloadConfigProgress(const std::string& downloadingConfigVersion, const std::string& configName, int percent);
    void UpdateDownloadProgress(int percent, const std::string& text);
    void ShowDownloadAssetsProgress(float progress);
    void FinishDownloadAssets();
    // Gives the screen its sleep time-out back.
    void RestoreSleep();

    platform::engine::ObjectHandle lb_progress;
    platform::engine::ObjectHandle lb_downloadConfig;
    platform::engine::ObjectHandle progressBar;
    std::optional<TextLoading> textDownloadCOnfig;
    bool showTextDownload = false;
    int timeSleep = 0;
    std::function<void()> onFinish = [] {};
    std::function<void()> onDownloadConfig = [] {};
    bool showVideo = false;
    dungeon::ControlLinks links;

private:
    void OnViewAwake() override;
    void OnEnable() override;
    void Update(float deltaTime) override;
    void OnViewDestroy() override;

    Services services_;
    bool keepsScreenAwake_ = false;
    core::ListenerHandle pauseListener_;
};

// Stands between the bar and the configuration check and the asset download.
class TitleSceneProgressbarMediator final : public platform::inject::Mediator<TitleSceneProgressbarView> {
public:
    void Inject(const platform::inject::InjectionBinder& binder) override;
    void OnRegister() override;
    void OnRemove() override;

private:
    std::shared_ptr<app::FinishCheckConfigSignal> finishCheckConfigSignal_;
    std::shared_ptr<ShowConfigDownloadingProgressSignal> showConfigDownloadingProgressSignal_;
    std::shared_ptr<DownloadDynamicAssetProgressSignal> downloadDynamicAssetProgressSignal_;
    std::shared_ptr<FinishDownloadDynamicAssetSignal> finishDownloadDynamicAssetSignal_;
    std::vector<std::function<void()>> removals_;
};

}  // namespace app
