/*
 * Defines the numbered kinds of skill event and of offset origin, each with a table that pairs its
 * values with their names. The unnamed parameter of EnumNames only selects the overload for an
 * enum, and its value is not read. Enum, name table and, for events, the count are separate lists
 * that must be changed together.
 */
#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace skills {

// What a skill's event frame does when it fires. Values are fixed: skill data
// names them by number.
enum class EventType : int32_t {
    Damage = 0,
    Vfx = 1,
    Sfx = 2,
    SpawnMonster = 3,
    Move = 4,
    Jump = 5,
    // Its record is MoveTowardDirection, the one movement payload whose class name differs from
    // its event type.
    MoveTowardTarget = 6,
    Teleport = 7,
    DisableCollider = 8,
    CameraFx = 9,
    Buff = 10,
    CornerJump = 11,
    MoveUsingSpeed = 12,
    FlyUpward = 13,
    Drag = 14,
    VfxFollowBone = 15,
    SfxRandomly = 16,
    ForceStopMove = 17,
    PlayAnimation = 18,
    Suicide = 19,
    // Listed last because existing numbers cannot shift; a further type would take 21.
    Material = 20,
};

// One more than the highest value, as the values run from 0 to 20 without gaps. It is written by
// hand, so a new type means raising it.
inline constexpr int kEventTypeCount = 21;

// using enum stays inside the function, which keeps the enumerators apart from the payload classes
// of the same names in this namespace, such as Move and Jump.
constexpr auto EnumNames(EventType) {
    using enum EventType;
    return helpers::MakeEnumNames<EventType>("EventType", {{Damage, "Damage"},
                                                           {Vfx, "Vfx"},
                                                           {Sfx, "Sfx"},
                                                           {SpawnMonster, "SpawnMonster"},
                                                           {Move, "Move"},
                                                           {Jump, "Jump"},
                                                           {MoveTowardTarget, "MoveTowardTarget"},
                                                           {Teleport, "Teleport"},
                                                           {DisableCollider, "DisableCollider"},
                                                           {CameraFx, "CameraFx"},
                                                           {Buff, "Buff"},
                                                           {CornerJump, "CornerJump"},
                                                           {MoveUsingSpeed, "MoveUsingSpeed"},
                                                           {FlyUpward, "FlyUpward"},
                                                           {Drag, "Drag"},
                                                           {VfxFollowBone, "VfxFollowBone"},
                                                           {SfxRandomly, "SfxRandomly"},
                                                           {ForceStopMove, "ForceStopMove"},
                                                           {PlayAnimation, "PlayAnimation"},
                                                           {Suicide, "Suicide"},
                                                           {Material, "Material"}});
}

// What an offset in skill data is relative to. The misspelt member is the
// name skill data uses.
enum class CoordinateOrigin : int32_t {
    CasterPosition = 0,
    MapCenterPosition = 1,
    ProjectilePostion = 2,
    WorldPosition = 3,
};

constexpr auto EnumNames(CoordinateOrigin) {
    using enum CoordinateOrigin;
    // The strings repeat the member names letter for letter, including the misspelling, so
    // correcting one here would part it from the skill data.
    return helpers::MakeEnumNames<CoordinateOrigin>("CoordinateOrigin", {{CasterPosition, "CasterPosition"},
                                                                         {MapCenterPosition, "MapCenterPosition"},
                                                                         {ProjectilePostion, "ProjectilePostion"},
                                                                         {WorldPosition, "WorldPosition"}});
}

}  // namespace skills
