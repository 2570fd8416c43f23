#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "config/heroes/SkillConfigId.h"
#include "core/NotNullReference.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace skills {

class Character;
class ModifierEntity;

// The record a modifier is built with; none fails with "{name} is null".
template <class Owner>
Owner Required(Owner record, std::string_view name) {
    core::NotNullReference::Check(record, name);
    return record;
}

// The record itself, for an adapter that reads the record of the modifier
// holding it; none fails with "{name} is null".
template <class Record>
const Record& RecordOf(const std::unique_ptr<const Record>& record, std::string_view name) {
    core::NotNullReference::Check(record, name);
    return *record;
}

// The template path of the effect table entry; may be empty.
const std::string& EffectPathOf(ModifierEntity& target, EffectPathIndex index);

// The fighter's current maximum health.
float MaxHealth(const ModifierEntity& target);

// A fighter caught in the air stops where it is: its velocity becomes (0, 0).
// A grounded fighter keeps its velocity.
void StopIfAirborne(ModifierEntity& target);

// The moving direction follows the facing again.
void MoveAlongFacing(Character& character);

// The looks a fighter's material set switches between.
enum class MaterialLook { Freeze, Cursed, Original };

// Switches the target's material set, when it has one; a failed switch is
// logged and leaves the look as it is.
void SwitchMaterials(ModifierEntity& target, MaterialLook look);

// The id read as three whole numbers joined by "_"; none for another form.
std::optional<config::SkillConfigId> ParseSkillConfigId(const std::string& skillId);

// An ancient skill's id: group 0 and sub-id 0.
bool IsAncientSkill(const config::SkillConfigId& id);

// The name of the animation playing; an error reads as empty.
std::string CurrentAnimationOrEmpty(const Character& character);

}  // namespace skills
