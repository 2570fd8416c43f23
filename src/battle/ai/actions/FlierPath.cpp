/*
 * Joins cubic curve segments into one path, measures it by sampling and moves a position along it
 * by distance, so the pace does not follow the spacing of the control points. The constructor
 * fixes the segments, their length tables and the flight time. Advance then adds up time, eases it
 * into a share of the length and looks up that point.
 */
#include "battle/ai/actions/FlierPath.h"

#include <algorithm>

namespace battle {

using platform::engine::Vector3;

std::array<Vector3, 4> FlierPath::SegmentControls(const Vector3* group) {
    return {group[0], group[2], group[1], group[3]};
}

Vector3 FlierPath::PointOnSegment(const std::array<Vector3, 4>& controls, float t) {
    const float u = 1.0f - t;
    return controls[0] * (u * u * u) + controls[1] * (3.0f * u * u * t) + controls[2] * (3.0f * u * t * t) +
           controls[3] * (t * t * t);
}

float FlierPath::EaseInOutQuad(float ratio) {
    const float r = std::clamp(ratio, 0.0f, 1.0f);
    return r < 0.5f ? 2.0f * r * r : 1.0f - 2.0f * (1.0f - r) * (1.0f - r);
}

FlierPath::FlierPath(const std::vector<Vector3>& points, float speed) {
    // Nine points give segments starting at 0 and 4. Fewer than four give none, and Advance then
    // leaves the position at the first point.
    for (std::size_t first = 0; first + 4 <= points.size(); first += 4) {
        segments.push_back(SegmentControls(&points[first]));
        std::array<float, kSamples + 1> arc{};
        Vector3 previous = segments.back()[0];
        for (int i = 1; i <= kSamples; ++i) {
            const Vector3 next = PointOnSegment(segments.back(), static_cast<float>(i) / kSamples);
            arc[i] = arc[i - 1] + (next - previous).Magnitude();
            previous = next;
        }
        length += arc[kSamples];
        arcLengths.push_back(arc);
    }
    if (!points.empty()) position = points.front();
    duration = length > 0.0f && speed > 0.0f ? length / speed : 0.0f;
}

void FlierPath::Advance(float deltaTime) {
    if (segments.empty()) return;
    elapsed += deltaTime;
    const float ratio = duration > 0.0f ? elapsed / duration : 1.0f;
    position = AtLengthShare(EaseInOutQuad(ratio));
}

Vector3 FlierPath::AtLengthShare(float share) const {
    float wanted = std::clamp(share, 0.0f, 1.0f) * length;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        const auto& arc = arcLengths[s];
        // With segments 6 and 4 long, a share of 0.8 asks for 8: the first uses up 6 and the
        // second is searched for 2. The last segment takes whatever remains.
        if (wanted > arc[kSamples] && s + 1 < segments.size()) {
            wanted -= arc[kSamples];
            continue;
        }
        // The sample interval holding the wanted length, then linear within it.
        const auto upper = std::lower_bound(arc.begin() + 1, arc.end(), wanted);
        // The search starts at sample 1, so i - 1 is a valid index; the cap covers a wanted length
        // rounded just above the last sample.
        const int i = static_cast<int>(std::min<std::ptrdiff_t>(upper - arc.begin(), kSamples));
        const float span = arc[i] - arc[i - 1];
        const float within = span > 0.0f ? std::clamp((wanted - arc[i - 1]) / span, 0.0f, 1.0f) : 0.0f;
        return PointOnSegment(segments[s], (static_cast<float>(i - 1) + within) / kSamples);
    }
    return position;
}

}  // namespace battle
