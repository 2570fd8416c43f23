#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/scene/Component.h"

namespace platform::engine {
class Scene;
}
namespace platform::inject {
class Context;
}

namespace dungeon {

class DungeonContext;

// The battle scene file's context view ("DungeonContextView", no fields):
// the battle scene's context lives with its object, and views below it
// register with that context. When the object goes, the context is removed
// through the application's root context (the battle field is cleared, the
// scene's sub-systems shut down).
class DungeonContextView final : public platform::engine::Component {
public:
    DungeonContextView();
    ~DungeonContextView() override;

    // Makes the scene's context under the application's and starts it; the
    // play state must hold the battle's mode. A second call does nothing.
    void StartContext(platform::inject::Context& applicationContext, int32_t battleSeed);
    // Null before StartContext and once the object has gone.
    DungeonContext* GetContext() const { return context.get(); }
    // The context of the battle scene loaded in the scene; null without one.
    static DungeonContext* Of(const platform::engine::Scene& scene);

private:
    void OnDestroy() override;

    std::unique_ptr<DungeonContext> context;
};

}  // namespace dungeon
