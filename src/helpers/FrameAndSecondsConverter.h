#pragma once

#include <cmath>

namespace helpers {

// Animation frames to seconds and back at a fixed frame rate.
class FrameAndSecondsConverter {
public:
    explicit FrameAndSecondsConverter(float fps) : fps_(fps) {}

    // 15 frames at 30 fps are 0.5 s.
    float FramesToSeconds(int frame) const { return static_cast<float>(frame) / fps_; }
    // Rounded to the nearest frame, a half to the even one.
    int SecondsToFrames(float seconds) const { return static_cast<int>(std::nearbyint(seconds * fps_)); }

private:
    float fps_;
};

}  // namespace helpers
