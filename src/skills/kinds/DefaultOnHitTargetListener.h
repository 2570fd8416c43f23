#pragma once

#include <span>
#include <string>
#include <utility>

#include "skills/kinds/OnHitTargetListener.h"

namespace core {
class EntityWorld;
}

namespace skills {

// The listener every skill gets unless its class brings its own: it looks up
// the entities of the caster and of every target and does nothing more.
class DefaultOnHitTargetListener final : public OnHitTargetListener {
public:
    DefaultOnHitTargetListener(std::string skillId, core::EntityWorld& entityWorld)
        : skillId(std::move(skillId)), entityWorld(entityWorld) {}

    void OnHitTarget(Character& caster, std::span<Character* const> targets) override;

    const std::string& SkillId() const { return skillId; }

private:
    std::string skillId;
    core::EntityWorld& entityWorld;
};

}  // namespace skills
