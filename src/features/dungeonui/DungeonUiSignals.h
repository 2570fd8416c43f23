/*
 * Declares a signal without arguments, identified by its type alone.
 */
#pragma once

#include "core/signals/Signal.h"

namespace features {

struct UpdateDisplayDamageTextSignal : core::Signal<> {};

}  // namespace features
