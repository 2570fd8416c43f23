#pragma once

#include "core/signals/Signal.h"

namespace features {

// A save of the account reached the cloud.
struct OnSaveToCloudSuccessSignal : core::Signal<> {};

}  // namespace features
