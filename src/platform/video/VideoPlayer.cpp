/*
 * Simulates clip playback as a clock running over a JSON description. Open checks the description
 * and sets the length and label, Play lets Update add time, and Update either wraps the time or
 * stops and calls onEnd_.
 */
#include "platform/video/VideoPlayer.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/Error.h"
#include "platform/json/Json.h"

namespace platform::video {
namespace {

// The clip has ended once this little of it is left (tick lengths do not
// add up exactly in floating point).
constexpr float kEndTolerance = 1e-5f;

}  // namespace

engine::Result<void> VideoPlayer::Open(std::string_view name, std::string_view description) {
    Stop();
    // Cleared before parsing, so each failing return leaves Play without effect.
    prepared_ = false;
    const auto fail = [&](std::string_view why) { return engine::Failure{fmt::format("Video '{0}' {1}", name, why)}; };
    json::Json clip;
    try {
        clip = json::Parse(description);
    } catch (const Error& error) {
        return fail(fmt::format("is not valid JSON: {0}", error.what()));
    }
    if (!clip.is_object()) return fail("is not a JSON object");

    float duration = kDefaultDuration;
    if (const auto it = clip.find("duration"); it != clip.end()) {
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() <= 0.0) {
            return fail("has a duration that is not a positive number of seconds");
        }
        duration = it->get<float>();
    }
    std::string label(name);
    if (const auto it = clip.find("label"); it != clip.end()) {
        if (!it->is_string()) return fail("has a label that is not a text");
        label = it->get<std::string>();
    }
    // Written only once all checks have passed; a failed open keeps the earlier clip's duration
    // and label.
    duration_ = duration;
    label_ = std::move(label);
    prepared_ = true;
    return {};
}

// Continues from time_ without rewinding, so after a clip has ended Stop is needed first to replay
// it.
void VideoPlayer::Play() {
    if (prepared_) playing_ = true;
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0.0f;
}

void VideoPlayer::Update(float seconds) {
    if (!playing_) return;
    time_ += seconds;
    if (time_ + kEndTolerance < duration_) return;
    if (looping_) {
        // Keeps the overshoot: a 3 second clip at 3.25 goes on from 0.25.
        time_ = std::fmod(time_, duration_);
        return;
    }
    time_ = duration_;
    playing_ = false;
    // Called last, with the state already settled, so the callback can open and play another clip
    // without Update overwriting it.
    if (onEnd_) onEnd_();
}

}  // namespace platform::video
