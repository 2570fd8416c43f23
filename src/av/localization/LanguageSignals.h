#pragma once

#include "core/signals/Signal.h"

namespace av {

// Asks for the automatic language choice of the first start (bound to
// CheckAndInitLanguageCmd).
struct CheckAndInitLanguageSignal : core::Signal<> {};

// Asks for the language screen (bound to ShowChangeLanguagePopupCmd).
struct ShowChangeLanguagePopupSignal : core::Signal<> {};

// Tells that the player chose another language.
struct OnChangeLanguageSignal : core::Signal<> {};

}  // namespace av
