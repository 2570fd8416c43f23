#pragma once

#include "core/signals/Signal.h"

namespace services {

// A scene change is clearing the scene: the routines that stop with it end
// now, without their callbacks.
struct ClearSceneSignal : core::Signal<> {};

}  // namespace services
