#pragma once

#include <functional>
#include <string>

#include "av/sound/UISfx.h"
#include "core/signals/Signal.h"

namespace dungeon {

// A two-button confirmation popup of the application's shell: its text, the
// two buttons' texts and actions (an empty action only closes the popup),
// whether a close button and the back key may dismiss it, the buttons'
// sounds, and whether a press closes the popup before its action runs.
struct ShowConfirmPopupParameter {
    std::string content;
    std::string btnLefttext;
    std::string btnRightText;
    std::function<void()> btnLeftAction;
    std::function<void()> btnRightAction;
    bool enableClose = true;
    bool enableBack = true;
    av::UISfx clickLeftSfx = av::UISfx::BTN_CANCEL;
    av::UISfx clickRightSfx = av::UISfx::HIDE_POPUP;
    bool hideAfterClick = true;

    // The buttons leave the popup open.
    ShowConfirmPopupParameter& DisableHideAfterClick() {
        hideAfterClick = false;
        return *this;
    }
};
struct ShowConfirmPopupSignal : core::Signal<ShowConfirmPopupParameter> {};

// Close the application the way closing its window does.
struct QuitApplicationSignal : core::Signal<> {};

}  // namespace dungeon
