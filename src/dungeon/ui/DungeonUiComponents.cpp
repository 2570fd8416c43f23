#include "dungeon/ui/DungeonUiComponents.h"

#include "dungeon/ui/DungeonInterfaceView.h"
#include "dungeon/ui/HpPotionView.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

void RegisterDungeonUiComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("DungeonInterfaceView", [](SceneObject& object, const ComponentFields& fields) {
        object.AddComponent<DungeonInterfaceView>().inputContainerName = fields.String("inputContainer", "");
    });
    registry.Register("HpPotionView", [](SceneObject& object, const ComponentFields&) {
        object.AddComponent<HpPotionView>();
    });
}

}  // namespace dungeon
