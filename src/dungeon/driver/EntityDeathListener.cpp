/*
 * Hooks one handler into the damage system's death event and passes each death on in a fixed
 * order: first to the dead entity's own skills, then to the environment's record, then to the
 * other active fighters. Act() does the hooking and must run on an object that a shared_ptr
 * already owns, because the callback reaches it through weak_from_this().
 */
#include "dungeon/driver/EntityDeathListener.h"

#include "battle/BattleUtils.h"
#include "battle/SpawnedMonsterComponents.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/driver/DefaultMonster.h"
#include "dungeon/environment/DefaultEnvironment.h"
#include "skills/assembly/SkillComponent.h"

namespace dungeon {

EntityDeathListener::EntityDeathListener(battle::DamageCalculationSystem& damageCalculationSystem,
                                         DefaultEnvironment& environment, core::EntityWorld& entityWorld)
    : damageCalculationSystem_(damageCalculationSystem), environment_(environment), entityWorld_(entityWorld) {}

void EntityDeathListener::Act() {
    // Locking holds the listener for the length of one call, so it cannot be destroyed halfway
    // through handling a death.
    damageCalculationSystem_.ListenToEntityDeath([alive = weak_from_this()](core::Entity& entity) {
        if (const auto self = alive.lock()) self->OnEntityDeath(entity);
    });
}

void EntityDeathListener::OnEntityDeath(core::Entity& entity) {
    auto* skills = entity.GetComponent<skills::SkillComponent>();
    if (skills) {
        skills->Character().InterruptOngoingSkills();
        skills->Character().InterruptOngoingModifiers();
    }
    if (entity.Group() == battle::BattleUtils::ENEMY_GROUP) {
        const auto* monsterId = entity.GetComponent<battle::MonsterIdEntityComponent>();
        if (!monsterId) return;
        const auto* ticket = entity.GetComponent<battle::SpawnedMonsterTicketComponent>();
        // A monster without a ticket component is recorded with ticket 0, and one without skills
        // counts as not spawned by another.
        environment_.AddDeadMonster(std::make_unique<DefaultMonster>(environment_.ElapsedTime(), MonsterType::Normal,
                                                                     monsterId->ConfigId(),
                                                                     ticket ? ticket->TicketId() : 0),
                                    skills && skills->IsSpawnByOther());
    }
    if (!skills) return;
    const auto& active = entityWorld_.EntityManager().ActiveEntities();
    for (int i = 0; i < active.Count(); ++i) {
        core::Entity* other = active[i];
        if (!other || other == &entity) continue;
        auto* otherSkills = other->GetComponent<skills::SkillComponent>();
        // Comparing characters as well as entities keeps a character from hearing of its own death
        // through a second entity that shares it.
        if (otherSkills && &otherSkills->Character() != &skills->Character()) {
            otherSkills->Character().OnCharacterDeath(skills->Character());
        }
    }
}

}  // namespace dungeon
