/*
 * Chooses the id by the caster's level when there is fighter data; a null caster counts as one
 * without it.
 */
#include "skills/engine/MonsterSpawner.h"

#include "config/fighters/AbsHeroData.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/SpawnPayloads.h"

namespace skills {

std::string SummonedMonsterId(const SpawnMonster& spawn, const Character* caster) {
    const config::AbsHeroData* fighter = caster != nullptr ? caster->HeroData() : nullptr;
    return fighter != nullptr ? spawn.MonsterIdAtLevel(fighter->level) : spawn.MonsterId();
}

}  // namespace skills
