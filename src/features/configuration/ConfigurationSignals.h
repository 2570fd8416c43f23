#pragma once

#include "core/signals/Signal.h"

namespace features {

struct CheckRemoteConfigVersionSignal : core::Signal<> {};

}  // namespace features
