#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Result.h"

namespace platform::video {

// Plays a video clip. There is no video decoder here, so a clip is its
// description (JSON: {"duration": 3, "label": "STORY"}): playing it runs for
// its duration, showing its label, then reports the end. A clip without a
// duration lasts kDefaultDuration; one without a label shows its name. Time
// advances through Update, once per tick.
class VideoPlayer {
public:
    static constexpr float kDefaultDuration = 3.0f;

    // Prepares the clip described by the text; fails, naming the clip, when
    // the text is not a JSON object, or gives a duration that is not a
    // positive number or a label that is not a text. A failed open leaves no
    // clip prepared.
    engine::Result<void> Open(std::string_view name, std::string_view description);
    bool IsPrepared() const { return prepared_; }

    // Starts (or resumes) the prepared clip; nothing when none is prepared.
    void Play();
    // Stops and rewinds; the end is not reported.
    void Stop();
    bool IsPlaying() const { return playing_; }

    // A looping clip starts over at its end instead of ending.
    void SetLooping(bool looping) { looping_ = looping; }
    bool IsLooping() const { return looping_; }

    // Called when a clip that does not loop reaches its end and stops.
    void SetOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }

    float Duration() const { return duration_; }
    float Time() const { return time_; }
    const std::string& Label() const { return label_; }

    void Update(float seconds);

private:
    bool prepared_ = false;
    bool playing_ = false;
    bool looping_ = false;
    float duration_ = 0.0f;
    float time_ = 0.0f;
    std::string label_;
    std::function<void()> onEnd_;
};

}  // namespace platform::video
