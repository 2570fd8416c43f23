#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "av/sound/UISfx.h"
#include "core/signals/Signal.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ui/popup/ShowBlackMaskPopup.h"
#include "services/dialogs/ErrorPopupSignal.h"

namespace platform::engine {
class SceneObject;
}

// The small dialogs every screen uses, and what opens them. A callback left
// empty does nothing when its button is pressed.
namespace ui {

using dungeon::ShowBlackMaskParameter;
using dungeon::ShowBlackMaskPopupSignal;
using dungeon::ShowConfirmPopupParameter;
using dungeon::ShowConfirmPopupSignal;
using dungeon::ShowTooltipParameter;
using dungeon::ShowTooltipPopupSignal;

// Runs the callback when there is one.
template <class F, class... Args>
void CallIfSet(const F& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

// A confirmation that costs souls: the sell button shows the price and
// accepting runs onAccept.
struct ShowConfirmWithSoulPopupParameter {
    std::string title;
    std::string content;
    int32_t soul = 0;
    std::function<void()> onAccept;
};
struct ShowConfirmWithSoulPopupSignal : core::Signal<ShowConfirmWithSoulPopupParameter> {};

// A two-button confirmation with a title; the actions receive the pressed
// button's object (none from the back key).
struct ShowConfirmWithTitlePopupParameter {
    using Action = std::function<void(platform::engine::SceneObject*)>;

    std::string content;
    std::string btnLeftText;
    std::string btnRightText;
    std::string title;
    Action BtnLeftAction;
    Action BtnRightAction;
    av::UISfx leftButtonSfx = av::UISfx::BTN_CANCEL;
    av::UISfx rightButtonSFX = av::UISfx::HIDE_POPUP;
};
struct ShowConfirmWithTitlePopupSignal : core::Signal<ShowConfirmWithTitlePopupParameter> {};

// The input blocker that shows a spinner when an answer is slow: shown at
// once (`instance`) or after a short delay, then kept at least
// `minTimeToShow` seconds once visible.
struct ShowWaitingResponsePopupSignal : core::Signal<bool, float> {};

struct ShowBlockInputPopupSignal : core::Signal<> {};
struct HideBlockInputPopupSignal : core::Signal<> {};
struct HideBlackMaskPopupSignal : core::Signal<> {};

// The full-screen picture behind the menus, by picture path (empty keeps
// the one shown).
struct ShowBackgroundPopupSignal : core::Signal<std::string> {};

// An event's banner: its picture, title and period, with what a tap on the
// banner and the close button do. The setters chain.
struct ShowBannerParameter {
    std::function<void()> onClickBanner;
    std::function<void()> onCloseBannmer;
    std::string title;
    // The picture's path.
    std::string Texture;
    std::string eventPeriodText;

    ShowBannerParameter& ListenOnClickBanner(std::function<void()> action) {
        onClickBanner = std::move(action);
        return *this;
    }
    ShowBannerParameter& ListenOnClose(std::function<void()> action) {
        onCloseBannmer = std::move(action);
        return *this;
    }
    ShowBannerParameter& SetTextTime(std::string text) {
        eventPeriodText = std::move(text);
        return *this;
    }
};
struct ShowBannerPopupSignal : core::Signal<ShowBannerParameter> {};

// The save notice of the menus.
struct ShowAutoSaveNotifyPopupSignal : core::Signal<> {};

}  // namespace ui
