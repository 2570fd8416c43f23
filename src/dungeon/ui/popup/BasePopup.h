#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/inject/View.h"

namespace dungeon {

class PopupManager;
class RunningTutorial;
struct ShowTooltipPopupSignal;

// The base of the battle's popups (a mediated view). While enabled it is
// registered with the popup manager of its context, as the latest shown
// popup; the device's back key reaches it from the tick after it was
// enabled. A back press runs ExecuteBack when the popup lets the back key
// close it (EnableBack) and CanBack holds; during a tutorial whose group is
// not on the popup's list the press only shows the "CANT_BACK_IN_TUT"
// tooltip.
class BasePopup : public platform::inject::View {
public:
    static constexpr const char* kCantBackInTutorialKey = "CANT_BACK_IN_TUT";

    // Designer values: a scale-in each time the popup opens, and the
    // tutorial groups during which the back key may close it.
    bool smoothTween = false;
    std::vector<int32_t> tutorialBackWhitelist;

    virtual bool EnableBack() const { return true; }
    // Active, listening to the back key, the latest shown popup, and no
    // tutorial running outside the whitelist (that case shows the tooltip).
    bool CanBack();
    // Closes the popup.
    virtual void ExecuteBack() { Hide(); }
    // Deactivates the popup's object.
    void Hide();

    // Called by the popup manager for a press of the back key.
    void OnBackKey();
    bool IsListeningBack() const { return listeningBack_; }

protected:
    // After the popup set itself up with its context.
    virtual void OnPopupAwake() {}
    // Whenever the popup's object is switched off (hidden or destroyed),
    // and when the popup goes.
    virtual void OnPopupDisable() {}
    virtual void OnPopupDestroy() {}

private:
    void OnViewAwake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnViewDestroy() final;
    void LateUpdate(float deltaTime) final;
    void Leave();

    std::shared_ptr<PopupManager> manager_;
    std::shared_ptr<RunningTutorial> tutorial_;
    std::shared_ptr<ShowTooltipPopupSignal> tooltip_;
    bool registered_ = false;
    bool listeningBack_ = false;
};

}  // namespace dungeon
