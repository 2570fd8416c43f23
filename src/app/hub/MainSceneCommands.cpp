/*
 * Brings the player to the main scene and opens its screens. CheckAndLoadMainSceneCmd either runs
 * the caller's action on the spot or hands it to the scene loader inside a load request;
 * ShowMainScenePopupCmd removes the loading screen, shows the hub and reports the arrival, and the
 * sub-popup command shows its popup and reports that. The loader, clock, services and analytics
 * port are optional lookups tested before use, so a context lacking them skips those steps.
 */
#include "app/hub/MainSceneCommands.h"

#include <string>
#include <utility>

#include "app/hub/MainScenePopup.h"
#include "app/hub/MainSceneServices.h"
#include "config/economy/runes/RuneConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/routines/RoutineRunner.h"
#include "core/routines/Routines.h"
#include "features/dailylogin/DailyLoginPopup.h"
#ifdef GAME_DEVELOPER_TOOLS
#include "features/devtools/scenes/DevSandbox.h"
#endif
#include "features/shop/PackagePlayTestData.h"
#include "helpers/ResourceNames.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/RandomUtils.h"
#include "platform/engine/loop/TimeSource.h"
#include "services/scenes/AbsSceneLogic.h"
#include "services/scenes/LoadSceneRequest.h"
#include "services/scenes/SceneLoader.h"
#include "services/state/PlayState.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/ports/AnalyticsPort.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "ui/screens/OpenScreen.h"
#include "userdata/MainCharacterData.h"

namespace ui {

namespace {

// The pointer is taken by value so that the coroutine owns a share for the whole wait; a reference
// could dangle once the caller has returned.
core::Routine ClearTestButtonLater(std::shared_ptr<features::PackagePlayTestData> tried) {
    co_await core::WaitSeconds{ShowMainScenePopupCmd::kTestButtonResetSeconds};
    tried->SetTestBtnClick(false);
}

// Without a time source the reported time is 0, so analytics calls still go out.
double SecondsSinceStart(const std::shared_ptr<platform::engine::TimeSource>& clock) {
    return clock ? clock->RealtimeSinceStartup() : 0.0;
}

// The general screen analytics of arriving at a screen.
void SendScreen(ui::AnalyticsPort* port, dungeon::SceneLocation location, double now) {
    if (port == nullptr) return;
    port->SendGeneralScene(location, now);
    port->StartTrackGeneralScene(location, now);
}

}  // namespace

std::vector<core::LoadAssetRequest> CheckAndLoadMainSceneCmd::MainScenePreloadAssetsRequest::AssetsRequests() {
    const auto calendar = binder.TryGet<ShowDailyLoginPopupSignal>();
    if (!calendar) return {};
    // The callback may run after this method has returned, so it captures the binder's address and
    // a share of the signal instead of the request itself. The binder must still be alive then.
    const platform::inject::InjectionBinder* at = &binder;
    return {core::LoadAssetRequest(dailylogin::DailyLoginPopup::kTemplatePath, [calendar, at](auto) {
        calendar->Dispatch(ShowPopupNotifyParameter(nullptr, nullptr));
        // Looked up only after the dispatch, because the dispatch is what creates the popup; if
        // none was made there is nothing to hide.
        if (dailylogin::DailyLoginPopup* popup = ShellPopup<dailylogin::DailyLoginPopup>(*at)) popup->Hide();
    })};
}

CheckAndLoadMainSceneCmd::CheckAndLoadMainSceneCmd(const platform::inject::InjectionBinder& binder)
    : binder(binder), loader(binder.TryGet<app::SceneLoader>()) {}

void CheckAndLoadMainSceneCmd::Execute(bool showModel, std::function<void()> onFinish, int32_t) {
#ifdef GAME_DEVELOPER_TOOLS
    // Leaving a battle that a test scene entered goes back to that scene, on
    // its test account, never on to the hub or a screen over it.
    if (loader && loader->CurrentSceneName() == helpers::SceneName::DUNGEON) {
        // On this path the caller's onFinish is dropped, not postponed.
        if (const auto testScene = features::DevSandbox::TakeSceneToComeBackTo()) {
            loader->LoadScene(app::LoadSceneRequest::Plain(*testScene));
            return;
        }
    }
#endif
    // onFinish is moved into the request here, so the branches below must call request.onFinish;
    // the parameter no longer reliably holds the action.
    app::LoadSceneRequest request(std::make_shared<app::NormalScene>(app::SceneLoader::kMainScene),
                                  std::make_shared<MainScenePreloadAssetsRequest>(binder), std::move(onFinish), true,
                                  showModel ? app::LoadingSceneType::Model : app::LoadingSceneType::Static, false,
                                  kMinTime, false);
    if (loader && loader->CurrentSceneName() == app::SceneLoader::kMainScene) {
        if (request.onFinish) request.onFinish();
        return;
    }
    // A context with no scenes to load (an interface rig) stays where it is.
    if (!loader) {
        core::DLog::Log("There is no scene loader to load the main scene with; the action runs where the game is");
        if (request.onFinish) request.onFinish();
        return;
    }
    loader->LoadScene(std::move(request));
}

ShowMainScenePopupCmd::ShowMainScenePopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder),
      binder(binder),
      loader(binder.TryGet<app::SceneLoader>()),
      clock(binder.TryGet<platform::engine::TimeSource>()) {}

