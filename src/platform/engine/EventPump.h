#pragma once

#include <vector>

#include "platform/engine/PlatformEvent.h"

namespace platform::engine {

// The source of the events of each tick.
class EventPump {
public:
    virtual ~EventPump() = default;

    // The events that arrived since the last call, in arrival order. The list
    // stays valid until the next call.
    virtual const std::vector<PlatformEvent>& Poll() = 0;
};

}  // namespace platform::engine
