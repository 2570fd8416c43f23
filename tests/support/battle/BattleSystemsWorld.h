#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/DungeonObserverManager.h"
#include "battle/SeededDraws.h"
#include "battle/TerrainGround.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/tools/AITools.h"
#include "battle/damage/DamageBattleFacts.h"
#include "battle/damage/SkillCooldownManager.h"
#include "battle/effects/EffectPool.h"
#include "battle/fighter/ConfigSkillTables.h"
#include "battle/fighter/FighterWorld.h"
#include "battle/input/ActionType.h"
#include "battle/movement/ColliderManager.h"
#include "battle/templates/EntityTemplateManager.h"
#include "config/registry/ConfigManager.h"
#include "core/BlackBoard.h"
#include "core/ecs/EntityWorld.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/assembly/SkillComponentLookup.h"
#include "skills/engine/frames/DefaultBuffFactory.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "support/battle/DamageTestWorld.h"
#include "support/battle/EveryMoveUnlocked.h"
#include "support/battle/TestHeroRunData.h"
#include "support/battle/TestMapColliders.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "support/skills/TestDoubles.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "skills/assembly/PreloadPool.h"

namespace skills {
class EntityEnvironment;
class SkillClassRegistry;
}  // namespace skills

namespace battle {
class DamageCalculationSystem;
class EntityDeathSystem;
class MovementSystem;
class UniversalInputSystem;
}  // namespace battle

namespace battle::testing {

// Every draw of the battle's seeded draws, in order, with the range asked.
class DrawLog final : public skills::BattleRandom {
public:
    struct Draw {
        float min = 0.0f;
        float max = 0.0f;
        float value = 0.0f;
    };

    explicit DrawLog(int32_t seed) : draws(seed) {}

    float RandomRange(float min, float max) override;
    int32_t RandomRangeInteger(int32_t min, int32_t max) override { return draws.RandomRangeInteger(min, max); }
    bool RandomHit(float rate) override { return rate >= RandomRange(0.0f, 1.0f); }

    // The values drawn in exactly that range, oldest first.
    std::vector<float> ValuesInRange(float min, float max) const;

    SeededDraws draws;
    std::vector<Draw> ranges;
};

// A battle as the dungeon sets it up, on the test map and headless: the
// shipped tables and models, the battle blackboard (entity world, routine
// runner, observer, run cooldowns, the run's data, the fighter world, the AI
// context, the map's ground, the camera entity, the template manager) and the battle's systems
// switched on in their layers: movement 1, AI 2, run cooldowns, state
// machines and skills 4 (the skills' and the effect table's effects
// preloaded and pooled), damage 5 (its presentation recorded), character
// status 6, suicide 9, death 10, universal input 11 and character input 12.
// Fighters are built by the template manager with the build services of
// the fighter world; skills' summons are only recorded. Without the shipped
// AI asset it has no records, so monsters stand idle; with it every fighter
// fights on its shipped tab (the hero too, on auto-play).
class BattleSystemsWorld {
public:
    static constexpr float kStep = 0.02f;

    // The skill assets of hero 1_1 and of the goblin are preloaded, and
    // those of the further fighter models named. Fighters' skills are built
    // from the shipped skill classes, or from the classes given.
    enum class AIAsset { Empty, Shipped };

    explicit BattleSystemsWorld(int32_t seed, const std::vector<std::string>& moreModels = {},
                                const skills::SkillClassRegistry* skillClasses = nullptr,
                                AIAsset aiAsset = AIAsset::Empty);
    ~BattleSystemsWorld();
    BattleSystemsWorld(const BattleSystemsWorld&) = delete;
    BattleSystemsWorld& operator=(const BattleSystemsWorld&) = delete;

    // Hero 1_1 (or the hero of the group and sub-id) at level 30 of the hero
    // table with the shipped model and the run's loadout, its stat block as
    // given, its feet at x on the ground.
    core::Entity& CreateHero(float x, std::shared_ptr<const config::EntityAbilities> abilities, int32_t groupId = 1,
                             int32_t subId = 1);
    // The shipped goblin 1002_1 at level 1 of the monster table, spawned at x
    // from its shipped model as the dungeon spawns it, with that spawn ticket.
    core::Entity& CreateGoblin(float x, int32_t spawnedTicketId = 0);
    // Any shipped monster (group_sub) the same way, at level 1.
    core::Entity& CreateMonster(int32_t groupId, int32_t subId, float x, int32_t spawnedTicketId = 0);

    // Queues the action for the fighter as the touch pad does; the stick's
    // direction for a stick move.
    void Send(const core::Entity& fighter, ActionType action);
    void SendStick(const core::Entity& fighter, platform::engine::Vector2 direction);
    // One battle step: the world's layers, the routines and the scene.
    void Step();

    // The world's entity of the id, or none once it left.
    core::Entity* Find(int32_t id) { return world.GetEntity(id); }

    // Declared first: the world's fighters point at them.
    test_support::MemoryPreferenceStore preferences;
    DrawLog draws;
    FrameCounter frames;
    test_support::SteppedRoutineRunner routines;
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets;
    // The shipped table of the effects modifiers play by number.
    skills::HackToolsForEffector effectTable;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene;
    platform::physics::PhysicsWorld2D physics{scene};
    test_support::TestMapColliders map{scene};
    std::shared_ptr<config::ConfigManager> configs;
    core::BlackBoard board;
    DungeonObserverManager observer;
    SkillCooldownManager cooldowns;
    TestHeroRunData run;
    EveryMoveUnlocked unlocks;
    skills::SkillComponentLookup skillLookup;
    AITools aiTools;
    ConfigSkillTables skillTables;
    core::ScaleGameTimeSignal scaleGameTime;
    RecordingDamagePresentation presentation;
    // Where the skills' summons would go; no fighter here summons.
    skills::testing::RecordingMonsterSpawner summons{std::make_shared<skills::testing::CallLog>()};
    ColliderManager colliders{physics};
    std::shared_ptr<EffectPool> effects;
    // The skill effects of the fighters' models, preloaded and pooled as the
    // dungeon's preloading does.
    core::ResourcesSubSystem resources;
    std::unique_ptr<skills::PreloadPool> skillAssets;
    core::EntityWorld world;
    std::unique_ptr<FighterWorld> fighters;
    // The battle's buffs, rolled on its draws over the fighter world.
    std::unique_ptr<skills::DefaultBuffFactory> buffs;
    // The battle camera's entity over the scene's camera; skills shake it.
    core::Entity* camera = nullptr;
    std::unique_ptr<AIBattleContext> aiContext;
    std::unique_ptr<skills::EntityEnvironment> environment;
    std::unique_ptr<DamageBattleFacts> facts;
    std::unique_ptr<EntityTemplateManager> templates;
    MovementSystem* movement = nullptr;
    UniversalInputSystem* input = nullptr;
    DamageCalculationSystem* damage = nullptr;
    EntityDeathSystem* death = nullptr;

private:
    class MapGround;
    void PreloadSkillAssets(const std::vector<std::string>& models);

    std::unique_ptr<MapGround> ground;
};

}  // namespace battle::testing
