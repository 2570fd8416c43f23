#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "battle/movement/GravityControl.h"
#include "battle/movement/MoveStates.h"
#include "battle/movement/MovementConfigData.h"
#include "battle/movement/MovementData.h"
#include "battle/movement/MovementTypes.h"
#include "battle/movement/MovingRequests.h"
#include "core/ecs/IComponent.h"
#include "platform/memory/ObjectList.h"
#include "platform/engine/Vector2.h"

namespace battle {

// A fighter's movement: its velocity and gravity, its run, jump and dash
// parameters, its move state and the moving requests posted to it. The
// movement system picks one posted request per step, lets it drive the
// velocity, applies gravity and moves the fighter (MovementSystem).
class MovementComponent final : public core::IComponent {
public:
    using VelocityModifierType = skills::VelocityModifierType;

    // An additive change of the run speed.
    struct RunSpeedModifier {
        float value = 0.0f;
        int32_t id = 0;
    };

    // An additive pull on the velocity, one value per moving direction, for
    // the movements of the listed kinds.
    struct VelocityModifier {
        int32_t id = 0;
        platform::engine::Vector2 valueRight;
        platform::engine::Vector2 valueLeft;
        // One bit per VelocityModifierType from All (bit 0) on.
        uint32_t types = 0;

        bool Has(VelocityModifierType type) const;
    };

    // configData may be a MovementConfigData (run, jump and dash) or a plain
    // SimpleMovementConfigData (run only); it must not be null.
    // movementSpeedBonus is in hundredths of a unit per second.
    MovementComponent(std::shared_ptr<const SimpleMovementConfigData> configData, float movementSpeedBonus,
                      battle::Direction direction, bool movable, bool clampPositionToGround, float maxRunSpeed);
    MovementComponent(MovementComponent&&) noexcept = default;
    MovementComponent& operator=(MovementComponent&&) noexcept = default;

    // --- Requests ------------------------------------------------------------
    // Queued when Movable, dropped otherwise.
    void AddMovingRequest(MovingRequest request);
    // Clears the queue and ends the running request (releasing its level).
    void DeleteMovingRequest();
    // The requests posted since the last step, in posting order.
    using RequestQueue = platform::memory::ObjectList<MovingRequest>;
    RequestQueue& MovingRequestQueue() { return movingRequestQueue; }
    // None when no request runs.
    AbsRequest* CurrentRequest() { return currentRequest ? &AsRequest(*currentRequest) : nullptr; }
    const AbsRequest* CurrentRequest() const { return currentRequest ? &AsRequest(*currentRequest) : nullptr; }
    // Makes the request the running one and attaches it to the entity.
    AbsRequest& StartRequest(MovingRequest request, core::Entity& entity,
                             const MovementInfluenceByEnvironmentConfig* influence);

    void AddAccessLevel(AccessLevel level);
    void RemoveAccessLevel(AccessLevel level);
    AccessLevel MinimumAccessLevel() const { return minimumAccessLevel; }

    // --- Move state ----------------------------------------------------------
    void SetState(MoveState moveState);
    IState& CurState() const { return *state; }
    MoveState GetMoveState() const { return moveState; }
    bool IsOnGroundState() const { return state == _onGroundState.get(); }
    void ListenToEnterJump(const ListenedMoveState::Listeners::Listener& listener) {
        _jumpFallState->ListenToEnter(listener);
    }
    void ListenToEnterDash(const ListenedMoveState::Listeners::Listener& listener) {
        dashState->ListenToEnter(listener);
    }
    void ListenToExitDash(const ListenedMoveState::Listeners::Listener& listener) { dashState->ListenToExit(listener); }

    // --- Gravity -------------------------------------------------------------
    // The current control, after falling back to the default one when the
    // current control has ended.
    AbsGravityControl& GetGravityControl();
    void SetGravityControl(GravityControl control) { gravityControl = control; }
    void ResetToDefaultGravityControl() { gravityControl = defaultGravityControl; }

