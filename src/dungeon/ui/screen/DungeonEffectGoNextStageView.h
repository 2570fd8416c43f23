#pragma once

#include "platform/inject/View.h"

namespace dungeon {

// The "go on" effect of the battle world shown when a stage is cleared and
// hidden when the next stage starts or the run is won; its mediator lets
// ShowDungeonEffectGoNextStageSignal show or hide it too.
class DungeonEffectGoNextStageView : public platform::inject::View {
public:
    void SetActive(bool show);
};

}  // namespace dungeon
