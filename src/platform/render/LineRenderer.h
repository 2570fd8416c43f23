#pragma once

#include <span>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"

namespace platform::render {

// A line drawn through points given in world space, in order (a link between
// two bodies, a beam).
class LineRenderer : public engine::Component {
public:
    void SetPositions(std::span<const engine::Vector3> positions) {
        positions_.assign(positions.begin(), positions.end());
    }
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    engine::Vector3 GetPosition(int index) const { return positions_.at(static_cast<std::size_t>(index)); }

private:
    std::vector<engine::Vector3> positions_;
};

}  // namespace platform::render
