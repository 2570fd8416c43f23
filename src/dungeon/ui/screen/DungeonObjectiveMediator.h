#pragma once

#include "dungeon/ui/screen/DungeonObjectiveView.h"
#include "dungeon/ui/screen/SignalListeners.h"
#include "platform/inject/Mediator.h"

namespace battle {
enum class DungeonLoseReason : int32_t;
}

namespace dungeon {

// Shows each stage's goal list on the objective list and hides the list at
// a win or at any loss.
class DungeonObjectiveMediator final : public platform::inject::Mediator<DungeonObjectiveView> {
public:
    ~DungeonObjectiveMediator() override { OnRemove(); }

    void OnRegister() override;
    void OnRemove() override { listeners.RemoveAll(); }
    // Whatever the reason.
    void Lose(battle::DungeonLoseReason reason);

    std::size_t ListenerCount() const { return listeners.Count(); }

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;

    const platform::inject::InjectionBinder* binder_ = nullptr;
    SignalListeners listeners;
};

}  // namespace dungeon
