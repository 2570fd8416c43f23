#pragma once

#include "core/signals/Signal.h"

// The hero roster's signals the title, the hub and the settings dispatch.
namespace features {

struct LoadCharacerSelectionScreenSignal : core::Signal<> {};
// Opens the controller layout popup; bound by the skill feature's configuration.
struct ShowControlLayoutPopupSignal : core::Signal<> {};

}  // namespace features
