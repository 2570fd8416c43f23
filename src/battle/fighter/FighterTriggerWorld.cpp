/*
 * Answers what passive triggers ask of the battle by turning a character's id into an entity, a
 * component or a fighter's view at every call, so no fighter is remembered here between calls.
 * Questions about a fighter that is gone or lacks the component mostly get a neutral answer, such
 * as null, zero or an empty list, while calls that cannot go on without the fighter throw. A
 * trigger's hit goes to the target's health component through ReceiveDamage, and resolved hits
 * come back through NotifyHpChange to the listeners. The state held here is that listener list and
 * the potion handler.
 */
#include "battle/fighter/FighterTriggerWorld.h"

#include <fmt/format.h>

#include "battle/SpawnedMonsterComponents.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/fighter/EngineHits.h"
#include "battle/fighter/FighterModifierEntity.h"
#include "battle/fighter/FighterWorld.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "battle/view/PetListComponent.h"
#include "config/fighters/AbsHeroData.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/loop/TimeSource.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/Character.h"
#include "skills/engine/Skill.h"
#include "skills/engine/frames/FighterEntities.h"
#include "skills/kinds/DefaultSkill.h"

namespace battle {

// Only keeps the references. FighterWorld builds this object in its own initializer list and
// passes itself before its construction has ended, so calling into it here could meet members that
// are not built yet.
FighterTriggerWorld::FighterTriggerWorld(FighterWorld& fighters, skills::FighterEntities& fighterEntities,
                                         const platform::engine::TimeSource& time)
    : fighters(fighters), fighterEntities(fighterEntities), time(time) {}

// FindFighter makes a missing view on demand, so null here means that the entity world has no
// entity with the id, not that the fighter was never asked for.
FighterModifierEntity& FighterTriggerWorld::EntityOf(const skills::Character& fighter) {
    FighterModifierEntity* entity = fighters.FindFighter(fighter.Id());
    if (entity == nullptr) {
        throw core::ArgumentError(fmt::format("Fighter '{0}' has no battle entity", fighter.Id()));
    }
    return *entity;
}

void FighterTriggerWorld::NotifyHpChange(const skills::ResolvedHit& hit) { hpChangeListeners.Raise(hit); }

// Null tells the caller that the entity does not fight: it needs both health and attack
// components. They are checked before the view is fetched, and since the entity was just found,
// EntityOf does not throw here.
skills::FighterStats* FighterTriggerWorld::StatsOf(const skills::Character& fighter) {
    const core::Entity* entity = fighters.Entities().GetEntity(fighter.Id());
    if (entity == nullptr || !entity->HasComponent<HealthComponent>() || !entity->HasComponent<AttackComponent>()) {
        return nullptr;
    }
    return &EntityOf(fighter).Stats();
}

// A fighter that has left the world reads as 0, the same as one with no health left.
float FighterTriggerWorld::CurHealth(const skills::Character& fighter) {
    const FighterModifierEntity* entity = fighters.FindFighter(fighter.Id());
    return entity != nullptr ? entity->CurHealth() : 0.0f;
}

// A hit on a target that has left the world or has no health component is dropped without an
// error. ToBattleHit turns the engine's hit into the battle's form and is given the target's id
// beside it.
void FighterTriggerWorld::ReceiveDamage(skills::Character& target, const skills::TriggerHit& hit) {
    core::Entity* entity = fighters.Entities().GetEntity(target.Id());
    auto* health = entity != nullptr ? entity->GetComponent<HealthComponent>() : nullptr;
    if (health != nullptr) health->ReceiveDamage(ToBattleHit(hit, target.Id()));
}

// The caller must keep the handle, as it is the only key by which the listener can be taken off
// again.
core::ListenerHandle FighterTriggerWorld::ListenOnEntityTakeHpChange(HitListener listener) {
    return hpChangeListeners.Add(std::move(listener));
}

void FighterTriggerWorld::UnlistenOnEntityTakeHpChange(core::ListenerHandle handle) {
    hpChangeListeners.Remove(handle);
}

// The listener is kept by the fighter's view and not in this object's list, so listening to an
// unknown fighter throws.
core::ListenerHandle FighterTriggerWorld::ListenToDashEnd(skills::Character& fighter, DashEndListener listener) {
    return EntityOf(fighter).ListenToDashEnd(std::move(listener));
}

// Takes an id and not a character, and does nothing when the entity is gone, so a listener may be
// released after its fighter has left the world.
void FighterTriggerWorld::UnlistenToDashEnd(int32_t fighterId, core::ListenerHandle handle) {
    if (FighterModifierEntity* entity = fighters.FindFighter(fighterId)) entity->UnlistenToDashEnd(handle);
}

float FighterTriggerWorld::GameTime() const { return static_cast<float>(time.ScaledSeconds()); }

skills::HackToolsForEffector& FighterTriggerWorld::Effects() { return fighters.EffectTable(); }

// The view itself is the target, but only once it has a model; a fighter without one gives null
// just like an unknown fighter.
skills::ModifierVfxTarget* FighterTriggerWorld::VfxTargetOf(skills::Character& fighter) {
    FighterModifierEntity* entity = fighters.FindFighter(fighter.Id());
    return entity != nullptr && entity->HasModel() ? entity : nullptr;
}

// The result is not null: FighterWorld::SpawnEffect returns a reference and throws when the battle
// has no pool.
platform::engine::SceneObject* FighterTriggerWorld::SpawnEffect(const std::string& path, skills::Vector3 position) {
    return &fighters.SpawnEffect(path, position);
}

// Joints has no point of its own and shares the head pivot. The return after the switch also
// serves a layer value outside the listed ones, so every call ends with a position or with
// EntityOf's error.
skills::Vector3 FighterTriggerWorld::AnchorPosition(skills::Character& fighter, skills::StatusEffectLayer layer) {
    FighterModifierEntity& entity = EntityOf(fighter);
    switch (layer) {
        case skills::StatusEffectLayer::Ground:
            return entity.FootPivotPosition();
        case skills::StatusEffectLayer::Body:
            return entity.BodyPosition();
        case skills::StatusEffectLayer::Head:
        case skills::StatusEffectLayer::Joints:
            break;
    }
    return entity.HeadPivotPosition();
}

skills::StatusIcon* FighterTriggerWorld::GetModifierVisualInfo(skills::Character&, skills::ModifierVisualType) {
    return nullptr;
}

bool FighterTriggerWorld::IsMainCharacter(const skills::Character& fighter) {
    const FighterModifierEntity* entity = fighters.FindFighter(fighter.Id());
    return entity != nullptr && entity->IsMainCharacter();
}

void FighterTriggerWorld::UseHpPotion(int32_t count) {
    // Calling an empty std::function would throw std::bad_function_call, so the missing handler is
    // caught here and the battle goes on.
    if (!potionHandler) {
        core::DLog::LogWarning(fmt::format("No potion handler in this battle: {0} potions not used", count));
        return;
    }
    potionHandler(count);
}

// Follows a chain from the owner to its pet list, the first pet's entity, the arguments cached on
// it and their hero data, and answers nullopt at the first missing link. The figures come from
// that hero data and not from the pet's attack or health components.
std::optional<skills::PetStats> FighterTriggerWorld::FirstPetStats(const skills::Character& fighter) {
    core::EntityWorld& entities = fighters.Entities();
    const core::Entity* owner = entities.GetEntity(fighter.Id());
    const auto* pets = owner != nullptr ? owner->GetComponent<PetListComponent>() : nullptr;
    // Both lists must have an entry: front() on an empty list is undefined. The pet data is only
    // tested for being there, and nothing is read from it.
    if (pets == nullptr || pets->PetDatas().empty() || pets->PetEntities().empty()) return std::nullopt;
    const core::Entity* pet = entities.GetEntity(pets->PetEntities().front());
    const auto* cached = pet != nullptr ? pet->GetComponent<CacheTemplateArgsComponent>() : nullptr;
    if (cached == nullptr || !cached->args || !cached->args->heroData) return std::nullopt;
    // The total is owned by this call and freed on return, so the two numbers are copied out into
    // PetStats.
    const std::unique_ptr<config::EntityAbilities> total = cached->args->heroData->GetTotalStats();
    if (!total) return std::nullopt;
    return skills::PetStats{static_cast<float>(total->FinalAttack()), static_cast<float>(total->FinalDef())};
}

// An entity without the monster id component, or one that has left the world, gives an empty
// string, so callers must take that as "not a known monster".
std::string FighterTriggerWorld::MonsterIdOf(const skills::Character& fighter) {
    const core::Entity* entity = fighters.Entities().GetEntity(fighter.Id());
    const auto* monsterId = entity != nullptr ? entity->GetComponent<MonsterIdEntityComponent>() : nullptr;
    return monsterId != nullptr ? monsterId->ConfigId() : std::string();
}

std::string FighterTriggerWorld::ActiveEquippedSkillId(const skills::Character& fighter, int32_t skillOrder) {
    return fighterEntities.ActiveEquippedSkillId(fighter.Id(), skillOrder);
}

// The cast goes through the fighter's input, looked up by id at each call. A fighter without input
// fails loudly, so the caller never takes a skipped cast for a made one.
void FighterTriggerWorld::CastSkillInput(skills::Character& fighter, int32_t skillOrder, const std::string& skillId) {
    skills::FighterInput* input = fighterEntities.Input(fighter.Id());
    if (input == nullptr) {
        throw core::NullReferenceError(fmt::format("Fighter '{0}' has no input to cast with", fighter.Id()));
    }
    input->CastSkill(skillOrder, skillId);
}

std::vector<std::string> FighterTriggerWorld::ComboSkillIds(const skills::Character& hero) {
    core::Entity* entity = fighters.Entities().GetEntity(hero.Id());
    const auto* skillComponent = entity != nullptr ? entity->GetComponent<skills::SkillComponent>() : nullptr;
    std::vector<std::string> ids;
    if (skillComponent == nullptr) return ids;
    const skills::EquippedSkills& slots = skillComponent->GetEquippedSkills();
    // Combo orders start at 1: with a ComboCount of 3 the loop reads orders 1, 2 and 3, and the
    // ids come back in that order.
    for (int32_t order = 1; order <= slots.ComboCount(); ++order) ids.push_back(slots.GetCombo(order).SkillId());
    return ids;
}

// A DefaultSkill names its own source. Any other kind is judged by its config alone, so one that
// is not active counts as a basic attack.
skills::DamageSource FighterTriggerWorld::DamageSourceOf(const skills::Skill& skill) {
    if (const auto* defaultSkill = dynamic_cast<const skills::DefaultSkill*>(&skill)) {
        return defaultSkill->GetDamageSource();
    }
    return skill.GetConfig().IsActiveSkill() ? skills::DamageSource::Skill : skills::DamageSource::BasicAttack;
}

}  // namespace battle
