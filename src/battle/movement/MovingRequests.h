#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

#include "battle/movement/GravityControl.h"
#include "battle/movement/MovementData.h"
#include "battle/movement/MovementTypes.h"
#include "platform/engine/Vector3.h"

namespace core {
class Entity;
}

namespace battle {

class CharacterMediatorComponent;
class MovementComponent;
struct MovementInfluenceByEnvironmentConfig;
enum class ContactFlags : uint32_t;

// A moving request: once the movement system attaches it to a fighter it
// owns the fighter's velocity until it expires, exits or is replaced. Only
// the movement system drives it (Attach, Update, Expired, Exit); Exit may run
// more than once and does the same each time. Requests are plain values: a
// movement keeps the ones posted to it in its own storage.
class AbsRequest {
public:
    AccessLevel GetAccessLevel() const { return accessLevel; }
    void SetAccessLevel(AccessLevel level) { accessLevel = level; }

    // Ties the request to the fighter (which must carry a MovementComponent
    // and a CharacterMediatorComponent) and starts it. influence is the
    // dungeon floor's, none off such floors.
    void Attach(core::Entity& entity, const MovementInfluenceByEnvironmentConfig* influence = nullptr);

    virtual void Update(float deltaTime) = 0;
    virtual bool Expired() const = 0;
    virtual void Exit() = 0;
    // Ranks the requests posted in one step: the greatest runs.
    virtual int32_t Priority() const = 0;
    virtual bool InfluenceByEnvironment() const { return false; }
    // What is left of the request before it expires: steps for the requests
    // that count steps, seconds for those that run on time.
    virtual float Remaining() const = 0;

    core::Entity* Self() const { return self; }

protected:
    explicit AbsRequest(AccessLevel accessLevel) : accessLevel(accessLevel) {}
    AbsRequest(const AbsRequest&) = default;
    AbsRequest& operator=(const AbsRequest&) = default;
    ~AbsRequest() = default;

    virtual void OnAttach() = 0;

    MovementComponent& M() const { return *movement; }
    CharacterMediatorComponent& C() const { return *mediator; }
    const MovementInfluenceByEnvironmentConfig* Influence() const { return influence; }

private:
    AccessLevel accessLevel;
    core::Entity* self = nullptr;
    MovementComponent* movement = nullptr;
    CharacterMediatorComponent* mediator = nullptr;
    const MovementInfluenceByEnvironmentConfig* influence = nullptr;
};

// Runs for two steps at the run speed in a direction.
class RunRequest final : public AbsRequest {
public:
    RunRequest(AccessLevel accessLevel, RunData runData, Direction dir, bool changeFaceDirection,
               bool influenceByEnvironment)
        : AbsRequest(accessLevel), runData(runData), dir(dir), changeFaceDirection(changeFaceDirection),
          influenceByEnvironment(influenceByEnvironment) {}

    void Update(float deltaTime) override { --count; }
    bool Expired() const override { return count < 1; }
    void Exit() override;
    int32_t Priority() const override { return 1; }
    float Remaining() const override { return static_cast<float>(count); }
    bool InfluenceByEnvironment() const override { return influenceByEnvironment; }

    RunData runData;
    Direction dir;
    bool changeFaceDirection;

private:
    void OnAttach() override;

    bool influenceByEnvironment;
    int32_t count = 2;
};

// A jump: sets the take-off velocity and the jump's gravity, then expires
// after one step and leaves the flight to gravity.
class JumpRequest final : public AbsRequest {
public:
    JumpRequest(AccessLevel accessLevel, JumpData jumpData, bool jumpFromDash, float floatingDuration,
                bool jumpBackward)
        : AbsRequest(accessLevel), jumpData(jumpData), jumpFromDash(jumpFromDash),
          floatingDuration(floatingDuration), jumpBackward(jumpBackward) {}

    void Update(float deltaTime) override { --count; }
    bool Expired() const override { return count < 1; }
    void Exit() override {}
    int32_t Priority() const override { return 2; }
    float Remaining() const override { return static_cast<float>(count); }
    bool JumpFromDash() const { return jumpFromDash; }

    JumpData jumpData;

private:
    void OnAttach() override;

    bool jumpFromDash;
    float floatingDuration;
    bool jumpBackward;
    int32_t count = 1;
};

// A dash along the moving direction for dashDuration seconds.
class DashRequest final : public AbsRequest {
public:
    DashRequest(AccessLevel accessLevel, DashData dashData, bool influenceByEnvironment, bool isFromUserInput)
        : AbsRequest(accessLevel), dashData(std::move(dashData)), influenceByEnvironment(influenceByEnvironment),
          isFromUserInput(isFromUserInput), time(this->dashData.DashDuration()) {}

