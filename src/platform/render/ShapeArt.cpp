/*
 * Turns the JSON "art" field into a ShapeArt, throwing platform::Error at the first fault met. A
 * string becomes the picture; an object's "parts" array becomes the part list, in the array's
 * order, which is also the order of drawing. The helpers read one field of a part each and take
 * its index only to name it in an error. A result holds either a non-empty picture or at least one
 * part, never both, and ShapeArtDrawer tells the two apart by whether the part list is empty.
 */
#include "platform/render/ShapeArt.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "platform/Error.h"
#include "platform/json/Json.h"

namespace platform::render {
namespace {

constexpr std::array<std::pair<std::string_view, PartMotion>, 9> kMotions{{
    {"body", PartMotion::Body},
    {"head", PartMotion::Head},
    {"frontArm", PartMotion::FrontArm},
    {"backArm", PartMotion::BackArm},
    {"frontLeg", PartMotion::FrontLeg},
    {"backLeg", PartMotion::BackLeg},
    {"weapon", PartMotion::Weapon},
    {"wing", PartMotion::Wing},
    {"still", PartMotion::Still},
}};

// Only a missing field means Still. A value that is present but is not a string, or is a string
// that differs from the table even in case, falls through to the throw.
PartMotion MotionField(const json::Json& part, std::size_t index) {
    const auto found = part.find("motion");
    if (found == part.end()) return PartMotion::Still;
    if (found->is_string()) {
        const std::string name = found->get<std::string>();
        for (const auto& [known, motion] : kMotions) {
            if (known == name) return motion;
        }
    }
    throw Error(fmt::format("Art part {0}: 'motion' is {1}, none of body, head, frontArm, backArm, frontLeg, "
                            "backLeg, weapon, wing, still",
                            index, found->dump()));
}

engine::Vector2 PairField(const json::Json& part, const char* key, engine::Vector2 fallback, std::size_t index) {
    const auto found = part.find(key);
    if (found == part.end()) return fallback;
    // The size is tested before the elements are indexed, so a short array ends in the error and
    // not in a read past its end.
    if (!found->is_array() || found->size() != 2 || !(*found)[0].is_number() || !(*found)[1].is_number())
        throw Error(fmt::format("Art part {0}: '{1}' is not a pair of numbers", index, key));
    return {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

std::string TextField(const json::Json& part, const char* key, std::size_t index) {
    const auto found = part.find(key);
    if (found == part.end() || !found->is_string() || found->get<std::string>().empty())
        throw Error(fmt::format("Art part {0} needs a '{1}'", index, key));
    return found->get<std::string>();
}

}  // namespace

ShapeArt ReadShapeArt(const json::Json& field) {
    ShapeArt art;
    if (field.is_string()) {
        art.picture = field.get<std::string>();
        if (art.picture.empty()) throw Error("Field 'art' names no picture");
        return art;
    }
    // For a field that is not an object, end() stands for "no parts", so the next check covers
    // both cases and compares with end() before it dereferences.
    const auto parts = field.is_object() ? field.find("parts") : field.end();
    if (parts == field.end() || !parts->is_array() || parts->empty())
        throw Error("Field 'art' is a picture's name or {\"parts\": [...]} with at least one part");
    art.parts.reserve(parts->size());
    for (std::size_t i = 0; i < parts->size(); ++i) {
        const json::Json& part = (*parts)[i];
        if (!part.is_object()) throw Error(fmt::format("Art part {0} is not an object", i));
        for (const auto& [key, value] : part.items()) {
            // Without this check a misspelt optional key would go unnoticed and the part would
            // quietly keep its default.
            if (key != "art" && key != "joint" && key != "motion" && key != "size" && key != "pivot" && key != "offset")
                throw Error(fmt::format("Art part {0}: field '{1}' is unknown", i, key));
        }
        ArtPart read;
        read.art = TextField(part, "art", i);
        read.joint = TextField(part, "joint", i);
        read.motion = MotionField(part, i);
        // The fallback is the value a fresh ArtPart holds, so the defaults are set in one place,
        // the struct.
        read.size = PairField(part, "size", read.size, i);
        read.pivot = PairField(part, "pivot", read.pivot, i);
        read.offset = PairField(part, "offset", read.offset, i);
        art.parts.push_back(std::move(read));
    }
    return art;
}

}  // namespace platform::render