    // One dash available again, no dash jump, gravity switch restored,
    // default gravity control.
    void ResetOnGround();
    bool CanDash() const { return dashRemaining > 0; }
    void CountDash() { --dashRemaining; }
    static constexpr int32_t MaxDashOnAir() { return 1; }

    // Velocity to zero and gravity off; ResumeLastMove turns gravity on.
    void ForceStopMove();
    void ResumeLastMove() { isApplyGravity = true; }
    void InterruptJump() { velocity.y = 0.0f; }
    void UpdateDirection(battle::Direction direction) { Direction = direction; }
    bool Enable() const { return enable; }
    void SetEnable(bool value) { enable = value; }
    bool Movable() const { return movable; }
    void SetMovable(bool value) { movable = value; }
    bool IsCanPlayAnimationRuneInTheAir() const { return !clapmPositionToGround; }

    // --- Speeds --------------------------------------------------------------
    // The base run speed held to 0 .. maxRunSpeed.
    float OriginalRunSpeed() const;
    // The base run speed plus the modifiers, held to 0 .. maxRunSpeed.
    float RunSpeed() const;
    RunSpeedModifier AddRunSpeedModifier(float value);
    // False when no modifier has the id.
    bool RemoveRunSpeedModifier(int32_t id);
    VelocityModifier AddVelocityModifier(platform::engine::Vector2 valueRight, platform::engine::Vector2 valueLeft,
                                         std::initializer_list<VelocityModifierType> modifierTypes);
    bool RemoveVelocityModifier(int32_t id);
    // The sum of the pulls of the modifiers of the kind, for the moving
    // direction.
    platform::engine::Vector2 GetVelocityModifiedValue(VelocityModifierType type) const;

    void ChangeMovementConfigDataTo(const SimpleMovementConfigData& newData);
    void ReturnToOriginalMovementConfigData();

    static VelocityModifierType Convert(MoveState moveState);

    // --- Fields the requests, the input and the movement system share ------
    RunData runData;
    JumpData jumpData;
    JumpData dashJumpData;
    DashData dashData;
    bool isDash = false;
    bool canDashJump = false;
    bool isDashJump = false;
    bool ignoreJoystickMove = false;
    platform::engine::Vector2 velocity;
    battle::Direction Direction;
    bool notifyFallEnd = false;
    bool isApplyGravity = true;
    bool cacheIsApplyGravity = true;
    int32_t frameDelayToApplyGravity = 0;
    bool clapmPositionToGround;
    int32_t dashRemaining = 1;
    float maxRunSpeed;

private:
    void DefaultData();
    void SetupMapState();
    void InitWithConfig(const SimpleMovementConfigData& configData, bool clampPositionToGround,
                        float movementSpeedBonus);

    GravityControl gravityControl{NoneGravityControl{}};
    GravityControl defaultGravityControl{NoneGravityControl{}};
    RequestQueue movingRequestQueue;
    std::optional<MovingRequest> currentRequest;
    std::array<int32_t, 10> accessLevelCount{};
    AccessLevel minimumAccessLevel = AccessLevel::InvalidAccess;
    std::shared_ptr<const SimpleMovementConfigData> originalConfigData;
    float originalMovementSpeedBonus;
    bool movable;
    bool enable = true;
    // Heap objects, so the states stay where they are when the component
    // moves into the world.
    std::unique_ptr<OnGroundState> _onGroundState;
    std::unique_ptr<movestate::JumpFallState> _jumpFallState;
    std::unique_ptr<movestate::DashState> dashState;
    std::array<IState*, 3> dictionary{};
    IState* state = nullptr;
    MoveState moveState = MoveState::OnGround;
    int32_t runSpeedModifierId = std::numeric_limits<int32_t>::min();
    // In size-class memory: a fighter's modifiers take the room an ended
    // fighter's left.
    platform::memory::ObjectList<RunSpeedModifier> runSpeedModifiers;
    int32_t velocityModifierId = std::numeric_limits<int32_t>::min();
    platform::memory::ObjectList<VelocityModifier> velocityModifiers;
};

}  // namespace battle
