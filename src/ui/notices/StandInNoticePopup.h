#pragma once

#include <functional>
#include <string_view>

#include "platform/inject/InjectionBinder.h"

namespace ui {

// Says once per popup signal that the notice's popup is not built yet.
void LogStandInNoticePopupOnce(std::string_view signalName);

// Opens a notice's popup whose show command is still a stand-in: the stand-in
// runs (and tells the player the screen is coming), and since no popup will
// ever call back, the sequence goes on at once.
template <class S>
void OpenStandInAndContinue(const platform::inject::InjectionBinder* signals, std::string_view signalName,
                            const std::function<void()>& onContinue) {
    if (signals != nullptr)
        if (const auto signal = signals->TryGet<S>()) signal->Dispatch();
    LogStandInNoticePopupOnce(signalName);
    onContinue();
}

}  // namespace ui
