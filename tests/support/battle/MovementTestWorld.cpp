/*
 * Assembles a small battle for movement tests on top of the world, scene and physics members
 * declared in the header. The constructor puts the movement system into the entity world and
 * switches it on, the add methods build fighters and obstacles in the scene, and Step then drives
 * everything through the world's update. Both kinds of fighter come from one helper and differ in
 * the model handed to it.
 */
#include "support/battle/MovementTestWorld.h"

#include "battle/animation/CharacterEvent.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/ColliderConfigData.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/Colliders.h"
#include "support/platform/GameLayers.h"

namespace battle::testing {

// Runs inside the initializer of the scene member, so the layer names are loaded before the scene
// exists and AddBlock can look up "HardBlock" by name.
platform::engine::ComponentRegistry& MovementTestWorld::WithGameLayers(platform::engine::ComponentRegistry& registry) {
    test_support::LoadGameLayers();
    return registry;
}

MovementTestWorld::MovementTestWorld()
    : system(world.SystemManager().SetSystem(std::make_unique<MovementSystem>(true, skills), core::GameLoopType::Update, 1)) {
    // The tests' world updates rely on this flag as well as on the registration above.
    system.enableUpdate = true;
}

namespace {

core::Entity& Fighter(core::EntityWorld& world, test_support::FakeFighterSkills& skills, const TerrainGround& terrain,
                      platform::engine::SceneObject& model, platform::engine::Vector3 position,
                      std::shared_ptr<const SimpleMovementConfigData> config) {
    if (!config) config = std::make_shared<MovementConfigData>();
    core::Entity& fighter = world.CreateEntity();
    // The terrain is the map member, declared before the world, so the entities go before the
    // ground they were given.
    fighter.AddComponent(CharacterMediatorComponent(position, model, "NormalEntity")).SetTerrainGround(&terrain);
    fighter.AddComponent(MovementComponent(std::move(config), 0.0f, Direction::Right, true, false, 20.0f));
    fighter.AddComponent(CharacterEventComponent(std::make_unique<CharacterEvent>()));
    fighter.AddComponent(CharacterStatusComponent());
    // The state is filed under the entity's id, so the entity has to be created first.
    skills.SetState(fighter.Id(), test_support::FakeFighterSkills::CharacterState::Default);
    return fighter;
}

}  // namespace

core::Entity& MovementTestWorld::AddFighter(platform::engine::Vector3 position,
                                            std::shared_ptr<const SimpleMovementConfigData> config) {
    platform::engine::SceneObject& model = scene.CreateObject("Fighter");
    // Added before the mediator is built over the model; this component is all that separates this
    // fighter from a floating one.
    model.AddComponent<ColliderConfigData>();
    return Fighter(world, skills, map, model, position, std::move(config));
}

core::Entity& MovementTestWorld::AddFloatingFighter(platform::engine::Vector3 position) {
    return Fighter(world, skills, map, scene.CreateObject("FloatingFighter"), position, nullptr);
}

void MovementTestWorld::AddBlock(platform::engine::Vector3 center, platform::engine::Vector3 size) {
    platform::engine::SceneObject& block = scene.CreateObject("Block");
    block.GetTransform().SetPosition(center);
    block.SetLayer(platform::engine::Layers::NameToLayer("HardBlock"));
    block.AddComponent<platform::physics::BoxCollider>().SetSize(size);
}

void MovementTestWorld::Step(int steps) {
    // Each pass is 0.02 s, so Step(50) advances one second; zero or a negative count does nothing.
    for (int i = 0; i < steps; ++i) world.Update(kStep);
}

}  // namespace battle::testing
