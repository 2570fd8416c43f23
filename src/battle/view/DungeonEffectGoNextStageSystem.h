#pragma once

#include "core/ecs/EntitySystem.h"

namespace battle {

// The go-to-next-stage effect on the screen while a cleared stage waits for
// the hero (layer 18). It reacts to stage signals only; its step does
// nothing. The daily challenge switches it off.
class DungeonEffectGoNextStageSystem final : public core::EntitySystemWithTime {
public:
    void Process(float) override {}

    void SetEnable(bool enable) { enabled = enable; }
    bool IsEnabled() const { return enabled; }

private:
    bool enabled = true;
};

}  // namespace battle
