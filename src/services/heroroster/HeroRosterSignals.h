#pragma once

#include "core/signals/Signal.h"

// The hero roster's signals the title, the hub and the settings dispatch.
namespace features {

struct LoadCharacerSelectionScreenSignal : core::Signal<> {};
// Bound by the skill feature's configuration once its control layouts are built.
struct ShowControlLayoutPopupSignal : core::Signal<> {};

}  // namespace features
