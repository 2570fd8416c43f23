#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/tween/KeyframeCurve.h"

namespace platform::render {

// A line drawn through points given in world space, in order (a link between
// two bodies, a beam). Its width along the line is the width multiplier
// times the width curve at the fraction of the line's length (0 at the
// first point, 1 at the last); a line without a curve of its own is as wide
// as its multiplier everywhere.
class LineRenderer : public engine::Component {
public:
    void SetPositions(std::span<const engine::Vector3> positions) {
        positions_.assign(positions.begin(), positions.end());
    }
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    engine::Vector3 GetPosition(int index) const { return positions_.at(static_cast<std::size_t>(index)); }

    float WidthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float width) { widthMultiplier_ = width; }
    const tween::KeyframeCurve& WidthCurve() const { return widthCurve_; }
    void SetWidthCurve(tween::KeyframeCurve curve) { widthCurve_ = std::move(curve); }
    // The width at that fraction of the line's length.
    float WidthAt(float fraction) const { return widthMultiplier_ * widthCurve_.Evaluate(fraction); }

private:
    std::vector<engine::Vector3> positions_;
    float widthMultiplier_ = 1.0f;
    tween::KeyframeCurve widthCurve_{{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};
};

}  // namespace platform::render
