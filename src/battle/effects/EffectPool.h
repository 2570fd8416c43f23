#pragma once

#include <string>

namespace platform::engine {
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine

namespace battle {

// The battle's pool of effect scene objects (one per battle, on the
// blackboard under DungeonBlackBoardName::VFX_POOL as EffectPool*), as the
// battle helpers use it. An effect is pooled when its template, and so every
// instance, carries the pool's item component.
class EffectPool {
public:
    virtual ~EffectPool() = default;

    // An instance of the template registered under the path, registering the
    // template on first use; throws for a template that is not pooled.
    virtual platform::engine::SceneObject& Obtain(const std::string& path,
                                                  const platform::engine::SceneTemplate& effectTemplate) = 0;
    // Puts an instance back.
    virtual void Return(platform::engine::SceneObject& item) = 0;
    // Whether the object, or the template's root, carries the pool's item component.
    virtual bool IsPoolItem(const platform::engine::SceneObject& object) const = 0;
    virtual bool IsPoolItem(const platform::engine::SceneTemplate& effectTemplate) const = 0;
};

}  // namespace battle
