#pragma once

#include "core/signals/Signal.h"

namespace features {

// The hero equipment screen opens the soul-link screen.
struct ShowSoulLinkPopupSignal : core::Signal<> {};

}  // namespace features
