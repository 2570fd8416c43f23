#pragma once

#include <cstdint>

#include "core/signals/Signal.h"

namespace features {

// A group has finished: (group id, grant its reward).
struct CompleteTutorialSignal : core::Signal<int32_t, bool> {};

// Grants a finished group's reward: (group id).
struct AddCompleteTutorialRewardSignal : core::Signal<int32_t> {};

// Hands out the items a group prepares before its steps: (group id).
struct SendTutorialPrepareDataSignal : core::Signal<int32_t> {};

// Blurs the cached cameras or clears the blur: (enable).
struct TutorialCameraBlurSignal : core::Signal<bool> {};

}  // namespace features
