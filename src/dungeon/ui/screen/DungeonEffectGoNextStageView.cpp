#include "dungeon/ui/screen/DungeonEffectGoNextStageView.h"

#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

void DungeonEffectGoNextStageView::SetActive(bool show) { Owner().SetActive(show); }

}  // namespace dungeon
