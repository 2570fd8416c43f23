/*
 * Steers flying fighters by computing, in each battle step, either a displacement or an absolute
 * position and posting it to the fighter's movement. MapValue copies the tunables from the config,
 * the awake draws or resets what one run needs, OnExcute() starts the run and OnExcute(deltaTime)
 * moves the fighter until IsExit agrees. The bee and idle actions add a wobble as a change in
 * offset since the last step, FlyAction adds it to a fixed height, and the flier follows a
 * FlierPath instead. Random draws come from the battle context.
 */
#include "battle/ai/actions/FlyingActions.h"

#include <cmath>
#include <exception>
#include <optional>

#include <fmt/format.h>

#include "battle/ai/AIBattleContext.h"
#include "battle/ai/FighterControls.h"
#include "battle/ai/FighterFacts.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovingRequests.h"
#include "battle/view/CachingComponent.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "helpers/SinTable.h"
#include "skills/engine/BattleRandom.h"

namespace battle {
namespace {

using platform::engine::Vector3;
constexpr float kTwoPi = 6.2831853071795864f;

Vector3 PositionOf(const core::Entity& fighter) { return FighterPosition(&fighter).value_or(Vector3{}); }

// The target's head point: its x, and the height of its head.
Vector3 HeadPoint(const core::Entity* target) {
    // Without a target the head point is the origin, so the bee actions then steer and measure
    // their gap by x 0.
    if (target == nullptr) return {};
    const Vector3 position = PositionOf(*target);
    return {position.x, HeadHeight(*target).value_or(position.y), 0.0f};
}

// The base speed, used by the bee actions; FlyAction and FlierAction use RunSpeedOf. Without a
// movement component both give 0.
float OriginalRunSpeedOf(const core::Entity& fighter) {
    const auto* movement = fighter.GetComponent<MovementComponent>();
    return movement != nullptr ? movement->OriginalRunSpeed() : 0.0f;
}

float RunSpeedOf(const core::Entity& fighter) {
    const auto* movement = fighter.GetComponent<MovementComponent>();
    return movement != nullptr ? movement->RunSpeed() : 0.0f;
}

// Inside the band the last vertical direction holds; leaving it bounces.
int32_t BandSign(PairView band, float y, int32_t& verticalDirection) {
    // Callers check that the band has two values before coming here. With a band of 2 to 4, a
    // fighter at 1.9 is sent up and keeps climbing through the band until it is above 4, where the
    // sign turns to -1. The sign is stored through the reference, because inside the band nothing
    // else tells which way to go.
    if (y < band[0]) {
        verticalDirection = 1;
    } else if (y > band[1]) {
        verticalDirection = -1;
    }
    return verticalDirection;
}

}  // namespace

// Wobble

void Wobble::Setup(float amplitudeOfWobble, float intervalOfWobble) {
    amplitude = amplitudeOfWobble;
    // An interval of 2 gives a frequency of 0.5. For an interval of 0 the frequency 0 serves as
    // the mark for no wobble, which At tests.
    frequency = intervalOfWobble != 0.0f ? 1.0f / intervalOfWobble : 0.0f;
}

int32_t Wobble::DrawDirection(const AbsAction& action) {
    direction = action.GetAIComponent().Context().Random().RandomRangeInteger(0, 2) == 1 ? -1 : 1;
    return direction;
}

float Wobble::At(float time) const {
    if (frequency == 0.0f) return 0.0f;
    // With amplitude 0.2 and interval 1, the offset at 0.25 s is about 0.2 upwards, or -0.2 when
    // the drawn direction is down. Since Step takes differences of this value, successive steps
    // add up to the same curve whatever their length.
    return amplitude * helpers::SinTable::Sin(kTwoPi * frequency * time) * static_cast<float>(direction);
}

// BeeMoveForwardAction

const RecordTunables<ActionConfig, BeeMoveForwardAction>& BeeMoveForwardAction::Fields() {
    using R = ActionConfig;
    using A = BeeMoveForwardAction;
    // Built on the first call and shared by all actions of this type. A new tunable must be listed
    // here as well as declared, or it keeps its default from the class.
    static const auto fields = RecordTunables<R, A>()
                                   .Copy("changeDirectionOneTime", &R::changeDirectionOneTime, &A::changeDirectionOneTime)
                                   .View("rangeX", &R::rangeX, &A::rangeX)
                                   .View("rangeY", &R::rangeY, &A::rangeY)
                                   .Copy("amplitude", &R::amplitude, &A::amplitude)
                                   .Copy("interval", &R::interval, &A::interval)
                                   .Copy("verticalSpeed", &R::verticalSpeed, &A::verticalSpeed)
                                   .View("offsetWithHead", &R::offsetWithHead, &A::offsetWithHead)
                                   .View("originalDuration", &R::originalDuration, &A::originalDuration);
    return fields;
}

void BeeMoveForwardAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
    // One draw serves both pairs, so the stopping distance and the height above the head vary
    // together, not independently.
    const int32_t k = aiComponent->Context().Random().RandomRangeInteger(0, 10);
    randomRange = DrawFromPair(rangeX, k);
    m_offsetWithHead = DrawFromPair(offsetWithHead, k);
}

