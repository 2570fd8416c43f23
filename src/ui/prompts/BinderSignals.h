#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "platform/inject/InjectionBinder.h"

namespace ui {

// Dispatches the signal S bound in the binder; nothing when there is no
// binder or S is not bound. Whether it was.
template <class S, class... Args>
bool DispatchIfBound(const platform::inject::InjectionBinder* binder, Args&&... args) {
    const auto signal = binder != nullptr ? binder->TryGet<S>() : nullptr;
    if (signal) signal->Dispatch(std::forward<Args>(args)...);
    return signal != nullptr;
}

// The key's text in the current language, the key itself when missing.
inline std::string Localized(std::string_view key) { return av::LocalizationText::GetString(key, true); }

}  // namespace ui
