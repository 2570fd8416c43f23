#pragma once

#include "battle/movement/MovementTypes.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectCopy.h"

namespace battle {

// Designer data on a fighter's model: how its facing is shown (turning the
// model about the vertical axis, or flipping its scale) and whether the
// facing is pinned.
class DirectionConfigData final : public platform::engine::Component, public platform::engine::CopyableComponent {
public:
    enum class Mode : int32_t { Rotation = 0, Flip = 1 };
    enum class ControlType : int32_t { Auto = 0, Force = 1 };

    Mode mode = Mode::Rotation;
    // The direction the model faces as authored.
    Direction initialDirection = Direction::Right;
    // The turn about the vertical axis in flip mode, in degrees.
    float baseAngleY = 0.0f;
    ControlType controlType = ControlType::Auto;
    // The facing while controlType is Force.
    Direction forcedDirection = Direction::Left;

    void CopyTo(platform::engine::SceneObject& copy) const override;
};

constexpr auto EnumNames(DirectionConfigData::Mode) {
    using E = DirectionConfigData::Mode;
    return helpers::MakeEnumNames<E>("Mode", {{E::Rotation, "Rotation"}, {E::Flip, "Flip"}});
}

constexpr auto EnumNames(DirectionConfigData::ControlType) {
    using E = DirectionConfigData::ControlType;
    return helpers::MakeEnumNames<E>("ControlType", {{E::Auto, "Auto"}, {E::Force, "Force"}});
}

}  // namespace battle
