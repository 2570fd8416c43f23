/*
 * Places a tether's line and end markers and scales the line's width. Each operation on the line
 * goes through one lookup, which caches the line weakly together with the width it had at that
 * moment. Width changes start from that recorded value.
 */
#include "av/effects/VfxAncient7005Controller.h"

#include <vector>

#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/render/LineRenderer.h"

namespace av {

platform::render::LineRenderer* VfxAncient7005Controller::Line() const {
    // A failed search is not remembered, so the next call looks again. The width is recorded once,
    // before SetRange can change it.
    if (!lineFound) {
        const auto lines = platform::engine::ComponentsInChildren<platform::render::LineRenderer>(Owner());
        if (lines.empty()) return nullptr;
        lineFound = true;
        line = lines.front();
        creationWidth = lines.front()->WidthMultiplier();
    }
    // Null once the line is destroyed; no new search follows, because lineFound stays set.
    return line.lock().get();
}

float VfxAncient7005Controller::CreationWidth() const {
    // Called for its side effect of filling creationWidth, which stays 1 while there is no line.
    Line();
    return creationWidth;
}

void VfxAncient7005Controller::SetPath(std::span<const platform::engine::Vector3> points) {
    if (points.empty()) return;
    if (platform::render::LineRenderer* drawn = Line()) drawn->SetPositions(points);
    // The markers move even when there is no line, and a missing marker is skipped.
    if (platform::engine::SceneObject* start = Owner().FindDeepChild(kStartMarker)) {
        start->GetTransform().SetPosition(points.front());
    }
    if (platform::engine::SceneObject* end = Owner().FindDeepChild(kEndMarker)) {
        end->GetTransform().SetPosition(points.back());
    }
}

void VfxAncient7005Controller::SetRange(float percent) {
    if (platform::render::LineRenderer* drawn = Line()) {
        // Multiplies the recorded width, not the current one, so repeated calls do not compound:
        // 0.5 at a curve value of 0.4 gives 0.2 each time.
        drawn->SetWidthMultiplier(creationWidth * widthCurve.Evaluate(percent));
    }
}

}  // namespace av
