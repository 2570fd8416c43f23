/*
 * Turns the JSON of an art field into a ParticleArt, from a bare string or from an object whose
 * keys are all checked before its values are read. Fields left out keep the struct's defaults, and
 * both forms end at one check that a picture was named.
 */
#include "platform/render/ParticleArt.h"

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/json/Json.h"

namespace platform::render {
namespace {

float NumberField(const json::Json& field, const char* key, float fallback, bool positive) {
    const auto found = field.find(key);
    if (found == field.end()) return fallback;
    if (!found->is_number()) throw Error(fmt::format("Particle art field '{0}' is not a number", key));
    const float value = found->get<float>();
    // Tested after the conversion to float, so a number too small for one, which becomes 0, is
    // refused as well. The negated comparison also catches NaN.
    if (positive && !(value > 0.0f)) throw Error(fmt::format("Particle art field '{0}' must be above 0", key));
    return value;
}

}  // namespace

ParticleArt ReadParticleArt(const json::Json& field) {
    ParticleArt art;
    if (field.is_string()) {
        art.picture = field.get<std::string>();
    } else if (field.is_object()) {
        for (const auto& [key, value] : field.items()) {
            // A misspelt key such as "sized" throws here instead of quietly leaving the default in
            // place.
            if (key != "picture" && key != "count" && key != "speed" && key != "spread" && key != "size" &&
                key != "gravity" && key != "burst" && key != "sortingOrder")
                throw Error(fmt::format("Particle art field '{0}' is unknown", key));
        }
        const auto picture = field.find("picture");
        // A picture that is not a string stays empty here and fails at the final check.
        if (picture != field.end() && picture->is_string()) art.picture = picture->get<std::string>();
        const auto count = field.find("count");
        if (count != field.end()) {
            if (!count->is_number_integer() || count->get<int>() < 1 || count->get<int>() > 256)
                throw Error("Particle art field 'count' must be a whole number from 1 to 256");
            art.count = count->get<int>();
        }
        art.speed = NumberField(field, "speed", art.speed, false);
        art.spread = NumberField(field, "spread", art.spread, false);
        art.size = NumberField(field, "size", art.size, true);
        art.gravity = NumberField(field, "gravity", art.gravity, false);
        const auto burst = field.find("burst");
        if (burst != field.end()) {
            if (!burst->is_boolean()) throw Error("Particle art field 'burst' is not true or false");
            art.burst = burst->get<bool>();
        }
        const auto order = field.find("sortingOrder");
        if (order != field.end()) {
            if (!order->is_number_integer()) throw Error("Particle art field 'sortingOrder' is not a whole number");
            art.sortingOrder = order->get<int>();
        }
    }
    // An array, a number or null matches neither form above and ends here too, as does an empty
    // string.
    if (art.picture.empty()) throw Error("Particle art names no picture: a name, or {\"picture\": ...}");
    return art;
}

}  // namespace platform::render
