#pragma once

#include <memory>

#include "services/state/GameStaticData.h"

namespace app {

// The process's play state: registered in core::Service on first use and
// never replaced afterwards.
std::shared_ptr<GameStaticData> PlayState();

}  // namespace app