    void Update(float deltaTime) override;
    bool Expired() const override;
    void Exit() override;
    int32_t Priority() const override { return 3; }
    float Remaining() const override { return time; }
    bool InfluenceByEnvironment() const override { return influenceByEnvironment; }

    float MinSpeedOnAir() const { return minSpeedOnAir; }
    void SetMinSpeedOnAir(float speed) { minSpeedOnAir = speed; }
    DashRequest& SetForceClearVelocityXWhenFinish() {
        forceClearVelocityXToZeroWhenFinish = true;
        return *this;
    }
    // Replaces the dash's own gravity control (no gravity for blendTime).
    void SetGravityControl(GravityControl control) { gravityControl = control; }
    void OnContact(ContactFlags flags);

    DashData dashData;

private:
    void OnAttach() override;
    float GetSpeed() const;

    bool influenceByEnvironment;
    bool isFromUserInput;
    float time;
    float minSpeedOnAir = 4.0f;
    bool forceClearVelocityXToZeroWhenFinish = false;
    std::optional<GravityControl> gravityControl;
};

// A slide along the moving direction on the ease-out profile of a dash,
// without the dash's bookkeeping: the movement system posts one when a
// fighter stops on a floor that carries it on.
class DriftRequest final : public AbsRequest {
public:
    DriftRequest(AccessLevel accessLevel, DashData dashData)
        : AbsRequest(accessLevel), dashData(std::move(dashData)), time(this->dashData.DashDuration()) {}

    void Update(float deltaTime) override;
    bool Expired() const override { return time <= 0.0f; }
    void Exit() override;
    int32_t Priority() const override { return 0; }
    float Remaining() const override { return time; }
    void OnContact(ContactFlags flags);

    DashData dashData;

private:
    void OnAttach() override;

    float time;
};

// Moves the fighter by a displacement at once, with gravity off for that step.
class DisplaceByRequest final : public AbsRequest {
public:
    DisplaceByRequest(AccessLevel accessLevel, platform::engine::Vector3 displacement)
        : AbsRequest(accessLevel), displacement(displacement) {}

    void Update(float deltaTime) override { --count; }
    bool Expired() const override { return count < 1; }
    void Exit() override;
    int32_t Priority() const override { return 6; }
    float Remaining() const override { return static_cast<float>(count); }

    platform::engine::Vector3 displacement;

private:
    void OnAttach() override;

    int32_t count = 0;
};

// Moves the fighter to a position at once and holds gravity off for one step.
class UpdatePositionRequest final : public AbsRequest {
public:
    UpdatePositionRequest(AccessLevel accessLevel, platform::engine::Vector3 targetPosition)
        : AbsRequest(accessLevel), targetPosition(targetPosition) {}

    void Update(float deltaTime) override { count -= 1.0f; }
    bool Expired() const override { return count <= 0.0f; }
    void Exit() override;
    int32_t Priority() const override { return 1; }
    float Remaining() const override { return count; }

    platform::engine::Vector3 targetPosition;

private:
    void OnAttach() override;

    float count = 1.0f;
};

// Moves along both axes at given speeds for two steps.
class MoveTwoDirectionRequest final : public AbsRequest {
public:
    MoveTwoDirectionRequest(AccessLevel accessLevel, float horizontalSpeed, float verticalSpeed, Direction dir,
                            bool isMoveUp, bool changeFaceDirection)
        : AbsRequest(accessLevel), horizontalSpeed(horizontalSpeed), verticalSpeed(verticalSpeed), dir(dir),
          isMoveUp(isMoveUp), changeFaceDirection(changeFaceDirection) {}

    void Update(float deltaTime) override { --count; }
    bool Expired() const override { return count < 1; }
    void Exit() override;
    int32_t Priority() const override { return 1; }
    float Remaining() const override { return static_cast<float>(count); }

    float horizontalSpeed;
    float verticalSpeed;
    Direction dir;
    bool isMoveUp;
    bool changeFaceDirection;

private:
    void OnAttach() override;

    int32_t count = 2;
};

// Any moving request, held by value.
using MovingRequest = std::variant<RunRequest, JumpRequest, DashRequest, DriftRequest, DisplaceByRequest,
                                   UpdatePositionRequest, MoveTwoDirectionRequest>;

inline AbsRequest& AsRequest(MovingRequest& request) {
    return std::visit([](auto& kind) -> AbsRequest& { return kind; }, request);
}
inline const AbsRequest& AsRequest(const MovingRequest& request) {
    return std::visit([](const auto& kind) -> const AbsRequest& { return kind; }, request);
}

}  // namespace battle
