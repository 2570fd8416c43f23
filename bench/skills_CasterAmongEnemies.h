#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/damage/AttackComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/BlackBoard.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills_BareProjectileEntities.h"
#include "skills_LineOfFighters.h"
#include "skills_QuietServices.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/skills/FighterEntityWorld.h"
#include "support/skills/HitPipelineDoubles.h"

namespace bench {

// A caster of group casterGroup at the origin facing right, with attack 100,
// and `enemies` fighters of enemyGroup one unit apart on its right; the
// services every skill it casts is built with, over one configuration that
// lasts for as long as a benchmark runs.
class CasterAmongEnemies {
public:
    CasterAmongEnemies(const std::string& casterGroup, const std::string& enemyGroup, int enemies) {
        config->duration = 1.0e6f;
        core::Entity& casterEntity = fighters.Fighter(casterGroup, {0.0f, 0.0f, 0.0f});
        config::EntityAbilities abilities;
        casterEntity.AddComponent(battle::AttackComponent(rows, abilities, nullptr)).originalAttackDamage = 100.0f;
        caster = &fighters.CharacterOf(casterEntity);
        caster->Face(skills::Direction::Right);
        world.fighters.push_back(caster);
        for (int i = 1; i <= enemies; ++i) {
            world.fighters.push_back(&fighters.CharacterOf(fighters.Fighter(enemyGroup, {static_cast<float>(i), 0, 0})));
        }
    }

    skills::SkillConfig& Config() { return *config; }
    LineOfFighters& World() { return world; }
    skills::testing::RecordingFighter& Caster() { return *caster; }
    // Fresh services for one skill; they last as long as this.
    const skills::Dependencies& MakeDependencies() {
        dependencies.push_back(std::make_unique<skills::Dependencies>(
            skills::SkillData(1.0f, 0.0f, config::DamageType::Physical, true, config,
                                                      skills::SkillData::ExtraStats{}),
            &projectiles, &projectileEntities, &fighters.entities, &spawns, &world, &buffs, &routines,
            std::make_shared<skills::testing::MarkingAdjustment>(), nullptr, nullptr, nullptr, nullptr, nullptr));
        return *dependencies.back();
    }

private:
    FixedDraws draws;
    LineOfFighters world{draws};
    NoBuffs buffs;
    NoSpawns spawns;
    test_support::SteppedRoutineRunner routines;
    skills::testing::BeatableFighterRows rows;
    skills::testing::FighterEntityWorld fighters;
    core::BlackBoard blackBoard;
    BareProjectileEntities projectileEntities{blackBoard, fighters.entities};
    skills::ProjectileFactory projectiles{world, nullptr};
    std::shared_ptr<skills::SkillConfig> config = std::make_shared<skills::SkillConfig>();
    skills::testing::RecordingFighter* caster = nullptr;
    std::vector<std::unique_ptr<skills::Dependencies>> dependencies;
};

}  // namespace bench
