#pragma once

#include <variant>

namespace battle {

// How gravity changes a fighter's vertical speed while a control is current.
// A control that reports IsExit() hands over to the movement's default one.
class AbsGravityControl {
public:
    virtual bool IsExit() const { return false; }
    virtual void Update(float deltaTime) {}
    // The new vertical velocity.
    virtual float CalculateVelocityVertical(float velocityVertical, float deltaTime) = 0;

protected:
    AbsGravityControl() = default;
    AbsGravityControl(const AbsGravityControl&) = default;
    AbsGravityControl& operator=(const AbsGravityControl&) = default;
    ~AbsGravityControl() = default;
};

// A steady pull: each step the vertical velocity grows by gravity x dt.
class ConstantGravityControl : public AbsGravityControl {
public:
    float CalculateVelocityVertical(float v, float dt) override { return v + gravity * dt; }

    float gravity;

protected:
    explicit ConstantGravityControl(float gravity) : gravity(gravity) {}
};

class DefaultGravityControl final : public ConstantGravityControl {
public:
    explicit DefaultGravityControl(float gravity) : ConstantGravityControl(gravity) {}
};

// No gravity at all.
class NoneGravityControl final : public AbsGravityControl {
public:
    float CalculateVelocityVertical(float v, float dt) override { return v; }
};

// The slow pull of a bubble that carries its fighter.
class BubbleGravityControl final : public ConstantGravityControl {
public:
    explicit BubbleGravityControl(float gravity) : ConstantGravityControl(gravity) {}
};

// A jump: gravityBefore while rising, then the fighter hangs at the top for
// floatingDuration seconds of falling steps, then falls with gravityAfter.
class JumpGravityControl final : public AbsGravityControl {
public:
    JumpGravityControl(float gravityBefore, float gravityAfter, float floatingDuration)
        : gravityBefore(gravityBefore), gravityAfter(gravityAfter), floatingDuration(floatingDuration) {}
    float CalculateVelocityVertical(float v, float dt) override;

    float gravityBefore;
    float gravityAfter;
    float floatingDuration;
    float elapsedTime = 0.0f;
};

// A dash holds its height: no gravity until blendTime seconds have passed
// (for ever when blendTime is 0 or less).
class DashGravityControl final : public AbsGravityControl {
public:
    explicit DashGravityControl(float blendTime) : blendTime(blendTime) {}
    bool IsExit() const override { return blendTime > 0.0f && time >= blendTime; }
    void Update(float dt) override { time += dt; }
    float CalculateVelocityVertical(float v, float dt) override { return v; }

    float blendTime;
    float time = 0.0f;
};

// A gravity control held by value, so a movement owns its controls without
// allocating one per jump or dash.
using GravityControl =
    std::variant<DefaultGravityControl, NoneGravityControl, BubbleGravityControl, JumpGravityControl, DashGravityControl>;

inline AbsGravityControl& AsGravityControl(GravityControl& control) {
    return std::visit([](auto& kind) -> AbsGravityControl& { return kind; }, control);
}

}  // namespace battle
