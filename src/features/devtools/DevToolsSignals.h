#pragma once

#include "core/signals/Signal.h"

// The developer scenes' load signals (no payload each).
namespace features {

struct LoadTestAISceneSignal : core::Signal<> {};

struct LoadTestDungeonSceneSignal : core::Signal<> {};

struct LoadTestAIPrepareSceneSignal : core::Signal<> {};

}  // namespace features
