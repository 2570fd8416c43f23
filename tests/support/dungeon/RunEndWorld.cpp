/*
 * Assembles in its constructor what the end of a battle needs: a running dungeon with its system,
 * a run record and a hero whose deaths are counted. The dungeon gets its stage before it is
 * started. The blackboard receives raw pointers, so it is of use only while this object lives.
 */
#include "support/dungeon/RunEndWorld.h"

#include "battle/animation/CharacterEvent.h"
#include "config/stats/EntityAbilities.h"

namespace dungeon_test {

RunEndWorld::RunEndWorld(std::unique_ptr<dungeon::Stage> stage) {
    using Keys = dungeon::DungeonService::Keys;
    dungeonModel.AddStage(std::move(stage));
    dungeonModel.StartUp();
    dungeonModel.Start();
    // The model and both signals are declared before world, so the system that refers to them is
    // destroyed first.
    dungeonSystem = &world.SystemManager().SetSystem(
        std::make_unique<dungeon::DungeonSystem>(dungeonModel, finishSpawn, bossWarning), core::GameLoopType::Update,
        dungeon::DungeonSystem::kLayer);
    record = std::make_unique<dungeon::DungeonDataManager>(dungeon::DungeonDataManager::Sources{
        &heroData, 1, configs.get(), &engineRandom, &board, &objectiveList, &objectiveItem});
    hero = &world.CreateEntity();
    config::EntityAbilities stats;
    stats.HP = 100;
    hero->AddComponent(battle::HealthComponent(heroRows, stats, nullptr));
    // The component was passed in as a temporary, so the pointer has to come from the entity.
    health = hero->GetComponent<battle::HealthComponent>();
    auto& heroEvents = hero->AddComponent(battle::CharacterEventComponent(std::make_unique<battle::CharacterEvent>()));
    heroEvents.characterEvent->ListenToDie(battle::DieListener(&heroDeaths, &HeroDeathCount::Die));
    board.SetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD, &world);
    board.SetEntry<dungeon::DungeonDataManager*>(Keys::DUNGEON_DATA_MANAGER, record.get());
    board.SetEntry<core::Entity*>(Keys::MAIN_CHARACTER, hero);
}

}  // namespace dungeon_test
