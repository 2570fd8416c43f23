#pragma once

#include <cstdint>

#include "core/loop/TimeObservers.h"

namespace core {
class EntityWorld;
}

namespace battle {

// Advances the battle's entity world by every simulation step of the game
// loop (a 20 ms step moves it by 0.02 s). Steps are ignored while no world
// is subscribed or passing is switched off.
class DungeonFrameTimeSubcribe final : public core::SimTimeObserver {
public:
    void SubcribeUpdate(core::EntityWorld& entityWorld) { entityWorld_ = &entityWorld; }
    void UnSubcribeUpdate() { entityWorld_ = nullptr; }
    void SetEnableSimTime(bool enabled) { enableSimTime_ = enabled; }

    void OnSimTime(uint32_t dt) override;

private:
    bool enableSimTime_ = true;
    core::EntityWorld* entityWorld_ = nullptr;
};

}  // namespace battle
