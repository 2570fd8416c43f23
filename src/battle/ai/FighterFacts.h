#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Vector3.h"
#include "skills/engine/status/ModifierType.h"

namespace core {
class Entity;
}

namespace skills {
class Cooldown;
}

// What conditions read of a fighter. A fighter without the component a
// question needs answers it with none or false.
namespace battle {

std::optional<platform::engine::Vector3> FighterPosition(const core::Entity* fighter);
// The cooldown entry of its skill; none without one.
std::shared_ptr<skills::Cooldown> SkillCooldown(const core::Entity* fighter, const std::string& skillId);
// Its skill's cooldown entry has a charge left or has run out; a skill
// without an entry is not ready.
bool IsSkillReady(const core::Entity* fighter, const std::string& skillId);
// Its cooldowns hold an entry for the skill.
bool HasSkill(const core::Entity* fighter, const std::string& skillId);
// Some modifier on its skill character is of the kind.
bool CarriesModifier(const core::Entity* fighter, skills::ModifierType type);
// The hero group of its template arguments; none without hero data.
std::optional<int32_t> HeroGroupOf(const core::Entity* fighter);

}  // namespace battle
