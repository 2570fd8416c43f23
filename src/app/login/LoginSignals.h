#pragma once

#include "core/signals/Signal.h"

namespace app {

// How the player signs in.
enum class LoginMethod { Guest = 0, Facebook = 1, Google = 2 };

struct LoginGameSignal : core::Signal<LoginMethod> {};

}  // namespace app
