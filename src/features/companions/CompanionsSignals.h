#pragma once

#include "core/signals/Signal.h"

// The companions' screen signals that the hub and its popup stack dispatch.
namespace features {

// The back key's routes to the pet screens.
struct ShowPetListPopupSignal : core::Signal<> {};
struct ReShowPetManagerPopupSignal : core::Signal<> {};

}  // namespace features
