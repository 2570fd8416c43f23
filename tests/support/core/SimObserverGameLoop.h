/*
 * Keeps simulation observers in a public list that a test can walk to drive them itself. Nothing
 * here calls an observer, and the calls for scale, view frames, view physics and clock time do
 * nothing.
 */
#pragma once

#include <vector>

#include "core/loop/GameLoop.h"

namespace test_support {

// A game loop that only keeps its simulation observers, in registration order.
class SimObserverGameLoop final : public core::GameLoop {
public:
    void RegisterSimTimeObserver(core::SimTimeObserver& observer) override { observers.push_back(&observer); }
    // Removes all entries for the observer and accepts one that was not registered. The list does
    // not own the observers, so each has to unregister before it is destroyed if the list is still
    // used.
    void UnregisterSimTimeObserver(core::SimTimeObserver& observer) override { std::erase(observers, &observer); }
    void Scale(float) override {}
    void RegisterViewFrameTimeObserver(core::ViewFrameTimeObserver&) override {}
    void UnregisterViewFrameTimeObserver(core::ViewFrameTimeObserver&) override {}
    void RegisterViewPhysicsTimeObserver(core::ViewPhysicsTimeObserver&) override {}
    void UnregisterViewPhysicsTimeObserver(core::ViewPhysicsTimeObserver&) override {}
    void RegisterClockTimeObserver(core::ClockTimeObserver&) override {}
    void UnregisterClockTimeObserver(core::ClockTimeObserver&) override {}

    std::vector<core::SimTimeObserver*> observers;
};

}  // namespace test_support
