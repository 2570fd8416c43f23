#pragma once

#include "dungeon/ui/screen/DungeonInterfaceView.h"
#include "dungeon/ui/screen/SignalListeners.h"
#include "platform/inject/Mediator.h"

namespace dungeon {

// Ties the battle interface to the battle scene's signals: the run's start
// (start banner, auto-play button), each stage and wave entered (dungeon
// name and stage description), and the requests to hide the hero's
// information, the objectives or the stage information.
class DungeonInterfaceMediator final : public platform::inject::Mediator<DungeonInterfaceView> {
public:
    ~DungeonInterfaceMediator() override { OnRemove(); }

    void OnRegister() override;
    void OnRemove() override { listeners.RemoveAll(); }

    std::size_t ListenerCount() const { return listeners.Count(); }

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;

    const platform::inject::InjectionBinder* binder_ = nullptr;
    SignalListeners listeners;
};

}  // namespace dungeon
