#pragma once

#include <cstdint>
#include <variant>

#include "battle/input/ActionType.h"
#include "platform/engine/Vector2.h"

namespace battle {

// What every input action carries: the entity-world id of the fighter it
// steers and how many further steps a refused action may be retried
// (0: none). Only the kinds below are made.
class AbsInputParameter {
public:
    bool IsBuffer() const { return bufferFrames > 0; }
    void CountBuffer() { --bufferFrames; }

    int32_t entityId = 0;
    int32_t bufferFrames = 0;

protected:
    AbsInputParameter() = default;
    explicit AbsInputParameter(int32_t entityId, int32_t bufferFrames = 0)
        : entityId(entityId), bufferFrames(bufferFrames) {}
};

// The on-screen dash control sends 9 buffer frames.
class DashParameter final : public AbsInputParameter {
public:
    explicit DashParameter(int32_t entityId, int32_t bufferFrames = 0) : AbsInputParameter(entityId, bufferFrames) {}
};

class EmptyParameter final : public AbsInputParameter {
public:
    EmptyParameter() = default;
    explicit EmptyParameter(int32_t entityId) : AbsInputParameter(entityId) {}
};

class JoyStickMoveEndParameter final : public AbsInputParameter {
public:
    explicit JoyStickMoveEndParameter(int32_t entityId) : AbsInputParameter(entityId) {}
};

class JoyStickMoveParameter final : public AbsInputParameter {
public:
    JoyStickMoveParameter() = default;
    JoyStickMoveParameter(int32_t entityId, platform::engine::Vector2 dir, bool changeFaceDirection = true)
        : AbsInputParameter(entityId), dir(dir), changeFaceDirection(changeFaceDirection) {}

    // The stick's direction.
    platform::engine::Vector2 dir;
    bool changeFaceDirection = true;
};

class JumpParameter final : public AbsInputParameter {
public:
    explicit JumpParameter(int32_t entityId) : AbsInputParameter(entityId) {}
};

// One action's parameter, held by value so that queueing an action
// allocates nothing.
using InputParameter =
    std::variant<EmptyParameter, DashParameter, JoyStickMoveParameter, JoyStickMoveEndParameter, JumpParameter>;

inline AbsInputParameter& Common(InputParameter& parameter) {
    return std::visit([](AbsInputParameter& kind) -> AbsInputParameter& { return kind; }, parameter);
}
inline const AbsInputParameter& Common(const InputParameter& parameter) {
    return std::visit([](const AbsInputParameter& kind) -> const AbsInputParameter& { return kind; }, parameter);
}

// Where the controls, the AI and the replay send a fighter's actions.
class ICallBack {
public:
    virtual ~ICallBack() = default;
    virtual void CallBack(ActionType actionType, InputParameter absInputParameter) = 0;
};

}  // namespace battle
