/*
 * Ages the trail's points, drops the expired ones and then appends the current position, so points
 * run oldest to newest.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/engine/scene/Transform.h"

namespace platform::render {

void TrailRenderer::LateUpdate(float deltaTime) {
    for (Point& point : points_) point.age += deltaTime;
    std::erase_if(points_, [this](const Point& point) { return point.age > time; });
    points_.push_back({GetTransform().Position(), 0.0f});
}

}  // namespace platform::render
