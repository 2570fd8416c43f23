/*
 * Describes one teleport as plain data: how the destination is chosen, which side of the target to
 * use, when the steps happen and what is shown as notice. The destination is not computed here;
 * the code that runs the teleport reads the mode and then the fields it needs for it. Most fields
 * are fixed at construction, while the relative position, the notification time and the tracking
 * time can be replaced later. Each enum has a name table beside it that must be kept in step by
 * hand.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "helpers/EnumNames.h"
#include "skills/engine/EngineTypes.h"

namespace skills {

// How a teleport finds its destination.
enum class TeleportMode : int32_t {
    // The numbers are written out so that inserting or reordering a mode does not shift the
    // others.
    RelativePosition = 0,
    TargetPosition = 1,
    RandomOnMap = 2,
    RandomCornerOfMap = 3,
    RandomAroundTargetPosition = 4,
    CenterMapRelativePosition = 5,
};

// Selected by the argument's type alone; its value is ignored. A mode added to the enum needs a
// pair in this list as well.
constexpr auto EnumNames(TeleportMode) {
    using enum TeleportMode;
    return helpers::MakeEnumNames<TeleportMode>("TeleportMode",
                                                {{RelativePosition, "RelativePosition"},
                                                 {TargetPosition, "TargetPosition"},
                                                 {RandomOnMap, "RandomOnMap"},
                                                 {RandomCornerOfMap, "RandomCornerOfMap"},
                                                 {RandomAroundTargetPosition, "RandomAroundTargetPosition"},
                                                 {CenterMapRelativePosition, "CenterMapRelativePosition"}});
}

// Which side of the target a RandomAroundTargetPosition teleport lands on.
enum class TeleportSide : int32_t {
    // Random is the zero value, so a value-initialised TeleportSide means Random.
    Random = 0,
    Front = 1,
    Behind = 2,
    Switch = 3,
};

// Overloads the function above for the other enum, which is why both can share one name.
constexpr auto EnumNames(TeleportSide) {
    using enum TeleportSide;
    return helpers::MakeEnumNames<TeleportSide>("TeleportSide",
                                                {{Random, "Random"}, {Front, "Front"}, {Behind, "Behind"}, {Switch, "Switch"}});
}

// A teleport of the caster. The three times are seconds after the cast.
class Teleport {
public:
    // lookAtTarget comes before appearAtFrame here, but the members are declared the other way
    // round. bool and float convert into each other silently, so swapping the last two arguments
    // compiles: (true, 1.5f) means look and appear at 1.5, while (1.5f, true) would also look but
    // appear at 1.0.
    Teleport(TeleportMode mode, TeleportSide side, float notificationFrame,
             std::shared_ptr<const ObjectTemplate> notificationTemplate, Vector2 relativePosition,
             float frameToTrackTargetPosition, float padding, bool isIgnoreTargetY, float minDistanceToTarget,
             float maxDistanceToTarget, float offsetY, bool lookAtTarget, float appearAtFrame)
        : mode(mode),
          side(side),
          notificationFrame(notificationFrame),
          notificationTemplate(std::move(notificationTemplate)),
          relativePosition(relativePosition),
          frameToTrackTargetPosition(frameToTrackTargetPosition),
          padding(padding),
          isIgnoreTargetY(isIgnoreTargetY),
          minDistanceToTarget(minDistanceToTarget),
          maxDistanceToTarget(maxDistanceToTarget),
          offsetY(offsetY),
          appearAtFrame(appearAtFrame),
          lookAtTarget(lookAtTarget) {}

    TeleportMode Mode() const { return mode; }
    TeleportSide Side() const { return side; }
    float NotificationFrame() const { return notificationFrame; }
    // Returned by reference to spare a reference count change; copy the pointer if it must outlive
    // this payload.
    const std::shared_ptr<const ObjectTemplate>& NotificationTemplate() const { return notificationTemplate; }
    Vector2 RelativePosition() const { return relativePosition; }
    float FrameToTrackTargetPosition() const { return frameToTrackTargetPosition; }
    float Padding() const { return padding; }
    bool IsIgnoreTargetY() const { return isIgnoreTargetY; }
    float MinDistanceToTarget() const { return minDistanceToTarget; }
    float MaxDistanceToTarget() const { return maxDistanceToTarget; }
    float OffsetY() const { return offsetY; }
    float AppearAtFrame() const { return appearAtFrame; }
    bool LookAtTarget() const { return lookAtTarget; }

    void SetRelativePosition(Vector2 value) { relativePosition = value; }
    // Moves only this time. The tracking time and the appearance time keep their values, so a
    // caller that shifts the whole teleport has to deal with each one itself.
    void SetNotificationFrame(float frame) { notificationFrame = frame; }
    void SetFrameToTrackTargetPosition(float frame) { frameToTrackTargetPosition = frame; }

private:
    TeleportMode mode;
    TeleportSide side;
    float notificationFrame;
    // Shared: a template is loaded once and serves every frame made from it.
    std::shared_ptr<const ObjectTemplate> notificationTemplate;
    Vector2 relativePosition;
    float frameToTrackTargetPosition;
    float padding;
    bool isIgnoreTargetY;
    float minDistanceToTarget;
    float maxDistanceToTarget;
    float offsetY;
    float appearAtFrame;
    bool lookAtTarget;
};

}  // namespace skills
