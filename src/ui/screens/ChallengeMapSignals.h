#pragma once

#include "core/signals/Signal.h"

namespace ui {

// Opens the challenge map over the main scene (loaded first when needed).
struct ShowChallengeMapPopupSignal : core::Signal<> {};

}  // namespace ui
