/*
 * Holds a fighter's movement parameters and move state, and decides what a posted request changes
 * when it starts and ends. Config data is turned into run, jump and dash data plus a default
 * gravity control, which the current control falls back to. A request is queued, then started with
 * StartRequest, which raises the access level; DeleteMovingRequest gives that level back. Speed
 * and velocity modifiers sit in lists and are summed at each query, so removing one takes effect
 * at the next query.
 */
#include "battle/movement/MovementComponent.h"

#include <algorithm>


namespace battle {
namespace {

// The shift needs a value from 0 to 31, so callers rule out None first.
uint32_t VelocityModifierTypeBit(MovementComponent::VelocityModifierType type) {
    return 1u << static_cast<uint32_t>(static_cast<int32_t>(type));
}

// Ids come from a running counter, so the first match is the one wanted. An unknown or already
// removed id leaves the list untouched and gives false.
template <class Modifier>
bool RemoveFirstWithId(platform::memory::ObjectList<Modifier>& modifiers, int32_t id) {
    const auto found = std::find_if(modifiers.begin(), modifiers.end(), [id](const Modifier& m) { return m.id == id; });
    if (found == modifiers.end()) return false;
    modifiers.erase(found);
    return true;
}

// The gravity of fighters that always fall back to the ground but have no
// jump of their own.
constexpr float kClampedToGroundGravity = -43.0f;

}  // namespace

// All is a bit like the others here: a modifier listed only under All does not answer to Run, Jump
// or Dash.
bool MovementComponent::VelocityModifier::Has(VelocityModifierType type) const {
    return type != VelocityModifierType::None && (types & VelocityModifierTypeBit(type)) != 0;
}

MovementComponent::MovementComponent(std::shared_ptr<const SimpleMovementConfigData> configData,
                                     float movementSpeedBonus, battle::Direction direction, bool movable,
                                     bool clampPositionToGround, float maxRunSpeed)
    : Direction(direction),
      clapmPositionToGround(clampPositionToGround),
      maxRunSpeed(maxRunSpeed),
      originalConfigData(std::move(configData)),
      originalMovementSpeedBonus(movementSpeedBonus),
      movable(movable) {
    DefaultData();
    // Reads the member, because the configData parameter has already been moved from.
    InitWithConfig(*originalConfigData, clampPositionToGround, movementSpeedBonus);
    // The reset inside DefaultData ran while the default control was still the empty one, so the
    // default built from the config has to be copied again here.
    gravityControl = defaultGravityControl;
}

// The states must exist before state and the dictionary take their addresses.
void MovementComponent::DefaultData() {
    _onGroundState = std::make_unique<OnGroundState>();
    _jumpFallState = std::make_unique<movestate::JumpFallState>();
    dashState = std::make_unique<movestate::DashState>();
    moveState = MoveState::OnGround;
    state = _onGroundState.get();
    // Room for the requests of a busy step, so posting allocates nothing: in
    // the memory of an ended movement's queue when there is one.
    movingRequestQueue.reserve(8);
    accessLevelCount.fill(0);
    // A standing count that no request owns, so RemoveAccessLevel still has a level to fall back
    // to when the requests have released theirs.
    accessLevelCount[static_cast<size_t>(AccessLevel::AIAccess)] = 1;
    runData = RunData{};
    dashData = DashData{};
    jumpData = JumpData{};
    dashJumpData = JumpData{};
    SetupMapState();
    ResetOnGround();
}

// SetState indexes this table by the enum value without a check, so each MoveState in use needs
// its entry here.
void MovementComponent::SetupMapState() {
    dictionary[static_cast<size_t>(MoveState::OnGround)] = _onGroundState.get();
    dictionary[static_cast<size_t>(MoveState::JumpFall)] = _jumpFallState.get();
    dictionary[static_cast<size_t>(MoveState::Dash)] = dashState.get();
}

// Only the default gravity control is rebuilt; the current one stays until it exits or is reset. A
// run-only config also leaves the jump and dash data as they were.
void MovementComponent::InitWithConfig(const SimpleMovementConfigData& configData, bool clampPositionToGround,
                                       float movementSpeedBonus) {
    // The bonus is in hundredths: a bonus of 50 on a moveSpeed of 4 gives 4.5.
    runData = RunData{}.SetData(movementSpeedBonus / 100.0f + configData.moveSpeed);
    if (const auto* full = dynamic_cast<const MovementConfigData*>(&configData)) {
        jumpData = JumpData{}.SetData(full->jumpHeight, full->jumpDurationMaxHeight, full->jumpDurationLandGround,
                                      full->jumpDistance);
        dashJumpData = JumpData{}.SetData(full->dashJumpHeight, full->dashJumpDurationMaxHeight,
                                          full->dashJumpDurationLandGround, full->dashJumpDistance);
        dashData = DashData{}.SetData(full->dashDistance, full->dashDuration, full->dashBlendTime, false, nullptr,
                                      0.0f, false);
        // Needs the jump data set just above, since falling back to the ground uses the landing
        // half of the normal jump.
        defaultGravityControl = DefaultGravityControl(jumpData.GetGravityFallGround());
        return;
    }
    // Without jump data a fighter keeps its vertical velocity, unless it is clamped to the ground.
    defaultGravityControl = NoneGravityControl{};
    if (clampPositionToGround) defaultGravityControl = DefaultGravityControl(kClampedToGroundGravity);
}

void MovementComponent::AddMovingRequest(MovingRequest request) {
    if (movable) movingRequestQueue.push_back(std::move(request));
}

void MovementComponent::DeleteMovingRequest() {
    movingRequestQueue.clear();
    if (!currentRequest) return;
    AbsRequest& running = AsRequest(*currentRequest);
    // The level is released and Exit called before the reset, which destroys the request that
    // running refers to.
    RemoveAccessLevel(running.GetAccessLevel());
    running.Exit();
    currentRequest.reset();
}

// Replaces the stored request without calling Exit on it or releasing its level, so a request that
// still runs must be ended first. The returned reference lasts until the next start or delete.
AbsRequest& MovementComponent::StartRequest(MovingRequest request, core::Entity& entity,
                                            const MovementInfluenceByEnvironmentConfig* influence) {
    currentRequest.emplace(std::move(request));
    AbsRequest& started = AsRequest(*currentRequest);
    started.Attach(entity, influence);
    AddAccessLevel(started.GetAccessLevel());
    return started;
}

void MovementComponent::AddAccessLevel(AccessLevel level) {
    const auto index = static_cast<size_t>(level);
    // Only the first holder of a level can raise the minimum; further holders just add to the
    // count.
    if (accessLevelCount[index] == 0 && minimumAccessLevel < level) minimumAccessLevel = level;
    ++accessLevelCount[index];
}

// Two holders of the top level: the first release leaves a count of 1 and the minimum stays; the
// second brings it to 0 and the minimum drops to the next level held. The count never goes below
// 0.
void MovementComponent::RemoveAccessLevel(AccessLevel level) {
    const auto index = static_cast<size_t>(level);
    accessLevelCount[index] = std::max(accessLevelCount[index] - 1, 0);
    if (accessLevelCount[index] != 0 || level != minimumAccessLevel) return;
    // Scans from the top down, so the first level with a holder is the highest one still held.
    for (int32_t l = static_cast<int32_t>(AccessLevel::GodAccess); l >= 0; --l) {
        if (accessLevelCount[static_cast<size_t>(l)] > 0) {
            minimumAccessLevel = static_cast<AccessLevel>(l);
            return;
        }
    }
}

// Setting the current state again raises no exit or enter. Exit listeners still see the old state,
// while enter listeners already see the new one.
void MovementComponent::SetState(MoveState newState) {
    if (newState == moveState) return;
    state->OnExit();
    moveState = newState;
    state = dictionary[static_cast<size_t>(newState)];
    state->OnEnter();
}

// The reference points into the stored control, so it must not be kept across a call that replaces
// that control.
AbsGravityControl& MovementComponent::GetGravityControl() {
    if (AsGravityControl(gravityControl).IsExit()) gravityControl = defaultGravityControl;
    return AsGravityControl(gravityControl);
}

void MovementComponent::ResetOnGround() {
    isDashJump = false;
    dashRemaining = 1;
    isApplyGravity = cacheIsApplyGravity;
    gravityControl = defaultGravityControl;
}

void MovementComponent::ForceStopMove() {
    velocity = {0.0f, 0.0f};
    isApplyGravity = false;
}

// The inner max keeps the upper bound from falling below 0, which std::clamp requires; a negative
// maxRunSpeed therefore gives a speed of 0.
float MovementComponent::OriginalRunSpeed() const { return std::clamp(runData.runSpeed, 0.0f, std::max(maxRunSpeed, 0.0f)); }

// Modifiers act on the already limited base: with runSpeed 6, maxRunSpeed 5 and a modifier of -2
// the result is 3, not 4. The limit applies again only after the whole sum, so the order of
// modifiers does not decide where it cuts in.
float MovementComponent::RunSpeed() const {
    float speed = OriginalRunSpeed();
    for (const RunSpeedModifier& modifier : runSpeedModifiers) speed += modifier.value;
    return std::clamp(speed, 0.0f, std::max(maxRunSpeed, 0.0f));
}

MovementComponent::RunSpeedModifier MovementComponent::AddRunSpeedModifier(float value) {
    // The counter is raised before use, and the caller needs the returned id to remove the
    // modifier later.
    const RunSpeedModifier modifier{value, ++runSpeedModifierId};
    runSpeedModifiers.push_back(modifier);
    return modifier;
}

bool MovementComponent::RemoveRunSpeedModifier(int32_t id) { return RemoveFirstWithId(runSpeedModifiers, id); }

MovementComponent::VelocityModifier MovementComponent::AddVelocityModifier(
    platform::engine::Vector2 valueRight, platform::engine::Vector2 valueLeft,
    std::initializer_list<VelocityModifierType> modifierTypes) {
    VelocityModifier modifier{++velocityModifierId, valueRight, valueLeft, 0};
    for (VelocityModifierType type : modifierTypes) {
        // None has no bit, so a modifier listing only None is stored but matches no query.
        if (type != VelocityModifierType::None) modifier.types |= VelocityModifierTypeBit(type);
    }
    velocityModifiers.push_back(modifier);
    return modifier;
}

bool MovementComponent::RemoveVelocityModifier(int32_t id) { return RemoveFirstWithId(velocityModifiers, id); }

// The side is chosen at query time, so a fighter that turns gets the other value from the same
// modifiers. With no match the sum is zero.
platform::engine::Vector2 MovementComponent::GetVelocityModifiedValue(VelocityModifierType type) const {
    platform::engine::Vector2 sum;
    for (const VelocityModifier& modifier : velocityModifiers) {
        if (!modifier.Has(type)) continue;
        const platform::engine::Vector2 value =
            Direction == battle::Direction::Right ? modifier.valueRight : modifier.valueLeft;
        sum.x += value.x;
        sum.y += value.y;
    }
    return sum;
}

// The speed bonus is dropped while the other config applies. newData is only read during the call,
// and maxRunSpeed keeps its value.
void MovementComponent::ChangeMovementConfigDataTo(const SimpleMovementConfigData& newData) {
    InitWithConfig(newData, clapmPositionToGround, 0.0f);
}

// Brings back the constructor's config together with its bonus, however many changes came between.
void MovementComponent::ReturnToOriginalMovementConfigData() {
    InitWithConfig(*originalConfigData, clapmPositionToGround, originalMovementSpeedBonus);
}

MovementComponent::VelocityModifierType MovementComponent::Convert(MoveState moveState) {
    switch (moveState) {
        case MoveState::OnGround:
            return VelocityModifierType::Run;
        case MoveState::JumpFall:
            return VelocityModifierType::Jump;
        case MoveState::Dash:
            return VelocityModifierType::Dash;
    }
    // Reached only by a value outside the enumerators; None then matches no modifier.
    return VelocityModifierType::None;
}

}  // namespace battle
