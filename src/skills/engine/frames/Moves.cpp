/*
 * Three runners that carry a character along by adding a small displacement on each Update. The
 * tiered move settles its speed and duration once, in its constructor, and from then on only
 * counts time. The accelerating move ends by the distance it has summed up, and the upward flight
 * by the height the character has reached. Each runner keeps its own elapsed time and holds the
 * character by reference, so the character has to outlive it.
 */
#include "skills/engine/frames/Moves.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/DLog.h"
#include "core/Errors.h"
#include "skills/engine/Character.h"

namespace skills {

Moves::MoveTowardDirection::MoveTowardDirection(Character& character, const Tiers& speed, const Tiers& duration,
                                                const Tiers& distance, bool moveUntilReachTargetPosition,
                                                bool moveUntilReachBySpeed, std::string animationName,
                                                Vector3 direction, Vector3 targetPosition,
                                                std::string skipAnimationName)
    : character(character),
      direction(direction),
      animationName(std::move(animationName)),
      skipAnimationName(std::move(skipAnimationName)) {
    // Distance is measured in x and y only, once, at construction; a target that moves later
    // changes nothing.
    const Vector3 position = character.Position();
    const float d = std::hypot(targetPosition.x - position.x, targetPosition.y - position.y);
    const auto i = static_cast<std::size_t>(Index(distance, d));
    if (!moveUntilReachTargetPosition) {
        chosenDuration = duration[i];
        chosenSpeed = speed[i];
    } else if (!moveUntilReachBySpeed) {
        chosenDuration = duration[i];
        // A tier without time arrives at once: it does not move at all.
        chosenSpeed = duration[i] > 0.0f ? d / duration[i] : 0.0f;
    } else {
        chosenSpeed = speed[i];
        // Here the speed is fixed and the time is derived. With distance {3, 6, 9}, speed 5 and
        // duration 1 in the tier, and d = 4, b starts as min(4, 5) = 4, rises to the next
        // threshold, 6, and gives 6 / 5 = 1.2. When no threshold is above b, b stays as it is.
        float b = std::min(d, duration[i] * speed[i]);
        for (float threshold : distance) {
            if (threshold > 0.0f && threshold > b) {
                b = threshold;
                break;
            }
        }
        // A tier without speed never arrives: it does not move at all.
        chosenDuration = speed[i] > 0.0f ? b / speed[i] : 0.0f;
    }
}

int Moves::MoveTowardDirection::Index(const Tiers& distance, float d) {
    for (std::size_t i = 0; i < distance.size(); ++i) {
        // With thresholds {3, 6, 9}, d = 6 gives 1 and d = 20 gives 2; with {3, 6, 0}, d = 20
        // gives 0.
        if (distance[i] > 0.0f && distance[i] >= d) return static_cast<int>(i);
    }
    return distance.back() > 0.0f ? static_cast<int>(distance.size()) - 1 : 0;
}

void Moves::MoveTowardDirection::Update(float dt) {
    if (elapsed >= chosenDuration) {
        // While the skip animation is current the flag stays unset, so a later Update can still
        // play the end animation.
        if (isAnimPlayed || character.CurrentAnimationName() == skipAnimationName) return;
        // Set before the call, so an animation that throws is logged once and not tried again on
        // every frame.
        isAnimPlayed = true;
        try {
            character.PlayAnimation(animationName);
        } catch (const std::exception& error) {
            core::DLog::LogWarning(core::DescribeException(error));
        }
        return;
    }
    elapsed += dt;
    const float step = chosenSpeed * dt;
    character.DisplaceBy({direction.x * step, direction.y * step, direction.z * step});
}

Moves::MoveUsingSpeed::MoveUsingSpeed(Character& character, float acceleration, float startSpeed, float maxSpeed,
                                      float distance, float moveDelay, bool changeFacingDirection,
                                      std::string animationName)
    : character(character),
      acceleration(acceleration),
      maxSpeed(maxSpeed),
      distance(distance),
      moveDelay(moveDelay),
      changeFacingDirection(changeFacingDirection),
      animationName(std::move(animationName)),
      previousSpeed(startSpeed) {}

void Moves::MoveUsingSpeed::Update(float dt) {
    if (IsFinish()) return;
    elapsed += dt;
    // The turn and its animation come on the first Update, even while the move delay is still
    // running.
    if (changeFacingDirection && !isFacingDirectionChanged) {
        isFacingDirectionChanged = true;
        if (character.FacingDirection() != static_cast<float>(skills::Direction::Left)) {
            character.SetFacingDirectionToLeft();
        } else {
            character.SetFacingDirectionToRight();
        }
        character.PlayAnimation(animationName);
    }
    if (elapsed < moveDelay) return;
    // Speed grows before the step: from 2 with acceleration 10 and dt 0.1, the first step runs at
    // 3 and covers 0.3. The delay returns above, so no speed builds up while waiting.
    const float speed = std::min(maxSpeed, previousSpeed + acceleration * dt);
    previousSpeed = speed;
    character.DisplaceBy({speed * dt * character.FacingDirection(), 0.0f, 0.0f});
    traveledDistance += speed * dt;
}

Moves::FlyUpward::FlyUpward(Character& character, float duration, float originalY)
    : character(character),
      duration(duration),
      originalY(originalY),
      speed(duration > 0.0f ? (originalY - character.Position().y) / duration : 0.0f) {}

bool Moves::FlyUpward::IsFinish() const { return character.Position().y >= originalY; }

void Moves::FlyUpward::Update(float dt) {
    if (IsFinish()) return;
    elapsed += dt;
    // The delay only postpones the rise; the speed stays the one worked out from the height at
    // construction.
    if (elapsed < delayFly) return;
    // A flight without time rises the whole way in one step.
    const float rise = duration > 0.0f ? speed * dt : originalY - character.Position().y;
    character.DisplaceBy({0.0f, rise, 0.0f});
}

}  // namespace skills