std::string_view ShowMainScenePopupCmd::GetAssetPath() const { return MainScenePopup::kTemplatePath; }

void ShowMainScenePopupCmd::Execute() {
    helpers::Utils::InitRandomSeed(helpers::TimeUtils::CurrentTimeInSecond());
    const std::shared_ptr<app::GameStaticData> playState = app::PlayState();
    playState->hasEnterMainScene = true;
    if (loader) loader->ForceDestroyLoadingScreen();
    MainScenePopup& hub = GetInstance<MainScenePopup>();
    hub.Show();
    const auto services = binder.TryGet<MainSceneServices>();
    userdata::MainCharacterData* hero = services && services->currentHero ? services->currentHero() : nullptr;
    // The number is appended directly: a groupId of 3 gives
    // "GUITextures/BG/mainscreen_character3". With no hero the background is left as it is and the
    // hub still opens.
    if (const auto background = binder.TryGet<ShowBackgroundPopupSignal>(); background && hero)
        background->Dispatch(kBackgroundPrefix + std::to_string(hero->groupId));
    ui::AnalyticsPort* port = services ? services->analytics.get() : nullptr;
    // Read once, so that the end of the entry tracking and the start of the hub's screen tracking
    // carry the same time.
    const double now = SecondsSinceStart(clock);
    if (port != nullptr && port->IsTrackingOfEnterMainScene()) {
        port->EndTrackEnterMainScene(now);
        port->SendEnterMainScene();
    }
    SendScreen(port, dungeon::SceneLocation::main, now);
    // Tables are parsed on first use: the rune table is read on arriving here.
    if (const auto configs = playState->GetConfigManager()) configs->GetConfig<config::RuneConfig>();
    const auto tried = core::Service::Get<features::PackagePlayTestData>();
    if (tried && tried->IsTestBtnClicked) ReopenTriedOutPackage(tried);
}

// The shop is opened first and the package's own popup after it. When PackageInfo is not set, just
// the shop comes back.
void ShowMainScenePopupCmd::ReopenTriedOutPackage(const std::shared_ptr<features::PackagePlayTestData>& tried) {
    if (app::PlayState()->isShopBlackFriday) {
        // The callback is a function that does nothing, not an empty std::function, so it can be
        // called without a test.
        OpenScreen<ShowShopBlackFridaySalePopupSignal>(&binder, ShopBlackFridaySaleTabType::Packages,
                                                       std::function<void()>([] {}));
    } else {
        OpenScreen<dungeon::ShowShopPopupSignal>(&binder, tried->ShopTapType);
    }
    if (tried->PackageInfo)
        OpenScreen<features::ShowBundlePackageOneProductPopupSignal>(&binder, *tried->PackageInfo);
    // With no runner there is nothing to wait on, so the mark is cleared at once. It has to be
    // cleared on both paths, or Execute would reopen the package on every return to the hub.
    if (const auto routines = binder.TryGet<core::RoutineRunner>())
        routines->StartRoutine(ClearTestButtonLater(tried), true);
    else
        tried->SetTestBtnClick(false);
}

ShowMainSceneSubPopupCmd::ShowMainSceneSubPopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), binder(binder), clock(binder.TryGet<platform::engine::TimeSource>()) {}

void ShowMainSceneSubPopupCmd::Execute(MainSceneSubPopup::Mode mode) {
    GetInstance<MainSceneSubPopup>().Show(mode);
    const auto services = binder.TryGet<MainSceneServices>();
    // Reported as the mission location, which keeps this popup apart from the hub's own main
    // location in the analytics.
    SendScreen(services ? services->analytics.get() : nullptr, dungeon::SceneLocation::mission, SecondsSinceStart(clock));
}

}  // namespace ui
