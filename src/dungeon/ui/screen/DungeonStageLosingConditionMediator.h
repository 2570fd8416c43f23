#pragma once

#include "dungeon/ui/screen/DungeonStageLosingConditionView.h"
#include "dungeon/ui/screen/SignalListeners.h"
#include "platform/inject/Mediator.h"

namespace dungeon {

// Starts the stage countdown when a stage is entered and hides it when the
// stage is cleared.
class DungeonStageLosingConditionMediator final
    : public platform::inject::Mediator<DungeonStageLosingConditionView> {
public:
    ~DungeonStageLosingConditionMediator() override { OnRemove(); }

    void OnRegister() override;
    void OnRemove() override { listeners.RemoveAll(); }

    std::size_t ListenerCount() const { return listeners.Count(); }

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;

    const platform::inject::InjectionBinder* binder_ = nullptr;
    SignalListeners listeners;
};

}  // namespace dungeon
