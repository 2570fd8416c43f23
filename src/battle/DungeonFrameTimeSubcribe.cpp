/*
 * Hands simulation steps to the entity world in seconds, dividing as floats because integer
 * division would turn 20 ms into 0.
 */
#include "battle/DungeonFrameTimeSubcribe.h"

#include "core/ecs/EntityWorld.h"

namespace battle {

void DungeonFrameTimeSubcribe::OnSimTime(uint32_t dt) {
    if (enableSimTime_ && entityWorld_) entityWorld_->Update(static_cast<float>(dt) / 1000.0f);
}

}  // namespace battle
