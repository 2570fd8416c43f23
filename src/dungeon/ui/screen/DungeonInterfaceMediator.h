#pragma once

#include "dungeon/ui/screen/DungeonInterfaceView.h"
#include "dungeon/ui/screen/ListeningMediator.h"

namespace dungeon {

// Ties the battle interface to the battle scene's signals: the run's start
// (start banner, auto-play button), each stage and wave entered (dungeon
// name and stage description), and the requests to hide the hero's
// information, the objectives or the stage information.
class DungeonInterfaceMediator final : public ListeningMediator<DungeonInterfaceView> {
public:
    void OnRegister() override;

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;
};

}  // namespace dungeon
