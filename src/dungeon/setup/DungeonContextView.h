#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/scene/Component.h"

namespace platform::inject {
class Context;
}

namespace dungeon {

class DungeonContext;
class IBattleModeLogic;

// The battle scene file's context view ("DungeonContextView", no fields):
// the battle scene's context lives with its object, and views below it
// register with that context.
class DungeonContextView final : public platform::engine::Component {
public:
    DungeonContextView();
    ~DungeonContextView() override;

    // Makes the scene's context under the application's and starts it. A
    // second call does nothing.
    void StartContext(platform::inject::Context& applicationContext, std::shared_ptr<IBattleModeLogic> battleModeLogic,
                      int32_t battleSeed);
    // Null before StartContext and once the object has gone.
    DungeonContext* GetContext() const { return context.get(); }

private:
    void OnDestroy() override;

    std::unique_ptr<DungeonContext> context;
};

}  // namespace dungeon
