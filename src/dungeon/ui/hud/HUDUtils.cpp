/*
 * Hands out pooled HUD objects with a fresh local transform and takes them back through the same
 * pool.
 */
#include "dungeon/ui/hud/HUDUtils.h"

#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

HUDUtils::HUDUtils(std::shared_ptr<HUDPool> pool, platform::engine::SceneObject& root)
    : pool(std::move(pool)), root(&root) {}

platform::engine::SceneObject& HUDUtils::Spawn(const platform::engine::SceneTemplate& sceneTemplate,
                                               platform::engine::SceneObject& parent) {
    platform::engine::SceneObject& object = pool->Obtain(sceneTemplate);
    object.SetParent(&parent, false);
    // A reused object can still carry the scale and position of its last use, so both are written
    // on each spawn.
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    return object;
}

void HUDUtils::Recycle(platform::engine::SceneObject* object) {
    if (object == nullptr) return;
    // An object without HUDPoolItem keeps its parent and goes straight to Return.
    if (object->GetComponent<HUDPoolItem>() != nullptr) object->SetParent(root, false);
    pool->Return(*object);
}

}  // namespace dungeon