void BeeMoveForwardAction::OnChangeToAwake(bool) {
    wobble.Setup(amplitude, interval);
    // The wobble's draw also gives the first vertical direction, which holds while the fighter
    // starts inside its band.
    verticalDirection = wobble.DrawDirection(*this);
    randomDuration = DrawTenthStep(originalDuration);
    // With changeDirectionOneTime this side is kept for the whole run; otherwise each step picks
    // it again. An equal x counts as right.
    dir = HeadPoint(GetCurrentTarget(false)).x < PositionOf(Self()).x ? -1 : 1;
}

void BeeMoveForwardAction::OnExcute() { moveTime = randomDuration; }

void BeeMoveForwardAction::OnExcute(float deltaTime) {
    core::Entity& self = Self();
    const Vector3 own = PositionOf(self);
    const Vector3 head = HeadPoint(GetCurrentTarget(false));
    float v = verticalSpeed;
    if (!changeDirectionOneTime) dir = head.x < own.x ? -1 : 1;
    int32_t sign;
    // A rangeY without exactly two values means no band: the fighter sinks until it reaches the
    // head height plus the offset. For a head at 2 and an offset of 0.5 the descent stops at 2.5,
    // but the wobble below still moves it.
    if (rangeY.size() != 2) {
        verticalDirection = -1;
        sign = -1;
        if (own.y <= head.y + m_offsetWithHead) v = 0.0f;
    } else {
        sign = BandSign(rangeY, own.y, verticalDirection);
    }
    const float lifeTime = aiComponent->GetLifeTime();
    const Vector3 displacement{OriginalRunSpeedOf(self) * deltaTime * static_cast<float>(dir),
                               v * deltaTime * static_cast<float>(sign) + wobble.Step(lifeTime, deltaTime), 0.0f};
    TurnTo(dir);
    RunDisplacedBy(self, displacement);
    moveTime -= deltaTime;
}

bool BeeMoveForwardAction::IsExit() const {
    const float gap = std::fabs(HeadPoint(GetCurrentTarget(false)).x - PositionOf(Self()).x);
    // Only the distance along x counts, so the fighter can finish while still high above the head.
    // A drawn duration of 0 switches the time limit off.
    return gap <= randomRange || (randomDuration > 0.0f && moveTime < 0.0f);
}

// BeeMoveBackwardAction

const RecordTunables<ActionConfig, BeeMoveBackwardAction>& BeeMoveBackwardAction::Fields() {
    using R = ActionConfig;
    using A = BeeMoveBackwardAction;
    static const auto fields = RecordTunables<R, A>()
                                   .View("rangeY", &R::rangeY, &A::rangeY)
                                   .View("backwardY", &R::backwardY, &A::backwardY)
                                   .View("originalDuration", &R::originalDuration, &A::originalDuration)
                                   .Copy("amplitude", &R::amplitude, &A::amplitude)
                                   .Copy("interval", &R::interval, &A::interval)
                                   .Copy("verticalSpeed", &R::verticalSpeed, &A::verticalSpeed)
                                   .Copy("reverse", &R::reverse, &A::reverse);
    return fields;
}

void BeeMoveBackwardAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
}

void BeeMoveBackwardAction::OnChangeToAwake(bool) {
    wobble.Setup(amplitude, interval);
    verticalDirection = wobble.DrawDirection(*this);
    randomDuration = DrawTenthStep(originalDuration);
    // The ceiling is relative to the height at the awake: from 3, a draw of 1.5 lets the fighter
    // climb to 4.5. It is used just when there is no band.
    maxY = PositionOf(Self()).y + DrawTenthStep(backwardY);
}

