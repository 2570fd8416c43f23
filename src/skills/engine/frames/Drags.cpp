/*
 * Carries one enemy along with the caster for a limited time. The constructor picks the enemy,
 * stops its movement and may tilt it; Update then places it next to the caster until IsFinish
 * reports the end. The release runs through Interrupt, and isResume keeps Update and OnSkillEnd
 * from both triggering it. The enemy is looked up by id at each use, so one that has left the
 * environment simply ends the drag.
 */
#include "skills/engine/frames/Drags.h"

#include <array>
#include <vector>

#include "av/effects/RelativePositionFollowCharacterFacingDirection.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/FindingFilter.h"
#include "skills/engine/frames/FighterEntities.h"

namespace skills {

namespace {

// Adds to the current rotation instead of setting it, so a tilt is undone by the opposite angle
// and other rotation is kept.
void TurnAboutZ(Character& fighter, float degrees) {
    if (platform::engine::SceneObject* object = fighter.SceneObject()) {
        auto& transform = object->GetTransform();
        transform.SetLocalRotationZ(transform.LocalRotationZ() + degrees);
    }
}

}  // namespace

Drags::Drag::Drag(Character& caster, Environment& environment, float duration, float radius, Vector2 offset,
                  FighterEntities& entityWorld)
    : caster(caster), environment(environment), entityWorld(entityWorld), duration(duration), offset(offset) {
    static constexpr std::array filter{FindingFilter::ExcludeAllies, FindingFilter::ExcludeMe};
    const std::vector<Character*> found = environment.FindNearbyCharacters(caster, Vector3{}, radius, filter);
    // With holds still false, Target gives null and IsFinish is true from the first update.
    if (found.empty()) return;
    Character& held = *found.front();
    holds = true;
    targetId = held.Id();
    if (FighterMovement* movement = entityWorld.Movement(targetId)) movement->ForceStopMove();
    // Only an enemy facing the same way as the caster is tilted, by -21 degrees; rotated records
    // that there is something to undo.
    if (caster.FacingDirection() == held.FacingDirection()) {
        TurnAboutZ(held, -rotateZAngle);
        rotated = true;
    }
}

Character* Drags::Drag::Target() const { return holds ? environment.FindCharacter(targetId) : nullptr; }

// More than a query: when the enemy carries Holy, this also interrupts the caster's Hp and
// InstantHp modifiers. The duration is tested first, so a drag that has run out leaves them alone.
bool Drags::Drag::IsFinish() {
    if (elapsed >= duration) return true;
    const Character* held = Target();
    if (!held) return true;
    if (!held->HasOngoingModifierOfType(ModifierType::Holy)) return false;
    caster.InterruptOngoingModifiersOfType(ModifierType::Hp);
    caster.InterruptOngoingModifiersOfType(ModifierType::InstantHp);
    return true;
}

void Drags::Drag::Update(float dt) {
    if (IsFinish()) {
        if (!isResume) {
            isResume = true;
            Interrupt();
        }
        return;
    }
    // Time is added after the check, so the update that crosses the duration still places the
    // enemy. With a duration of 0.1 and steps of 0.04, updates one to three place it and the
    // fourth lets it go.
    elapsed += dt;
    // Not null here, since IsFinish has just returned false for an enemy it found.
    Character* held = Target();
    const Vector3 relative = av::RelativePositionFollowCharacterFacingDirection(
                                 static_cast<int>(caster.FacingDirection()), {offset.x, offset.y, 0.0f},
                                 static_cast<int>(Direction::Left))
                                 .Obtain();
    const Vector3 casterPosition = caster.Position();
    // Only x and y follow the caster; the enemy keeps its own z.
    held->SetPosition({casterPosition.x + relative.x, casterPosition.y + relative.y, held->Position().z});
}

void Drags::Drag::Interrupt() {
    Character* held = Target();
    if (!held) return;
    if (FighterMovement* movement = entityWorld.Movement(targetId)) movement->ResumeLastMove();
    // Clearing the flag keeps a second call from turning the enemy too far.
    if (rotated) {
        TurnAboutZ(*held, rotateZAngle);
        rotated = false;
    }
}

void Drags::Drag::OnSkillEnd() {
    if (isResume) return;
    isResume = true;
    Interrupt();
}

}  // namespace skills
