#pragma once

#include "app/standins/StandIns.h"
#include "dungeon/ports/TutorialManager.h"

namespace app {

// The tutorial until its groups land: no group takes a key, and the first
// dungeon counts as completed, as the tutorial battle cannot be played
// before its own set-up lands: a login goes to the main scene.
class StandInTutorialManager final : public dungeon::TutorialManager {
public:
    bool Dispatch(dungeon::TutorialKey) override { return false; }
    bool IsInTutorialWithKey(dungeon::TutorialKey) override { return false; }
    bool IsCompleteFirstDungeon() override { return true; }
};

// Binds the battle's tutorial keys.
void BindStandInTutorial(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
