#pragma once

#include "core/signals/Signal.h"

// The remote configuration's signals the title scene dispatches.
namespace features {

struct CheckRemoteConfigVersionSignal : core::Signal<> {};

}  // namespace features
