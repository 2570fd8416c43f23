#pragma once

#include <functional>
#include <string>

#include "core/signals/Signal.h"

namespace dungeon {

// A two-button confirmation popup of the application's shell: its text, the
// two buttons' texts and actions (an empty action only closes the popup),
// and whether a close button and the back key may dismiss it.
struct ShowConfirmPopupParameter {
    std::string content;
    std::string btnLefttext;
    std::string btnRightText;
    std::function<void()> btnLeftAction;
    std::function<void()> btnRightAction;
    bool enableClose = true;
    bool enableBack = true;
};
struct ShowConfirmPopupSignal : core::Signal<ShowConfirmPopupParameter> {};

// Close the application the way closing its window does.
struct QuitApplicationSignal : core::Signal<> {};

}  // namespace dungeon
