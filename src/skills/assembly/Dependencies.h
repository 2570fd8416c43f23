#pragma once

#include <memory>
#include <optional>

#include "core/NotNullReference.h"
#include "skills/assembly/SkillData.h"
#include "skills/engine/BuffFactory.h"

namespace core {
class EntityWorld;
class RoutineRunner;
}  // namespace core

namespace config {
class AbsHeroData;
class HeroConfig;
}  // namespace config

namespace battle {
class CharacterEvent;
class Hero;
}  // namespace battle

namespace skills {

class Environment;
class ModifierStatsAdjustment;
class MonsterSpawner;
class OnHitTargetListener;
class ProjectileEntityFactory;
class ProjectileFactory;

// The services one built skill works through, handed to its constructor.
// The record stores what it is given and checks nothing; it holds its skill
// data in itself (a record made again in the same place holds its new data
// where the skill reads it) and shares the skill's adjustment with the
// modifiers of the skill's buffs. The services behind the other pointers (the buff factory among
// them) belong to the battle and outlive the skill.
class Dependencies {
public:
    Dependencies(std::optional<skills::SkillData> skillData, skills::ProjectileFactory* projectileFactory,
                 skills::ProjectileEntityFactory* projectileEntityFactory, core::EntityWorld* entityWorld,
                 skills::MonsterSpawner* monsterSpawner, skills::Environment* environment,
                 skills::BuffFactory* buffFactory, core::RoutineRunner* routineRunner,
                 std::shared_ptr<const skills::ModifierStatsAdjustment> modifierStatsAdjustment,
                 battle::CharacterEvent* characterEvent, std::shared_ptr<const config::HeroConfig> heroConfig,
                 config::AbsHeroData* heroData, battle::Hero* hero, skills::OnHitTargetListener* onHitTargetListener)
        : skillData(std::move(skillData)),
          projectileFactory(projectileFactory),
          projectileEntityFactory(projectileEntityFactory),
          entityWorld(entityWorld),
          monsterSpawner(monsterSpawner),
          environment(environment),
          buffFactory(buffFactory),
          routineRunner(routineRunner),
          modifierStatsAdjustment(std::move(modifierStatsAdjustment)),
          characterEvent(characterEvent),
          heroConfig(std::move(heroConfig)),
          heroData(heroData),
          hero(hero),
          onHitTargetListener(onHitTargetListener) {}

    const skills::SkillData* SkillData() const { return skillData ? &*skillData : nullptr; }
    skills::ProjectileFactory* ProjectileFactory() const { return projectileFactory; }
    skills::ProjectileEntityFactory* ProjectileEntityFactory() const { return projectileEntityFactory; }
    core::EntityWorld* EntityWorld() const { return entityWorld; }
    skills::MonsterSpawner* MonsterSpawner() const { return monsterSpawner; }
    skills::Environment* Environment() const { return environment; }
    skills::BuffFactory* BuffFactory() const { return buffFactory; }
    core::RoutineRunner* RoutineRunner() const { return routineRunner; }
    const std::shared_ptr<const skills::ModifierStatsAdjustment>& ModifierStatsAdjustment() const {
        return modifierStatsAdjustment;
    }
    // What the skill's buffs lend their modifiers: the skill data's scale
    // power and the skill's adjustment. Fails with "skillData is null"
    // without skill data.
    skills::SkillBuffPower BuffPower() const {
        core::NotNullReference::Check(skillData, "skillData");
        return {skillData->ScalePower(), modifierStatsAdjustment};
    }
    skills::OnHitTargetListener* OnHitTargetListener() const { return onHitTargetListener; }
    battle::CharacterEvent* CharacterEvent() const { return characterEvent; }
    const std::shared_ptr<const config::HeroConfig>& HeroConfig() const { return heroConfig; }
    config::AbsHeroData* HeroData() const { return heroData; }
    battle::Hero* Hero() const { return hero; }

private:
    std::optional<skills::SkillData> skillData;
    skills::ProjectileFactory* projectileFactory;
    skills::ProjectileEntityFactory* projectileEntityFactory;
    core::EntityWorld* entityWorld;
    skills::MonsterSpawner* monsterSpawner;
    skills::Environment* environment;
    skills::BuffFactory* buffFactory;
    core::RoutineRunner* routineRunner;
    std::shared_ptr<const skills::ModifierStatsAdjustment> modifierStatsAdjustment;
    battle::CharacterEvent* characterEvent;
    std::shared_ptr<const config::HeroConfig> heroConfig;
    config::AbsHeroData* heroData;
    battle::Hero* hero;
    skills::OnHitTargetListener* onHitTargetListener;
};

}  // namespace skills
