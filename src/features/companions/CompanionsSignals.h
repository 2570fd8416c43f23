#pragma once

#include "core/signals/Signal.h"

namespace features {

// The back key's routes to the pet screens.
struct ShowPetListPopupSignal : core::Signal<> {};
struct ReShowPetManagerPopupSignal : core::Signal<> {};

}  // namespace features
