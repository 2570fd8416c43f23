#pragma once

#include "core/signals/Signal.h"

namespace core {

// Dispatched once by a context's launch; its once-binding starts the context's work.
struct StartSignal : Signal<> {};

}  // namespace core
