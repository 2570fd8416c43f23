/*
 * Builds and evaluates curves from sorted keys. Linear and Parse both go through the constructor,
 * which sorts the keys and rejects an empty list or equal times. They fill in straight slopes
 * afterwards, because that step divides by the time between neighbouring keys.
 */
#include "av/effects/KeyframeCurve.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string>

#include "core/Errors.h"
#include "platform/TextTrim.h"

namespace av {
namespace {

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    text = platform::TrimmedText(text);
    while (!text.empty()) {
        float number = 0.0f;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        const auto length = static_cast<std::size_t>(end - text.data());
        // A number must be followed by a space, a tab or the end of the text. Anything else, such
        // as "0.5x", empties the whole list, which Parse rejects by its count.
        if (error != std::errc{} || (length < text.size() && text[length] != ' ' && text[length] != '\t')) return {};
        numbers.push_back(number);
        text = platform::TrimmedText(text.substr(length));
    }
    return numbers;
}

// Slopes of straight segments: in from the previous key, out to the next.
void SetLinearTangents(std::vector<KeyframeCurve::Keyframe>& keys, const std::vector<bool>& given) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Slopes written in the text are kept.
        if (given[i]) continue;
        if (i > 0) {
            // The first key has no previous neighbour and the last no next one, so their outward
            // slopes stay as they were. For the points (0, 1) and (1, 0), the slope between them
            // is (0 - 1) / (1 - 0) = -1.
            keys[i].inTangent = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        }
        if (i + 1 < keys.size()) {
            keys[i].outTangent = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
        }
    }
}

}  // namespace

KeyframeCurve::KeyframeCurve() : keys_{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}} {}

KeyframeCurve::KeyframeCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    if (keys_.empty()) throw core::ArgumentError("A curve needs at least one key");
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // After sorting, equal times are neighbours, so comparing adjacent keys finds every duplicate.
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        if (keys_[i].time == keys_[i - 1].time) {
            throw core::ArgumentError(fmt::format("A curve has two keys at time {0}", keys_[i].time));
        }
    }
}

KeyframeCurve KeyframeCurve::Linear(const std::vector<Keyframe>& points) {
    KeyframeCurve curve(points);
    SetLinearTangents(curve.keys_, std::vector<bool>(curve.keys_.size(), false));
    return curve;
}

KeyframeCurve KeyframeCurve::Parse(std::string_view text) {
    struct Parsed {
        Keyframe key;
        bool slopesGiven;
    };
    std::vector<Parsed> parsed;
    std::size_t start = 0;
    // The comparison includes the text's end, so empty text or a trailing ';' yields an empty
    // part, which is rejected as a bad key. After the last part, start is one past the size and
    // the loop ends.
    while (start <= text.size()) {
        const auto end = std::min(text.find(';', start), text.size());
        const std::string_view part = platform::TrimmedText(text.substr(start, end - start));
        const std::vector<float> numbers = ParseNumbers(part);
        if (numbers.size() != 2 && numbers.size() != 4) {
            throw core::FormatError(fmt::format("Curve key '{0}' is not 'time value' or 'time value inTangent outTangent'", part));
        }
        Keyframe key{numbers[0], numbers[1]};
        if (numbers.size() == 4) {
            key.inTangent = numbers[2];
            key.outTangent = numbers[3];
        }
        parsed.push_back({key, numbers.size() == 4});
        start = end + 1;
    }
    // Each key is sorted together with its flag, so `given` still matches the keys by index. The
    // constructor's stable sort then leaves this order unchanged.
    std::stable_sort(parsed.begin(), parsed.end(), [](const Parsed& a, const Parsed& b) { return a.key.time < b.key.time; });
    std::vector<Keyframe> keys;
    std::vector<bool> given;
    for (const Parsed& one : parsed) {
        keys.push_back(one.key);
        given.push_back(one.slopesGiven);
    }
    // Two keys at the same time pass the parsing above and fail here with core::ArgumentError.
    KeyframeCurve curve(std::move(keys));
    SetLinearTangents(curve.keys_, given);
    return curve;
}

float KeyframeCurve::Evaluate(float time) const { return platform::tween::EvaluateKeys(keys_, time); }

}  // namespace av
