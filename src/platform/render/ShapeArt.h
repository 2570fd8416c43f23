#pragma once

#include <string>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/json/JsonFwd.h"

namespace platform::render {

// How the clip playing moves a part of a fighter.
enum class PartMotion { Body, Head, FrontArm, BackArm, FrontLeg, BackLeg, Weapon, Wing, Still };

// One picture of a fighter, hung on a joint of its model (a sibling of the
// shape's object). In the model's own units, facing right, y up.
struct ArtPart {
    std::string art;    // the picture's name in the art library
    std::string joint;  // the joint it hangs on
    PartMotion motion = PartMotion::Still;
    engine::Vector2 size{1.0f, 1.0f};
    // The picture's point that sits on the joint (plus the offset), from its
    // top left corner in parts of its size; it may lie outside the picture.
    engine::Vector2 pivot{0.5f, 0.5f};
    // From the joint to the pivot; the part turns about its pivot.
    engine::Vector2 offset;
};

// What a shape draws instead of its coloured box when its art is there: one
// picture over the box, or parts posed on the model's joints, back to front.
struct ShapeArt {
    std::string picture;
    std::vector<ArtPart> parts;
};

// A shape's "art" field: a picture's name, or {"parts": [{"art", "joint",
// "motion", "size", "pivot", "offset"}...]}. Throws platform::Error naming
// the field at fault.
ShapeArt ReadShapeArt(const json::Json& field);

}  // namespace platform::render
