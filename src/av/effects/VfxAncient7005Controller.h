#pragma once

#include <memory>
#include <span>

#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/tween/KeyframeCurve.h"

namespace platform::render {
class LineRenderer;
}

namespace av {

// The tether effect of the soul-tether relic: a line (the first line
// renderer on its object or below it) with a marker at each end, the
// children "Start" and "End". The line's width follows how far the tether
// is stretched: the width it had when the effect was made, times the width
// curve at the stretch.
class VfxAncient7005Controller final : public platform::engine::Component {
public:
    static constexpr const char* kStartMarker = "Start";
    static constexpr const char* kEndMarker = "End";

    // The line runs through the points; the markers go to the first and the
    // last. Nothing for no points.
    void SetPath(std::span<const platform::engine::Vector3> points);
    // The line's width at that stretch (0 slack, 1 at its longest).
    void SetRange(float percent);

    // The line drawn; none when the effect has no line renderer.
    platform::render::LineRenderer* Line() const;
    // The line's width when the effect was made (when the controller first
    // found its line).
    float CreationWidth() const;

    // Width factor by stretch; flat at 1 unless the template gives one.
    platform::tween::KeyframeCurve widthCurve{{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};

protected:
    void Awake() override { Line(); }

private:
    // Found on first use, so the line may come after the controller in the
    // template.
    mutable std::weak_ptr<platform::render::LineRenderer> line;
    mutable bool lineFound = false;
    mutable float creationWidth = 1.0f;
};

}  // namespace av
