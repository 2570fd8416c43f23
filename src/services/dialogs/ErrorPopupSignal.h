#pragma once

#include <functional>
#include <string>

#include "core/signals/Signal.h"

namespace services {

// An error with one button; the scene loader shows its failures with it,
// beneath the dialogs that open it.
struct ShowErrorPopupParameter {
    std::string content;
    std::string btnText;
    std::function<void()> onClick;
    bool hidePopupAfterClick = true;
};
struct ShowErrorPopupSignal : core::Signal<ShowErrorPopupParameter> {};

}  // namespace services
