/*
 * Registers the factory that adds a MonsterNavigatorView to an object and records the path of its
 * sprite as a link; the handle is filled later, when the view's Awake resolves its links.
 */
#include "dungeon/ui/navigation/NavigationComponents.h"

#include "dungeon/ui/navigation/MonsterNavigatorView.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

void RegisterNavigationComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("MonsterNavigatorView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<MonsterNavigatorView>();
        view.links.Add(view.sprite, fields.String("sprite", ""));
    });
}

}  // namespace dungeon
