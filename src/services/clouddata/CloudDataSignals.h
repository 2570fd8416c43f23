#pragma once

#include "core/signals/Signal.h"

// The cloud saves' signals.
namespace features {

// A save of the account reached the cloud.
struct OnSaveToCloudSuccessSignal : core::Signal<> {};

}  // namespace features
