#pragma once

namespace core {

// A start-up part of the application, held by a DefaultSystem.
class SubSystem {
public:
    virtual ~SubSystem() = default;

    // Called once when the container starts, in the order the parts were added.
    virtual void StartUp() = 0;
    // Called when the container stops, in the same order.
    virtual void ShutDown() = 0;
};

}  // namespace core
