/*
 * Looks the clip state up afresh in each GUI pass and overwrites its time and speed, so a changed
 * frame or name takes effect at the next pass.
 */
#include "features/devtools/behaviours/TestAnimationSampler.h"

#include "platform/anim/ClipAnimation.h"
#include "platform/engine/scene/SceneObject.h"

namespace features {

void TestAnimationSampler::OnDevGui(platform::ui::DevGui&) {
    platform::engine::SceneObject* object = animation.Get();
    auto* clips = object != nullptr ? object->GetComponent<platform::anim::ClipAnimation>() : nullptr;
    platform::anim::ClipState* state = clips != nullptr ? clips->State(animationName) : nullptr;
    if (state == nullptr) return;
    // Frame 15 gives 15 / 30 = 0.5 seconds.
    state->time = frame / kFramesPerSecond;
    state->speed = 0.0f;
}

}  // namespace features
