#pragma once

#include "core/signals/Signal.h"

namespace features {

// A crystal product was granted.
struct OnBuyCrystalSuccessSignal : core::Signal<> {};

}  // namespace features
