#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/boot/BootServices.h"
#include "app/boot/TextLoading.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace app {

class TitleSceneProgressbarView;

// The title screen: on the first visit it asks the boot controller for the
// start-up, animates the loading text while the chain runs, puts the title
// progress bar up, and invites the player to tap once the chain says the
// game is ready to log in. The first accepted tap goes on to the login (or
// to the hero selection for an account without a hero). Later visits skip
// the start-up and are ready at once.
class TitleSceneView final : public platform::engine::Component {
public:
    static constexpr float kTapTextRefreshSeconds = 0.2f;
    static constexpr float kInitDelaySeconds = 0.1f;
    // A return to the title (a new sign-in) cross-fades into its music.
    static constexpr float kMusicFadeSeconds = 1.0f;

    explicit TitleSceneView(BootServices services) : services_(std::move(services)) {}

    void Init();
    void FinishInit();
    void InstantiateBar();
    void FinishPrepare();
    void EnableTapToPlay(bool enable);
    void EnableWgLogin(bool enable);
    // The tap: goes on once, when the title is ready.
    void GoToMain();
    void Relogin() { GoToMain(); }
    void LoginError(const std::string& message);
    void LoginSuccess();
    void LoginGuest();
    void LoginFacebook();
    void LoginGoogle();

    platform::engine::ObjectHandle clickArea;
    platform::engine::ObjectHandle lb_text;
    platform::engine::ObjectHandle titleTween;
    platform::engine::ObjectHandle wg_loginMethod;
    platform::engine::ObjectHandle btn_loginGuest;
    platform::engine::ObjectHandle btn_loginGoogle;
    platform::engine::ObjectHandle btn_loginFacebook;
    platform::engine::ObjectHandle btn_setting;
    dungeon::ControlLinks links;

    bool finishInit = false;
    std::string textLoading;
    std::optional<TextLoading> textLoadingControl;
    bool hasStartTapToplay = false;
    TitleSceneProgressbarView* progressbarView = nullptr;
    bool enableAutoUpdateText = false;
    float time = 0.0f;

private:
    void Awake() override;
    void OnEnable() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

    void AddLoginListeners();
    void SetText(std::string text);
    void OnClick(const platform::engine::ObjectHandle& handle, std::function<void()> action);

    BootServices services_;
    // Undo the login listeners this view added.
    std::vector<std::function<void()>> listenerRemovals_;
};

}  // namespace app
