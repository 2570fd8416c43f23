#pragma once

#include <memory>
#include <string>

#include "skills/engine/SkillFactory.h"

namespace platform::engine {
class Scene;
class TimeSource;
}  // namespace platform::engine

namespace skills {
class ProjectileFactory;
}

namespace devtools {

// Makes a new default melee skill on every call, whatever the id: physical,
// active, of scale and skill power 1, with a skill record of defaults (no
// frames, no modifiers). Each skill gets battle parts of its own, which it
// keeps while it lives: its entity worlds, an environment over an empty
// battle (no fighters, no effect pool), a buff factory, a routine runner,
// its stats adjustment, a character event hub and a monster spawner that
// spawns nothing; no projectile entities, no hero.
class TestSkillFactory final : public skills::SkillFactory {
public:
    // All given outlive the factory and its skills.
    TestSkillFactory(skills::ProjectileFactory& projectileFactory, platform::engine::Scene& scene,
                     const platform::engine::TimeSource& time)
        : projectileFactory(projectileFactory), scene(scene), time(time) {}

    std::shared_ptr<skills::Skill> Create(const std::string& skillId) override;
    // Throws the not-implemented error: the skills made here have no frames.
    std::unique_ptr<skills::EventFrame> CreateDamageFrame(const skills::EventFrameConfig& efc, float scaleTime,
                                                          int waveOrder, float waveInterval) override;

private:
    struct SkillParts;

    skills::ProjectileFactory& projectileFactory;
    platform::engine::Scene& scene;
    const platform::engine::TimeSource& time;
};

}  // namespace devtools
