#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/inject/InjectionBinder.h"
#include "ui/notices/NotBuilt.h"

namespace ui {

// Opens a notice's popup whose show command is still a stand-in: the stand-in
// runs (and tells the player the screen is coming), and since no popup will
// ever call back, the sequence goes on at once. The log says so once per
// popup signal.
template <class S>
void OpenStandInAndContinue(const platform::inject::InjectionBinder* signals, std::string_view signalName,
                            const std::function<void()>& onContinue) {
    if (signals != nullptr)
        if (const auto signal = signals->TryGet<S>()) signal->Dispatch();
    ui::LogNotBuiltOnce("The popup of " + std::string(signalName));
    onContinue();
}

// Opens a notice's built popup with its parameter, whose close the caller
// has set to go on with the sequence. Where nothing binds the popup's signal,
// the sequence goes on at once.
template <class S, class Parameter>
void OpenNoticePopup(const platform::inject::InjectionBinder* signals, Parameter parameter,
                     const std::function<void()>& onContinue) {
    const auto signal = signals != nullptr ? signals->TryGet<S>() : nullptr;
    if (signal == nullptr) {
        onContinue();
        return;
    }
    signal->Dispatch(std::move(parameter));
}

}  // namespace ui
