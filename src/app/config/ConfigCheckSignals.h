#pragma once

#include <string>

#include "core/signals/Signal.h"

namespace app {

// The table download's progress for the title screen: the remote version,
// the table just finished and the percentage.
struct ShowConfigDownloadingProgressSignal : core::Signal<std::string, std::string, int> {};

}  // namespace app
