#pragma once

#include "dungeon/ui/screen/DungeonEffectGoNextStageView.h"
#include "dungeon/ui/screen/ListeningMediator.h"

namespace dungeon {

// ShowDungeonEffectGoNextStageSignal(show) shows or hides the next-stage
// effect (the tutorial hides it this way).
class DungeonEffectGoNextStageMediator final : public ListeningMediator<DungeonEffectGoNextStageView> {
public:
    void OnRegister() override;
};

}  // namespace dungeon
