/*
 * Keeps a colour ramp as keys sorted by time, with at least one key, which is what Evaluate relies
 * on. Parse cuts the text at each ';', reads five numbers from each part and hands the keys to the
 * sorting constructor, so they may be written out of order. Evaluate finds the two keys around a
 * time and blends them linearly.
 */
#include "battle/effects/ColorGradient.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string>

#include "core/Errors.h"

namespace battle {
namespace {

using platform::engine::Color;

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// The numbers of one key, or an empty list when one does not parse.
std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    // from_chars does not skip leading spaces, so the text is trimmed before each number.
    while (!(text = Trim(text)).empty()) {
        float number = 0.0f;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc{}) return {};
        numbers.push_back(number);
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }
    return numbers;
}

Color Blend(const Color& from, const Color& to, float share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share,
            from.a + (to.a - from.a) * share};
}

}  // namespace

ColorGradient::ColorGradient() : keys_{{0.0f, Color{1.0f, 1.0f, 1.0f, 1.0f}}} {}

ColorGradient::ColorGradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    if (keys_.empty()) throw core::ArgumentError("A colour gradient needs at least one key");
    // Stable, so keys with equal times keep their given order and can form a hard step: with times
    // 0, 0.5, 0.5 and 1, the second 0.5 key is the one used from 0.5 on.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

ColorGradient ColorGradient::Parse(std::string_view text) {
    std::vector<Key> keys;
    std::size_t index = 0;
    while (true) {
        const auto separator = text.find(';');
        // Without a separator this takes the rest of the text. A trailing ';' leaves an empty last
        // part, which is rejected.
        const std::string_view part = Trim(text.substr(0, separator));
        const std::vector<float> numbers = ParseNumbers(part);
        if (numbers.size() != 5) {
            throw core::FormatError(
                fmt::format("Colour key {0} '{1}' must be 'time r g b a'", index, std::string(part)));
        }
        keys.push_back({numbers[0], Color{numbers[1], numbers[2], numbers[3], numbers[4]}});
        if (separator == std::string_view::npos) break;
        text.remove_prefix(separator + 1);
        ++index;
    }
    return ColorGradient(std::move(keys));
}

Color ColorGradient::Evaluate(float time) const {
    if (time <= keys_.front().time) return keys_.front().color;
    if (time >= keys_.back().time) return keys_.back().color;
    // The time now lies strictly between the first and last key, so `next` has a key before it and
    // the divisor below is above zero.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float at, const Key& key) { return at < key.time; });
    const Key& before = *(next - 1);
    return Blend(before.color, next->color, (time - before.time) / (next->time - before.time));
}

}  // namespace battle
