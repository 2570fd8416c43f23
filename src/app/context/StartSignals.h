#pragma once

#include "core/signals/Signal.h"

namespace app {

// Opens the first start-up sequence once the sub-systems run.
struct FinishSetupSubSystemsSignal : core::Signal<> {};
// Sets up the data managers.
struct InitDataManagerSignal : core::Signal<> {};

}  // namespace app