void BeeMoveBackwardAction::OnExcute() {
    // The side is chosen once at the start, so the fighter keeps its course even if the target
    // passes beneath it. An equal x sends it left, or right with reverse.
    dir = HeadPoint(GetCurrentTarget(false)).x < PositionOf(Self()).x ? 1 : -1;
    if (reverse) dir = -dir;
}

void BeeMoveBackwardAction::OnExcute(float deltaTime) {
    core::Entity& self = Self();
    const Vector3 own = PositionOf(self);
    float v = verticalSpeed;
    int32_t sign;
    if (rangeY.size() != 2) {
        verticalDirection = 1;
        sign = 1;
        if (own.y >= maxY) v = 0.0f;
    } else {
        sign = BandSign(rangeY, own.y, verticalDirection);
    }
    const float lifeTime = aiComponent->GetLifeTime();
    const Vector3 displacement{OriginalRunSpeedOf(self) * deltaTime * static_cast<float>(dir),
                               v * deltaTime * static_cast<float>(sign) + wobble.Step(lifeTime, deltaTime), 0.0f};
    // The facing is set opposite to the travel, so the movement component is told the travel
    // direction separately.
    TurnFighter(self, -dir);
    if (auto* movement = self.GetComponent<MovementComponent>()) {
        movement->UpdateDirection(dir > 0 ? Direction::Right : Direction::Left);
    }
    RunDisplacedBy(self, displacement);
    flownTime += deltaTime;
}

void BeeMoveBackwardAction::OnExit() {
    AbsAction::OnExit();
    // The awake does not clear this counter, so the reset here is what gives the next run its full
    // drawn time.
    flownTime = 0.0f;
}

// Unlike in BeeMoveForwardAction, a drawn duration of 0 ends the run at once, since 0 >= 0.
bool BeeMoveBackwardAction::IsExit() const { return flownTime >= randomDuration; }

// FlyAction

const RecordTunables<ActionConfig, FlyAction>& FlyAction::Fields() {
    using R = ActionConfig;
    static const auto fields = RecordTunables<R, FlyAction>()
                                   .Copy("changeDirectionOneTime", &R::changeDirectionOneTime,
                                         &FlyAction::changeDirectionOneTime)
                                   .Copy("amplitude", &R::amplitude, &FlyAction::amplitude)
                                   .Copy("interval", &R::interval, &FlyAction::interval);
    return fields;
}

void FlyAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
    // The wobble is set up here and not at the awake, so its direction stays the same over runs
    // until the config is mapped again.
    wobble.Setup(amplitude, interval);
    wobble.DrawDirection(*this);
}

void FlyAction::OnChangeToAwake(bool) {
    dir = DirectionToTarget(GetCurrentTarget(false));
    flownTime = 0.0f;
}

void FlyAction::OnExcute(float deltaTime) {
    core::Entity& self = Self();
    flownTime += deltaTime;
    if (!changeDirectionOneTime) dir = DirectionToTarget(GetCurrentTarget(false));
    const auto* mediator = self.GetComponent<CharacterMediatorComponent>();
    const float spawnHeight = mediator != nullptr ? mediator->OriginalPosition().y : 0.0f;
    // The height is absolute: with a spawn height of 3 and amplitude 0.2 the fighter stays between
    // 2.8 and 3.2, whatever its height before the step. Only x builds on the current position.
    const Vector3 position{PositionOf(self).x + RunSpeedOf(self) * deltaTime * static_cast<float>(dir),
                           spawnHeight + wobble.At(flownTime), 0.0f};
    TurnTo(dir);
    RunToPosition(self, position);
}

// FlyIdleAction

const RecordTunables<ActionConfig, FlyIdleAction>& FlyIdleAction::Fields() {
    using R = ActionConfig;
    static const auto fields = RecordTunables<R, FlyIdleAction>()
                                   .Copy("amplitude", &R::amplitude, &FlyIdleAction::amplitude)
                                   .Copy("interval", &R::interval, &FlyIdleAction::interval);
    return fields;
}

void FlyIdleAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
    wobble.Setup(amplitude, interval);
    wobble.DrawDirection(*this);
}

