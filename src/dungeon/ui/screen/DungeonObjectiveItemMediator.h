#pragma once

#include "dungeon/ui/screen/DungeonObjectiveItemView.h"
#include "dungeon/ui/screen/SignalListeners.h"
#include "platform/inject/Mediator.h"

namespace dungeon {

// Hands every goal update to its objective row, which keeps only those of
// its own goal; gives the row the monster table and the sounds.
class DungeonObjectiveItemMediator final : public platform::inject::Mediator<DungeonObjectiveItemView> {
public:
    ~DungeonObjectiveItemMediator() override { OnRemove(); }

    void OnRegister() override;
    void OnRemove() override { listeners.RemoveAll(); }

    std::size_t ListenerCount() const { return listeners.Count(); }

private:
    void Inject(const platform::inject::InjectionBinder& binder) override { binder_ = &binder; }

    const platform::inject::InjectionBinder* binder_ = nullptr;
    SignalListeners listeners;
};

}  // namespace dungeon
