#pragma once

#include "dungeon/ui/screen/DungeonStageLosingConditionView.h"
#include "dungeon/ui/screen/ListeningMediator.h"

namespace dungeon {

// Starts the stage countdown when a stage is entered and hides it when the
// stage is cleared.
class DungeonStageLosingConditionMediator final : public ListeningMediator<DungeonStageLosingConditionView> {
public:
    void OnRegister() override;

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;
};

}  // namespace dungeon
