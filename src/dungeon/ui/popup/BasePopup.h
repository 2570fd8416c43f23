#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/ListenerHandle.h"
#include "platform/inject/View.h"
#include "platform/tween/KeyframeCurve.h"

namespace platform::engine {
class SceneObject;
class TimeSource;
}  // namespace platform::engine
namespace platform::ui {
class Panel;
}

namespace dungeon {

class GameStaticData;
class PopupStack;
class RunningTutorial;
struct ShowTooltipPopupSignal;

// The base of every popup: a mediated view shown and hidden by switching its
// object on and off. Each time it is switched on it reseeds the menus'
// random generator, listens to the device's back key (from the tick after
// the showing), records itself in the play state's popup cache, reports
// itself to the popup stack of its context, lifts its panel above the
// others under its camera a tick later, and scales in when its template
// asks for it. Switched off, it stops listening and leaves the stack.
//
// A back press runs ExecuteBack when the popup lets the back key close it
// (EnableBack) and CanBack holds; during a tutorial whose group is not on the
// whitelist the topmost popup only shows the "CANT_BACK_IN_TUT" tooltip.
class BasePopup : public platform::inject::View {
public:
    static constexpr const char* kCantBackInTutorialKey = "CANT_BACK_IN_TUT";
    // Tutorial groups during which the back key still works.
    static constexpr std::array<int32_t, 3> tutorialIdsWhitelist{101, 102, 103};
    // The layer no camera draws, where a popup spends the frame before its
    // scale-in on every show after the first.
    static constexpr std::string_view kGhostLayer = "Ghost";
    // The scale-in: from nothing to full size.
    static constexpr float kScaleInSeconds = 0.25f;

    // Designer values: a scale-in each time the popup opens, and its curve.
    bool smoothTween = false;
    platform::tween::KeyframeCurve animationCurve = platform::tween::KeyframeCurve::Linear();

    // The name the popup stack's routes know the popup's class by; empty for
    // a popup no route names.
    virtual std::string_view TypeName() const { return {}; }

    virtual bool EnableBack() const { return true; }
    // Whether the popup stack tracks the popup while it is shown.
    virtual bool AddToListShow() const { return true; }
    // Listening to the back key, visible, the topmost popup, and no tutorial
    // running outside the whitelist; in that last case the topmost popup
    // shows the "CANT_BACK_IN_TUT" tooltip.
    bool CanBack();
    // What the back key does: back out of the popup.
    virtual void ExecuteBack() { BackPopup(nullptr); }
    // Hides the popup, then lets the popup stack reopen the screen it came
    // from. The clicked object of a button handler is ignored.
    virtual void BackPopup(platform::engine::SceneObject* clicked);
    // Deactivates the popup's object while it exists.
    virtual void Hide();
    // The button handler's form.
    void Hide(platform::engine::SceneObject* clicked);
    // Set by a popup that hides itself to open another popup, just before it
    // hides; cleared on each showing.
    void HideByOpenAnotherPopup() { hideByOpenAnotherPopup = true; }
    // After that many seconds of game time while shown, hides and shows the
    // popup again at once (a full re-show).
    void UIResetDelay(float time);

    // Called for a press of the back key while the popup listens to it.
    void OnBackKey();
    bool IsListeningBack() const { return enableListenBack; }
    // Whether the next showing is the popup's first.
    bool IsFirstShow() const { return firstTime; }

protected:
    // After the popup set itself up with its context.
    virtual void OnPopupAwake() {}
    // The show hook: reports the popup to the stack and schedules its panel's
    // depth. A popup that overrides it calls the base first.
    virtual void OnPopupEnable();
    // Whenever the popup's object is switched off (hidden or destroyed),
    // and when the popup goes.
    virtual void OnPopupDisable() {}
    virtual void OnPopupDestroy() {}
    // The frame-bound steps of a showing run here: a popup that overrides
    // either calls the base first.
    void Update(float deltaTime) override;
    void LateUpdate(float deltaTime) override;

private:
    void OnViewAwake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnViewDestroy() final;
    void ReseedMenuRandom() const;
    void StopListeningBack();
    void StartScaleIn();
    void PlayScaleIn();
    void UIReset();

    std::shared_ptr<PopupStack> stack_;
    std::shared_ptr<RunningTutorial> tutorial_;
    std::shared_ptr<ShowTooltipPopupSignal> tooltip_;
    std::shared_ptr<GameStaticData> playState_;
    std::shared_ptr<platform::engine::TimeSource> time_;

    platform::ui::Panel* panel = nullptr;
    int cacheLayer = 0;
    bool firstTime = true;
    bool enableListenBack = false;
    bool hideByOpenAnotherPopup = false;

    core::ListenerHandle backHandle_{};
    // The frame-bound steps of a showing: the panel's depth a tick later, the
    // scale-in at the end of the showing frame.
    bool depthPending_ = false;
    bool framePassed_ = false;
    bool scaleInPending_ = false;
    float resetDelayLeft_ = -1.0f;
};

}  // namespace dungeon
