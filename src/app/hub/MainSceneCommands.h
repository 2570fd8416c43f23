#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/hub/MainSceneSubPopup.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "platform/inject/Command.h"
#include "services/scenes/AbsPreloadSceneAssetsRequest.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class TimeSource;
}

namespace features {
class PackagePlayTestData;
}
namespace app {
class SceneLoader;
}

namespace ui {

// Brings the player into the scene "Main" behind the loading screen, which
// stays up for whoever opens a screen there to remove it; already in
// "Main", the on-finish action runs at once without a loading screen. The
// signal's int is carried for the callers and not read.
class CheckAndLoadMainSceneCmd final : public platform::inject::Command<bool, std::function<void()>, int32_t> {
public:
    static constexpr float kMinTime = 1.0f;

    // The main scene preloads the daily login calendar: once its template
    // is in, the calendar is made by showing it, and hidden again. Without
    // the calendar's command (a context without the daily login) nothing.
    class MainScenePreloadAssetsRequest final : public app::AbsPreloadSceneAssetsRequest {
    public:
        explicit MainScenePreloadAssetsRequest(const platform::inject::InjectionBinder& binder) : binder(binder) {}
        std::vector<core::LoadAssetRequest> AssetsRequests() override;

    private:
        const platform::inject::InjectionBinder& binder;
    };

    explicit CheckAndLoadMainSceneCmd(const platform::inject::InjectionBinder& binder);
    void Execute(bool showModel, std::function<void()> onFinish, int32_t value) override;

private:
    const platform::inject::InjectionBinder& binder;
    std::shared_ptr<app::SceneLoader> loader;
};

// Opens the hub on arriving in "Main" and on every return to it: reseeds
// the menus' random generator, marks the hub entered, removes the loading
// screen, shows the hub over the current hero's background, sends the
// screen analytics, and reopens a package the player came back from trying
// out.
class ShowMainScenePopupCmd final : public ShellShowPopupCmd<> {
public:
    static constexpr const char* kBackgroundPrefix = "GUITextures/BG/mainscreen_character";
    // How long the tried-out package stays marked after the hub reopened it.
    static constexpr double kTestButtonResetSeconds = 0.5;

    explicit ShowMainScenePopupCmd(const platform::inject::InjectionBinder& binder);
    std::string_view GetAssetPath() const override;
    void Execute() override;

private:
    void ReopenTriedOutPackage(const std::shared_ptr<features::PackagePlayTestData>& tried);

    const platform::inject::InjectionBinder& binder;
    std::shared_ptr<app::SceneLoader> loader;
    std::shared_ptr<platform::engine::TimeSource> clock;
};

// Opens the hub's sub-popup in the mode asked for.
class ShowMainSceneSubPopupCmd final : public ShellShowPopupCmd<MainSceneSubPopup::Mode> {
public:
    explicit ShowMainSceneSubPopupCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return MainSceneSubPopup::kTemplatePath; }
    void Execute(MainSceneSubPopup::Mode mode) override;

private:
    const platform::inject::InjectionBinder& binder;
    std::shared_ptr<platform::engine::TimeSource> clock;
};

}  // namespace ui
