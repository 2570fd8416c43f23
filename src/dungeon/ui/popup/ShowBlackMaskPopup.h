#pragma once

#include <functional>

#include "core/signals/Signal.h"

namespace dungeon {

// A fade of the screen's black mask: its opacity goes from fromAlpha to
// toAlpha over duration seconds; then the mask switches itself off when
// disableWhenFinish is set and onFinishAction runs when there is one.
struct ShowBlackMaskParameter {
    float duration = 0.0f;
    float fromAlpha = 0.0f;
    float toAlpha = 1.0f;
    bool disableWhenFinish = false;
    std::function<void()> onFinishAction;
};

// Bound by the interface shell to its black mask popup.
struct ShowBlackMaskPopupSignal : core::Signal<ShowBlackMaskParameter> {};

// The template the shell makes its black mask popup from, on the mask's
// first showing; a battle reads it at its load, as the mask shows in play.
inline constexpr const char* kBlackMaskPopupTemplatePath = "GUIPrefabsLocal/Popups/BlackMaskPopup";

}  // namespace dungeon
