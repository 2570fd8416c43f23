#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::render {

// Lets templates name "ParticleSystem" (fields "duration", "startDelay",
// "startLifetime", "startSize", "looping", "playOnAwake"),
// "TrailRenderer" (field "time"), "LineRenderer" ("width", the width
// multiplier, and "widthCurve", the keys of its width curve) and
// "ShapeRenderer" ("shape" Rect or Circle, "width", "height", "color" and
// "labelColor" as RRGGBB or RRGGBBAA, "sortingOrder", "label", "labelSize").
void RegisterRenderComponents(engine::ComponentRegistry& registry);

}  // namespace platform::render
