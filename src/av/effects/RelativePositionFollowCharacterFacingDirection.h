#pragma once

#include "platform/engine/Vector3.h"

namespace av {

// An offset authored for one facing, turned to the facing a character has
// now: x is mirrored when the facings differ; y and z never change. Facings
// are 1 (right) and -1 (left); skill data is authored facing left, so its
// callers pass -1 as the default.
class RelativePositionFollowCharacterFacingDirection {
public:
    RelativePositionFollowCharacterFacingDirection(int characterCurrentFacingDirection, platform::engine::Vector3 relativePosition,
                                                   int defaultCharacterFacingDirection)
        : current_(characterCurrentFacingDirection), relative_(relativePosition), default_(defaultCharacterFacingDirection) {}

    platform::engine::Vector3 Obtain() const {
        const float side = current_ == default_ ? 1.0f : -1.0f;
        return {relative_.x * side, relative_.y, relative_.z};
    }

private:
    int current_;
    platform::engine::Vector3 relative_;
    int default_;
};

}  // namespace av
