#pragma once

#include <cstdint>
#include <string>

#include "skills/engine/EngineTypes.h"

namespace skills {

class EventFrame;

// The movement of a fighter entity.
class FighterMovement {
public:
    virtual ~FighterMovement() = default;

    // Velocity to zero and gravity off.
    virtual void ForceStopMove() = 0;
    // Gravity on again; velocities are not restored.
    virtual void ResumeLastMove() = 0;
    // Drops the queued movement requests and ends the current one.
    virtual void DeleteMovingRequest() = 0;
};

// The body box collider of a fighter, with the centre and size it was
// authored with.
class BodyBox {
public:
    virtual ~BodyBox() = default;

    virtual Vector3 Center() const = 0;
    virtual void SetCenter(Vector3 center) = 0;
    virtual Vector3 Size() const = 0;
    virtual void SetSize(Vector3 size) = 0;
    virtual Vector3 OriginalCenter() const = 0;
    virtual Vector3 OriginalSize() const = 0;
};

// The cast input of a fighter, as player or AI input would give it.
class FighterInput {
public:
    virtual ~FighterInput() = default;

    virtual void CastSkill(int32_t skillOrder, const std::string& skillId) = 0;
    virtual void ReleaseCastSkill(int32_t skillOrder) = 0;
};

// What frame runners reach of the battle's fighter entities, by fighter id.
// The battle world implements it; the skill factory puts it at index 0 of
// the extras of Move, CornerJump, Drag and ForceStopMove frames (as a
// FighterEntities*), and it outlives every skill of the battle.
class FighterEntities {
public:
    virtual ~FighterEntities() = default;

    // None when no entity has the id.
    virtual FighterMovement* Movement(int32_t fighterId) = 0;
    // None when the fighter has no body box.
    virtual skills::BodyBox* BodyBox(int32_t fighterId) = 0;
    virtual FighterInput* Input(int32_t fighterId) = 0;
    // The active skill equipped in the slot, "" when the slot holds none.
    virtual std::string ActiveEquippedSkillId(int32_t fighterId, int32_t slot) = 0;
};

// The entity access a frame carries. Fails with
// "Event frame of type '{0}' carries no entity world" when it has none.
FighterEntities& EntityWorldOf(const EventFrame& ef);

}  // namespace skills
