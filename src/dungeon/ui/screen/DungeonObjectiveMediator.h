#pragma once

#include "dungeon/ui/screen/DungeonObjectiveView.h"
#include "dungeon/ui/screen/ListeningMediator.h"

#include <cstdint>

namespace battle {
enum class DungeonLoseReason : int32_t;
}

namespace dungeon {

// Shows each stage's goal list on the objective list and hides the list at
// a win or at any loss.
class DungeonObjectiveMediator final : public ListeningMediator<DungeonObjectiveView> {
public:
    void OnRegister() override;
    // Whatever the reason.
    void Lose(battle::DungeonLoseReason reason);

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;
};

}  // namespace dungeon
