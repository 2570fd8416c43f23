#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"

namespace platform::render {

struct ParticleArt;

// The trail an object leaves behind it: each tick it is active it adds the
// object's world position, and a point is dropped once it is older than
// `time` seconds. Clear forgets the whole trail at once. With art, each
// point is drawn as its picture, shrinking and fading as it ages.
class TrailRenderer : public engine::Component {
public:
    // Seconds a point of the trail lasts.
    float time = 0.5f;
    // Shared by the copies; null for a trail that draws nothing.
    std::shared_ptr<const ParticleArt> art;

    void Clear() { points_.clear(); }
    int PositionCount() const { return static_cast<int>(points_.size()); }
    engine::Vector3 GetPosition(int index) const { return points_.at(static_cast<std::size_t>(index)).position; }
    // Seconds since the point was added.
    float GetAge(int index) const { return points_.at(static_cast<std::size_t>(index)).age; }

protected:
    void LateUpdate(float deltaTime) override;

private:
    struct Point {
        engine::Vector3 position;
        float age = 0.0f;
    };
    std::vector<Point> points_;
};

}  // namespace platform::render
