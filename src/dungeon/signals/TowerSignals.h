#pragma once

#include <memory>

#include "core/signals/Signal.h"

namespace config {
class BloodyTowerFloorInfo;
}

namespace dungeon {

// Application-wide signals of the bloody tower, held by the application's
// signal registry and not bound in the battle scene.

// The floor to check.
struct CheckEnterBloodyTowerFloorSignal : core::Signal<int32_t> {};
struct EnterBloodyTowerSignal : core::Signal<std::shared_ptr<const config::BloodyTowerFloorInfo>> {};

}  // namespace dungeon
