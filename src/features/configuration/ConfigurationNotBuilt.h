#pragma once

#include "core/signals/Signal.h"

// The signal of the configuration check, which the title screen dispatches
// once per process (app/config/CheckRemoteConfigVersionCommand.h runs it).
namespace features {

}  // namespace features
