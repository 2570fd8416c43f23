#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/signals/Signal.h"

namespace ui {

// The display-name popup's request: `OnHide` runs once a valid name is
// confirmed, then `Output` receives the name.
struct ShowChangeDisplayNameParameter {
    ShowChangeDisplayNameParameter() = default;
    ShowChangeDisplayNameParameter(std::function<void()> onHide, std::function<void(std::string)> output)
        : OnHide(std::move(onHide)), Output(std::move(output)) {}

    std::function<void()> OnHide;
    std::function<void(std::string)> Output;
};

// Each prompt's payload is the callback run when it closes.
struct ShowAskForRatePopupSignal : core::Signal<std::function<void()>> {};
struct ShowAskForSavePopupSignal : core::Signal<std::function<void()>> {};
struct ShowChangeDisplayNamePopupSignal : core::Signal<ShowChangeDisplayNameParameter> {};
struct ShowContactUsPopupSignal : core::Signal<> {};
struct ShowCommunityPopupSignal : core::Signal<> {};
// The community popup's row of social-network rewards.
struct ShowFacebookCommunityPopupSignal : core::Signal<> {};

}  // namespace ui
