/*
 * Finds the controls' holder when the view awakes, and copies the mode's texts at each Init.
 */
#include "dungeon/ui/DungeonInterfaceView.h"

#include "dungeon/mode/BattleModeParts.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

void DungeonInterfaceView::OnViewAwake() {
    // Without a matching child the handle keeps its empty default, and InputContainer returns
    // null.
    if (platform::engine::SceneObject* container = Owner().FindChild(inputContainerName)) inputContainer = container->Handle();
}

void DungeonInterfaceView::Init(IDungeonInterfaceLogic& interfaceLogic) {
    dungeonName = interfaceLogic.GetDungeonName();
    stageDesc = interfaceLogic.GetStageDesc();
    ++initCount;
}

}  // namespace dungeon
