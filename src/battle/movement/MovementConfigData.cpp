/*
 * Reads the movement and direction components from template fields and copies them between scene
 * objects. Two tables pair each float field's template name with its member, and both reading and
 * copying walk them, so the two cannot drift apart. RegisterMovementComponents ties each component
 * name to a function that adds the component and fills it, with the defaults of the header
 * standing in for absent fields.
 */
#include "battle/movement/MovementConfigData.h"

#include <fmt/format.h>

#include "battle/movement/DirectionConfigData.h"
#include "helpers/EnumComponentField.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {
namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

// The designer fields of the movement data, by their template names.
struct SimpleMovementField {
    // The key looked up in the template, so renaming it changes which templates are understood.
    const char* name;
    float SimpleMovementConfigData::*member;
};
struct MovementField {
    const char* name;
    float MovementConfigData::*member;
};

// A float added to the class needs a row here, or it is neither read nor copied and keeps its
// default.
constexpr SimpleMovementField kSimpleMovementFields[] = {
    {"moveSpeed", &SimpleMovementConfigData::moveSpeed},
    {"maxMoveSpeed", &SimpleMovementConfigData::maxMoveSpeed},
};

// Holds only what MovementConfigData adds; the two speeds come from the table above.
constexpr MovementField kJumpAndDashFields[] = {
    {"jumpHeight", &MovementConfigData::jumpHeight},
    {"jumpDurationMaxHeight", &MovementConfigData::jumpDurationMaxHeight},
    {"jumpDurationLandGround", &MovementConfigData::jumpDurationLandGround},
    {"jumpDistance", &MovementConfigData::jumpDistance},
    {"jumpXSpeed", &MovementConfigData::jumpXSpeed},
    {"dashJumpHeight", &MovementConfigData::dashJumpHeight},
    {"dashJumpDurationMaxHeight", &MovementConfigData::dashJumpDurationMaxHeight},
    {"dashJumpDurationLandGround", &MovementConfigData::dashJumpDurationLandGround},
    {"dashJumpDistance", &MovementConfigData::dashJumpDistance},
    {"dashDistance", &MovementConfigData::dashDistance},
    {"dashDuration", &MovementConfigData::dashDuration},
    {"dashBlendTime", &MovementConfigData::dashBlendTime},
};

// An absent field is fine and gives the fallback, but a present one must match exactly: "left" in
// lower case throws rather than falling back.
Direction MovementDirectionField(const ComponentFields& fields, std::string_view key, Direction fallback) {
    if (!fields.Has(key)) return fallback;
    const std::string name = fields.String(key, {});
    if (name == "Left") return Direction::Left;
    if (name == "Right") return Direction::Right;
    throw platform::Error(fmt::format("field '{0}' names no Direction: '{1}'", key, name));
}

// Each member's current value serves as its own fallback, so a template without moveSpeed leaves
// it at 4.
void ReadSimpleMovement(SimpleMovementConfigData& data, const ComponentFields& fields) {
    for (const SimpleMovementField& field : kSimpleMovementFields) data.*field.member = fields.Float(field.name, data.*field.member);
}

}  // namespace

// Takes the base type, so MovementConfigData can pass its own copy and share this part.
void SimpleMovementConfigData::CopyFieldsTo(SimpleMovementConfigData& copy) const {
    for (const SimpleMovementField& field : kSimpleMovementFields) copy.*field.member = this->*field.member;
}

void SimpleMovementConfigData::CopyTo(SceneObject& copy) const {
    CopyFieldsTo(copy.AddComponent<SimpleMovementConfigData>());
}

// Overrides the base version so that the copy gets the full type; InitWithConfig tells the two
// apart with a dynamic_cast.
void MovementConfigData::CopyTo(SceneObject& copy) const {
    auto& data = copy.AddComponent<MovementConfigData>();
    CopyFieldsTo(data);
    for (const MovementField& field : kJumpAndDashFields) data.*field.member = this->*field.member;
}

// These fields are listed by hand, so a new one must be added both here and in the registration
// below.
void DirectionConfigData::CopyTo(SceneObject& copy) const {
    auto& data = copy.AddComponent<DirectionConfigData>();
    data.mode = mode;
    data.initialDirection = initialDirection;
    data.baseAngleY = baseAngleY;
    data.controlType = controlType;
    data.forcedDirection = forcedDirection;
}

void RegisterMovementComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("SimpleMovementConfigData", [](SceneObject& object, const ComponentFields& fields) {
        ReadSimpleMovement(object.AddComponent<SimpleMovementConfigData>(), fields);
    });
    registry.Register("MovementConfigData", [](SceneObject& object, const ComponentFields& fields) {
        auto& data = object.AddComponent<MovementConfigData>();
        // Fills the inherited speeds first through the base reference; the loop then adds the jump
        // and dash fields.
        ReadSimpleMovement(data, fields);
        for (const MovementField& field : kJumpAndDashFields) data.*field.member = fields.Float(field.name, data.*field.member);
    });
    registry.Register("DirectionConfigData", [](SceneObject& object, const ComponentFields& fields) {
        auto& data = object.AddComponent<DirectionConfigData>();
        data.mode = helpers::EnumComponentField(fields, "mode", data.mode);
        data.initialDirection = MovementDirectionField(fields, "initialDirection", data.initialDirection);
        data.baseAngleY = fields.Float("baseAngleY", data.baseAngleY);
        data.controlType = helpers::EnumComponentField(fields, "controlType", data.controlType);
        data.forcedDirection = MovementDirectionField(fields, "forcedDirection", data.forcedDirection);
    });
}

}  // namespace battle
