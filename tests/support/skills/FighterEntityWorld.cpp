/*
 * Builds entities that have both a health component and a recording skill character, and finds the
 * character again through a component holding a plain pointer. The world owns the characters, so
 * they live as long as it does.
 */
#include "support/skills/FighterEntityWorld.h"

#include "config/stats/EntityAbilities.h"
#include "core/ecs/Entity.h"

namespace skills::testing {

// Null for an entity that carries no FighterCharacter.
Character* FighterCharacterOfEntity::CharacterOf(const core::Entity& entity) const {
    const auto* component = entity.GetComponent<FighterCharacter>();
    return component ? component->character : nullptr;
}

BeatableFighterRows::BeatableFighterRows(int32_t groupId, int32_t subId)
    : AbsHeroData(groupId, subId, 1), basicStats(std::make_shared<config::HeroBasicStats>()) {
    basicStats->beatable = true;
}

core::Entity& FighterEntityWorld::Fighter(const std::string& group, Vector3 position) {
    core::Entity& entity = entities.CreateEntity();
    entity.SetGroup(group);
    config::EntityAbilities block;
    block.HP = 100;
    entity.AddComponent(battle::HealthComponent(rows, block, nullptr));
    // Held through unique_ptr so the address given to the component below survives growth of the
    // vector. The character shares the entity's id.
    auto& fighter = fighters.emplace_back(std::make_unique<RecordingFighter>(nullptr, entity.Id(), group, nullptr));
    fighter->Place(position);
    entity.AddComponent(FighterCharacter(fighter.get()));
    return entity;
}

// Meant for entities made by Fighter: the lookup result is dereferenced unchecked, and the cast
// holds because Fighter stores nothing but RecordingFighter.
RecordingFighter& FighterEntityWorld::CharacterOf(const core::Entity& entity) const {
    return static_cast<RecordingFighter&>(*lookup.CharacterOf(entity));
}

// Only health drops to 0; the entity and its character stay in the world.
void FighterEntityWorld::Kill(core::Entity& entity) { entity.GetComponent<battle::HealthComponent>()->SetCurHealth(0); }

// Set on this entity's own health component, not on the rows that all fighters here share.
void FighterEntityWorld::MakeUnbeatable(core::Entity& entity) {
    entity.GetComponent<battle::HealthComponent>()->SetBeatable(false);
}

}  // namespace skills::testing
