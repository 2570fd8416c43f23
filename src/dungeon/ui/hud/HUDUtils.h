#pragma once

#include <memory>

#include "dungeon/ui/hud/HUDPool.h"

namespace platform::engine {
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine

namespace dungeon {

// The battle's HUD objects: its pool and the root every HUD hangs under.
// Objects are spawned from the pool as children of a part of a HUD and go
// back under the root when recycled, so a hidden HUD never carries parts
// handed to another fighter.
class HUDUtils {
public:
    HUDUtils(std::shared_ptr<HUDPool> pool, platform::engine::SceneObject& root);

    const std::shared_ptr<HUDPool>& GetPool() const { return pool; }
    platform::engine::SceneObject& GetRoot() const { return *root; }

    // An active copy of the template under parent, at its origin with scale 1.
    platform::engine::SceneObject& Spawn(const platform::engine::SceneTemplate& sceneTemplate,
                                         platform::engine::SceneObject& parent);
    // Gives a pooled object back and destroys any other; nothing for none.
    void Recycle(platform::engine::SceneObject* object);

private:
    std::shared_ptr<HUDPool> pool;
    platform::engine::SceneObject* root;
};

}  // namespace dungeon
