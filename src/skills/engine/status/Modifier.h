#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "skills/engine/status/ModifierType.h"

namespace skills {

class Character;
class Skill;

// A timed status effect carried by a fighter. The fighter owns its ongoing
// modifiers, decides which newcomer is admitted and which ongoing ones it
// replaces, and drives each through these operations:
// - admitted: the replaced ones get OnBeReplaced and leave (never OnDetach),
//   the newcomer gets OnReplaceOtherModifiers with them, is appended and gets
//   OnAttach; a refused newcomer gets no call;
// - every fighter update, newest first: Update, then IsFinish; true detaches;
// - removed or interrupted: it leaves the list and gets OnDetach.
// Parameters come through a parameter record (as a rule a nested `Info`
// interface the creator implements), which the modifier owns, reads live and
// never copies.
class Modifier {
public:
    virtual ~Modifier() = default;

    // The name of the kind ("BloodBond").
    virtual std::string Name() const = 0;
    virtual ModifierType Type() const = 0;
    // The lifetime the parameter record gives, in seconds.
    virtual float Duration() const = 0;
    virtual void Update(float dt) = 0;
    // A buff is admitted also under Immune, is replaced only by a newcomer of
    // its own kind and survives purification.
    virtual bool IsBuff() const = 0;
    // On a newcomer before it is attached, with the ongoing modifiers its
    // admission replaced, in their former order.
    virtual void OnReplaceOtherModifiers(Character& character, std::span<const std::shared_ptr<Modifier>> others) = 0;
    virtual void OnBeReplaced(Character& character) = 0;
    // Applies the effect.
    virtual void OnAttach(Character& character) = 0;
    // Takes the effect back: finished, removed or interrupted.
    virtual void OnDetach(Character& character) = 0;
    virtual bool IsFinish() const = 0;
    // State that a successor of the same kind takes over or other systems
    // read; element 0 points to the parameter record where a kind shares one
    // (valid while the modifier lives). The layout is given per kind.
    virtual std::vector<std::any> Cookies() const = 0;
    // Duration minus the elapsed time, for the status icons.
    virtual float TimeRemaining() const = 0;
    virtual void OnTargetTakingDamage(float damage) = 0;
    // A buff frame of parentSkill handed the modifier to its fighter, whether
    // or not the fighter admitted it.
    virtual void OnCreateAsBuffFromSkill(Skill& parentSkill) = 0;
    virtual void OnCharacterDeath(Character& deadCharacter) = 0;
};

}  // namespace skills
