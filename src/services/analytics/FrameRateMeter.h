#pragma once

#include <cstdint>
#include <string>

namespace services {

// The measured frame rate in windows of half a second of game time: each
// window's rate is the mean of its frames' real rates (time scale over the
// scaled frame time, so slowed time still shows the real rate). While
// tracking it keeps the lowest and highest window rates and counts the
// windows below 10 and below 20 frames per second. A window that spans a
// pause (time scale 0) has no rate: it shows "NaN" in yellow and is not
// recorded.
class FrameRateMeter {
public:
    enum class Colour { White, Red, Yellow };

    static constexpr float kWindowSeconds = 0.5f;

    // Takes the first window at once (it has no frames, hence no rate).
    FrameRateMeter();

    // One frame: its game-time length and the time scale it ran at.
    void Frame(float scaledDeltaTime, float timeScale);

    // Restarts the records: lowest +infinity, highest 0, counters 0.
    void StartTrackFps();
    // Stops recording; the records stay until the next start.
    void StopTrackFps();
    bool IsTrackingFps() const { return isTrackingFps_; }

    // The last window's rate with one decimal, and its colour: white from 30,
    // red above 10 and below 30, yellow otherwise.
    const std::string& Text() const { return text_; }
    Colour WindowColour() const { return colour_; }

    float MinFps() const { return minFps_; }
    float MaxFps() const { return maxFps_; }
    int32_t Below10Fps() const { return below10Fps_; }
    int32_t Below20Fps() const { return below20Fps_; }

private:
    void Sample();

    float accum_ = 0.0f;
    int32_t frames_ = 0;
    float windowElapsed_ = 0.0f;
    std::string text_;
    Colour colour_ = Colour::White;
    float minFps_ = 0.0f;
    float maxFps_ = 60.0f;
    int32_t below10Fps_ = 0;
    int32_t below20Fps_ = 0;
    bool isTrackingFps_ = false;
};

}  // namespace services
