#pragma once

#include <memory>

namespace battle {
class BaseHeroTemplateArgs;
}
namespace config {
class AbsHeroData;
}
namespace core {
class Entity;
}

namespace dungeon {

// What the run's counters and drops read of a fighter that died.
namespace DeadMonsterFacts {

// Of the enemy group "e".
bool IsEnemy(const core::Entity& entity);
// Summoned by another fighter's skill (its model says so).
bool IsSpawnedByOtherFighter(const core::Entity& entity);
// The arguments the fighter was built from, or null.
const battle::BaseHeroTemplateArgs* TemplateArgsOf(const core::Entity& entity);
// Whether its level statistics are of the type "boss".
bool IsBoss(const battle::BaseHeroTemplateArgs& args);

}  // namespace DeadMonsterFacts

}  // namespace dungeon