void FlyIdleAction::OnExcute(float deltaTime) {
    // Moves by the change in offset, so the bob goes on around the fighter's present height, not
    // its spawn height.
    RunDisplacedBy(Self(), {0.0f, wobble.Step(aiComponent->GetLifeTime(), deltaTime), 0.0f});
}

// FlierAction

FlierAction::FlierAction(NewMonsterAIComponent& aiComponent, const ActionConfig& config, float lowHeight,
                         float highHeight, int32_t away)
    : AbsAction(aiComponent, config), lowHeight(lowHeight), highHeight(highHeight), side(away) {}

const RecordTunables<ActionConfig, FlierAction>& FlierAction::Fields() {
    static const auto fields =
        RecordTunables<ActionConfig, FlierAction>().Copy("movement", &ActionConfig::movement, &FlierAction::movement);
    return fields;
}

void FlierAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
}

bool FlierAction::AwakeCondition() {
    if (!AbsAction::AwakeCondition()) return false;
    const float y = PositionOf(Self()).y;
    movValidated.clear();
    for (const MovementInfo& shape : movement) {
        if (!shape.enable) continue;
        // Point 3 ends the first segment, and the sign of its y tells a dive from a climb. For the
        // forward flier, at 3.7 or below dives are left out, at 4.2 or above climbs are, and
        // between them both remain. Shapes with fewer than four points, or with an end y of 0,
        // pass at any height.
        if (shape.controlPoint.size() > 3) {
            const float endY = shape.controlPoint[3].y;
            if (endY < 0.0f && y <= lowHeight) continue;
            if (endY > 0.0f && y >= highHeight) continue;
        }
        // These pointers lead into movement, so that vector must stay unchanged until OnExcute has
        // picked a shape.
        movValidated.push_back(&shape);
    }
    return !movValidated.empty();
}

std::vector<Vector3> FlierAction::PathPoints(const MovementInfo& shape, Vector3 start, float sx, float sy,
                                             int32_t sideOfPath) {
    std::vector<Vector3> points;
    points.reserve(shape.controlPoint.size());
    for (const platform::engine::Vector2& point : shape.controlPoint) {
        // Only x is mirrored. From a start of (10, 3) with scales 2 and 1 and side -1, the point
        // (1.5, 0.5) becomes (7, 3.5).
        points.push_back({start.x + sx * point.x * static_cast<float>(sideOfPath), start.y + sy * point.y, 0.0f});
    }
    return points;
}

void FlierAction::OnExcute() {
    if (movValidated.empty()) {
        finish = true;
        return;
    }
    core::Entity& self = Self();
    // The turn must come before the path is built, because Facing() decides below which way the
    // shape is mirrored.
    TurnTo(DirectionToTarget(GetCurrentTarget(false)));
    const Vector3 start = PositionOf(self);
    skills::BattleRandom& random = aiComponent->Context().Random();
    const int32_t count = static_cast<int32_t>(movValidated.size());
    const MovementInfo& shape = *movValidated[static_cast<std::size_t>(random.RandomRangeInteger(0, count))];
    const float sx = random.RandomRange(shape.distanceX.x, shape.distanceX.y);
    const float sy = random.RandomRange(shape.distanceY.x, shape.distanceY.y);
    // A backward flier facing left has -1 * -1 = 1, so its path runs right, away from the target
    // it faces.
    targetPos = PathPoints(shape, start, sx, sy, Facing() * side);
    const float speed = shape.overrideSpeed ? shape.speed : RunSpeedOf(self);
    path = FlierPath(targetPos, speed);
    flying = true;
    finish = false;
}

void FlierAction::OnExcute(float deltaTime) {
    if (finish || !flying) return;
    try {
        path.Advance(deltaTime);
        // Set before the request is posted, so the step that finishes the path still sends its end
        // point; later steps return early.
        finish = path.IsFinished();
        if (auto* movement = Self().GetComponent<MovementComponent>()) {
            movement->AddMovingRequest(UpdatePositionRequest(AccessLevel::AIAccess, path.Position()));
        }
    } catch (const std::exception& error) {
        // A standard exception is logged and goes no further, so it costs this step's motion and
        // not the battle step around it.
        core::DLog::LogError(fmt::format("{0}{1}: {2}", GetAITag(), ToString(), error.what()));
    }
}

void FlierAction::OnExit() {
    flying = false;
}

}  // namespace battle
