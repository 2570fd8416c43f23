#pragma once

#include <memory>

namespace dungeon {
class IBattleModeLogic;
}
namespace features {
struct EnterDailyChallengeParameters;
}
namespace platform::inject {
class InjectionBinder;
}

namespace app {

// The daily-challenge mode the game plays an entry with: the run's preset
// hero on the battle's board for the hero templates, the challenge's battle
// screens, its win and loss, and the play state of the application binder
// (which outlives the mode). While the live events are not in the game, no
// event runs during a challenge.
std::shared_ptr<dungeon::IBattleModeLogic> MakeDailyChallengeMode(
    platform::inject::InjectionBinder& application, const features::EnterDailyChallengeParameters& parameters);

}  // namespace app
