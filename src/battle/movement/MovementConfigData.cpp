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

Direction DirectionField(const ComponentFields& fields, std::string_view key, Direction fallback) {
    if (!fields.Has(key)) return fallback;
    const std::string name = fields.String(key, {});
    if (name == "Left") return Direction::Left;
    if (name == "Right") return Direction::Right;
    throw platform::Error(fmt::format("field '{0}' names no Direction: '{1}'", key, name));
}

void ReadSimpleMovement(SimpleMovementConfigData& data, const ComponentFields& fields) {
    data.moveSpeed = fields.Float("moveSpeed", data.moveSpeed);
    data.maxMoveSpeed = fields.Float("maxMoveSpeed", data.maxMoveSpeed);
}

}  // namespace

void SimpleMovementConfigData::CopyFieldsTo(SimpleMovementConfigData& copy) const {
    copy.moveSpeed = moveSpeed;
    copy.maxMoveSpeed = maxMoveSpeed;
}

void SimpleMovementConfigData::CopyTo(SceneObject& copy) const {
    CopyFieldsTo(copy.AddComponent<SimpleMovementConfigData>());
}

void MovementConfigData::CopyTo(SceneObject& copy) const {
    auto& data = copy.AddComponent<MovementConfigData>();
    CopyFieldsTo(data);
    data.jumpHeight = jumpHeight;
    data.jumpDurationMaxHeight = jumpDurationMaxHeight;
    data.jumpDurationLandGround = jumpDurationLandGround;
    data.jumpDistance = jumpDistance;
    data.jumpXSpeed = jumpXSpeed;
    data.dashJumpHeight = dashJumpHeight;
    data.dashJumpDurationMaxHeight = dashJumpDurationMaxHeight;
    data.dashJumpDurationLandGround = dashJumpDurationLandGround;
    data.dashJumpDistance = dashJumpDistance;
    data.dashDistance = dashDistance;
    data.dashDuration = dashDuration;
    data.dashBlendTime = dashBlendTime;
}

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
        ReadSimpleMovement(data, fields);
        data.jumpHeight = fields.Float("jumpHeight", data.jumpHeight);
        data.jumpDurationMaxHeight = fields.Float("jumpDurationMaxHeight", data.jumpDurationMaxHeight);
        data.jumpDurationLandGround = fields.Float("jumpDurationLandGround", data.jumpDurationLandGround);
        data.jumpDistance = fields.Float("jumpDistance", data.jumpDistance);
        data.jumpXSpeed = fields.Float("jumpXSpeed", data.jumpXSpeed);
        data.dashJumpHeight = fields.Float("dashJumpHeight", data.dashJumpHeight);
        data.dashJumpDurationMaxHeight = fields.Float("dashJumpDurationMaxHeight", data.dashJumpDurationMaxHeight);
        data.dashJumpDurationLandGround = fields.Float("dashJumpDurationLandGround", data.dashJumpDurationLandGround);
        data.dashJumpDistance = fields.Float("dashJumpDistance", data.dashJumpDistance);
        data.dashDistance = fields.Float("dashDistance", data.dashDistance);
        data.dashDuration = fields.Float("dashDuration", data.dashDuration);
        data.dashBlendTime = fields.Float("dashBlendTime", data.dashBlendTime);
    });
    registry.Register("DirectionConfigData", [](SceneObject& object, const ComponentFields& fields) {
        auto& data = object.AddComponent<DirectionConfigData>();
        data.mode = helpers::EnumComponentField(fields, "mode", data.mode);
        data.initialDirection = DirectionField(fields, "initialDirection", data.initialDirection);
        data.baseAngleY = fields.Float("baseAngleY", data.baseAngleY);
        data.controlType = helpers::EnumComponentField(fields, "controlType", data.controlType);
        data.forcedDirection = DirectionField(fields, "forcedDirection", data.forcedDirection);
    });
}

}  // namespace battle
