#include "main/game/GameHost.h"

#include <functional>
#include <utility>

#include "app/ads/LocalAds.h"
#include "app/arena/ArenaCloudFunctions.h"
#include "app/assets/BuildConfigTool.h"
#include "app/context/StartCommand.h"
#include "app/login/CloudPlatform.h"
#include "app/login/LocalCloudPlatform.h"
#include "app/online/CrossPromotionSetUp.h"
#include "app/store/LocalStorePlatform.h"
#include "app/time/TimeLookupSettings.h"
#include "app/time/WebApiClient.h"
#include "config/ConfigTables.h"
#include "main/game/GameEngine.h"
#include "main/game/GamePlatform.h"
#include "main/game/GameRun.h"
#include "platform/engine/Device.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/Platform.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/cloud/AnalyticsSink.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/http/RoutingHttpClient.h"
#include "platform/settings/Settings.h"
#include "platform/webview/WebView.h"
#include "services/online/crosspromotion/Coroutiner.h"
#include "services/online/crosspromotion/CrossPromotion.h"
#include "ui/ads/LocalAdCard.h"
#include "ui/webview/LocalWebViewPanel.h"

namespace app_main {
namespace {

using platform::engine::PlatformEvent;
using platform::engine::PlatformEventType;

// The window's focus and back-key events reach game code as the
// application's pause, resume and back.
void ForwardLifecycleEvents(platform::engine::MainLoop& loop, core::ApplicationHandler& application) {
    loop.AddEventHook([&application](const PlatformEvent& event) {
        switch (event.type) {
            case PlatformEventType::FocusLost: application.OnPause(); break;
            case PlatformEventType::FocusGained: application.OnResume(); break;
            case PlatformEventType::Back: application.OnBackKey(); break;
            case PlatformEventType::Quit: break;  // the loop ends; quit is raised after it
        }
    });
}

}  // namespace

GameHost::GameHost(const GameOptions& options, const std::filesystem::path& contentFolder, GamePlatform& platform,
                   GameEngine& engine)
    : sources(std::make_shared<app::SubSystemSources>()), engine_(engine) {
    platform::engine::Platform& device = *platform.device;
    ForwardLifecycleEvents(engine.loop, application);
    // Nothing is lost when the game goes to the background or quits.
    application.ListenOnPause([&device] { device.GetPreferences().Flush(); });
    application.ListenOnQuit([&device] { device.GetPreferences().Flush(); });

    // The application context's start makes the sub-systems from these.
    sources->makeAssets = [contentFolder, &device] {
        return std::make_unique<platform::engine::DirectoryAssetStore>(contentFolder, device.GetQueue());
    };
    sources->makeLoader = app::MakeBuildAssetsLoader;
    sources->time = &engine.time;
    sources->scene = &engine.scene;
    sources->folder = &device.GetFolder();
    const platform::Settings& settings = platform.settings.Get();
    // The public web APIs the start-up's time look-up asks.
    webClient_ = app::MakeWebApiClient(app::TimeLookupSettings::From(&settings), device.GetWallClock());
    engine.loop.AddUpdate([this] { webClient_->Poll(); });
    sources->webClient = webClient_.get();
    sources->tables = &config::GameTableTypes();
    sources->applicationVersion = kGameVersion;
    sources->failSceneLoaderStartUp = options.failStartUp;
    // The cloud the start-up signs in to and the probe its logins ask.
    sources->cloud = app::OpenLocalCloudPlatform(device, settings);
    probe_ = app::StartConnectivityProbe(settings);
    sources->store = app::OpenLocalStore(device, settings, contentFolder);
    // An advertisement shows its card where a frame is seen or kept; a
    // headless run's ends at once.
    platform::ads::LocalAdsMediation::Presenter adCard;
    if (!device.IsHeadless() || options.screenshot)
        adCard = [&engine](std::function<void()> done) { ui::LocalAdCard::Present(engine.scene, engine.time, std::move(done)); };
    sources->ads = app::OpenLocalAds(&settings, std::move(adCard));
    // Analytics stays on this machine: analytics.jsonl in the data folder.
    sources->analytics = std::make_shared<platform::cloud::JsonLinesSink>(device.GetFolder().Root());
    sources->analyticsEnabled = settings.Switch("analytics.enabled").value_or(true);
    engine.loop.AddUpdate([this] { probe_->Poll(); });
    arenaCloud_ = std::make_unique<app::ArenaCloudFunctions>(
        settings, device.GetDevice().UniqueId(),
        app::LocalCloudFunctionsPlace{sources->cloud ? sources->cloud->service : nullptr, device.GetFolder().Root(),
                                      contentFolder / "cloud" / "seed.json", &device.GetWallClock()});
    engine.loop.AddUpdate([this] { arenaCloud_->Poll(); });
    // The cross-promotion runs its routines on a runner of its own; its page
    // shows as this machine's panel.
    crosspromotion::Coroutiner::AttachTo(engine.loop, engine.time);
    crossPromotionClient_ = app::MakeCrossPromotionClient(settings, contentFolder);
    engine.loop.AddUpdate([this] { crossPromotionClient_->Poll(); });
    app::UseCrossPromotion(*crossPromotionClient_, device.GetFolder());
    platform::webview::WebView::SetPresenter(&ui::LocalWebViewPanel::Present);
}

GameHost::~GameHost() = default;

platform::engine::SceneObject& GameHost::MakeGameInit(platform::engine::SceneManager& scenes) {
    gameInit_ = &engine_.scene.CreateObject("GameInit");
    scenes.DontDestroyOnLoad(*gameInit_);
    return *gameInit_;
}

void GameHost::EndApplication() {
    if (gameInit_ != nullptr) platform::engine::SceneObject::Destroy(*std::exchange(gameInit_, nullptr));
    crosspromotion::CrossPromotion::Reset();
    crosspromotion::CrossPromotion::Use({});
    crosspromotion::Coroutiner::DestroyHost();
    platform::webview::WebView::SetPresenter(nullptr);
    engine_.scene.FlushDestroyed();
}

}  // namespace app_main
