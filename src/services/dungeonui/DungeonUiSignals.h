#pragma once

#include "core/signals/Signal.h"

// The battle screen's signals the settings popup dispatches.
namespace features {

struct UpdateDisplayDamageTextSignal : core::Signal<> {};

}  // namespace features
