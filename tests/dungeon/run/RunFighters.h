#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/fighters/AbsHeroData.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/assembly/SceneObjectSpawner.h"

namespace core {
class Entity;
}

namespace run_test {

// A monster's rows: its identity and the type of its level statistics.
class RunFighterRows final : public config::AbsHeroData {
public:
    RunFighterRows(int32_t groupId, int32_t subId, int32_t level, std::string type);
    std::unique_ptr<config::EntityAbilities> GetTotalStats() override { return nullptr; }
    std::shared_ptr<const config::HeroBasicStats> GetHeroBasicStats() override { return nullptr; }
    std::shared_ptr<const config::HeroLevelStats> GetHeroLevelStats() override { return levelStats; }

    std::shared_ptr<config::HeroLevelStats> levelStats;
};

// How a test fighter is made.
struct RunFighter {
    std::string group = "e";
    std::string tag;
    // "mob" or "boss".
    std::string type = "mob";
    skills::SpawnSource source = skills::SpawnSource::Dungeon_System;
    // Summoned by another fighter's skill.
    bool summoned = false;
    int32_t groupId = 4;
    int32_t subId = 1;
    int32_t level = 3;
};

// Fighters as the run's counters see them: group, tag, build arguments and
// a model with its mediator.
class RunFighters {
public:
    core::Entity& Make(const RunFighter& fighter);

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    core::EntityWorld world;
};

}  // namespace run_test
