/*
 * Collects the trails once in Awake and clears them on each enable, through weak pointers that
 * keep no trail alive.
 */
#include "battle/effects/TrailRendererPooling.h"

#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/render/TrailRenderer.h"

namespace battle {

void TrailRendererPooling::Awake() {
    trailRenderers.clear();
    for (const auto& trail : platform::engine::ComponentsInChildren<platform::render::TrailRenderer>(Owner()))
        trailRenderers.push_back(trail);
}

void TrailRendererPooling::OnEnable() {
    // A trail destroyed since Awake no longer locks and is skipped.
    for (const auto& weak : trailRenderers)
        if (const auto trail = weak.lock()) trail->Clear();
}

}  // namespace battle
