#pragma once

#include <functional>

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// True in a raid battle entered from the raid test scene, whose ways out
// lead back to that scene.
bool IsRaidTestBattle(const platform::inject::InjectionBinder& battle);

// Loads the raid test scene when called; it holds only the scene's signal,
// so it may run after the battle has gone. Without the signal it loads
// nothing (logged).
std::function<void()> BackToRaidTest(const platform::inject::InjectionBinder& binder);

}  // namespace features
