/*
 * Assembles a working battle from the game's own systems and shipped data, without the application
 * around them. The constructor builds the systems, publishes them on the blackboard as raw
 * pointers, and then makes the AI context, the camera and the template manager, which take what
 * they need from there. Fighters are created through that manager, get their orders through the
 * input system, and move only when Step is called. Anything the shipped data fails to provide is
 * reported by an exception that stops the test at once. The preference store and the coroutine
 * host are process-wide, so only one such world should be alive at a time.
 */
#include "support/battle/BattleSystemsWorld.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "battle/BattleComponents.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/ai/AIClassFamilies.h"
#include "battle/ai/NewMonsterAISystem.h"
#include "battle/ai/tools/AIAssetLoading.h"
#include "battle/camera/CameraComponent.h"
#include "platform/engine/Camera.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/damage/EntityDeathSystem.h"
#include "battle/damage/EntitySuicideSystem.h"
#include "battle/input/CharacterInputSystem.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/movement/MovementSystem.h"
#include "battle/templates/BaseMonsterTemplate.h"
#include "battle/templates/FighterBuildServices.h"
#include "battle/templates/MainCharacterTemplate.h"
#include "config/ConfigTables.h"
#include "config/fighters/HeroData.h"
#include "config/fighters/MonsterData.h"
#include "config/monsters/MonsterConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "core/ecs/Entity.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/SkillBuffFactory.h"
#include "skills/assembly/EntityEnvironment.h"
#include "skills/assembly/SkillSystem.h"
#include "support/battle/MonsterTableRows.h"
#include "support/platform/GameLayers.h"
#include "support/platform/resources/QueuedAssetStore.h"
#include "support/skills/ShippedSkillRecords.h"
#include "core/routines/KRELCoroutiner.h"
#include "skills/assembly/SkillAssetPaths.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"

namespace battle::testing {

// The test map as the dungeon's configuration cache gives the map's ground.
class BattleSystemsWorld::MapGround final : public DungeonConfigCache {
public:
    // Only a reference to the terrain is kept, so the map must outlive this object.
    explicit MapGround(const TerrainGround& terrain) : terrain(terrain) {}
    const TerrainGround* GetDungeonTerrainCollider() const override { return &terrain; }

private:
    const TerrainGround& terrain;
};

namespace {

// Hands back the registry it was given, so that the registration can be done inside the scene's
// initializer. The scene then never exists without the game's layers and the fighters' model
// components.
platform::engine::ComponentRegistry& WithModelComponents(platform::engine::ComponentRegistry& registry,
                                                         platform::engine::AssetStore& assets) {
    test_support::LoadGameLayers();
    RegisterFighterModelComponents(registry, assets);
    return registry;
}

// Init() is run here, so the initializers that follow can read tables from the result straight
// away.
std::shared_ptr<config::ConfigManager> ShippedConfigs(platform::engine::AssetStore& assets) {
    auto configs = std::make_shared<config::ConfigManager>(config::GameTableTypes(), config::BuiltInTextLoader(assets),
                                                           "1.0.0");
    configs->Init();
    return configs;
}

// Throws in two separate cases, when the text is not found and when it cannot be read, so the
// message tells which one it was.
skills::HackToolsForEffector ShippedEffectTable(platform::engine::AssetStore& assets) {
    const auto text = config::LoadBuiltInText(assets, skills::HackToolsForEffector::kResourcePath);
    if (!text) throw std::runtime_error("The shipped effect table is missing");
    auto read = skills::HackToolsForEffector::Read(*text);
    if (!read.Ok()) throw std::runtime_error(read.ErrorMessage());
    return read.Value();
}

AIEditorTools AIAssetOf(BattleSystemsWorld::AIAsset aiAsset, platform::engine::AssetStore& assets) {
    // The empty choice loads nothing, so a test that does not need the editor's asset does not
    // depend on it either.
    if (aiAsset == BattleSystemsWorld::AIAsset::Empty) return AIEditorTools{};
    auto loaded = LoadAIEditorTools(assets);
    if (!loaded.Ok()) throw std::runtime_error(loaded.ErrorMessage());
    return std::move(loaded).Value();
}

std::shared_ptr<const platform::engine::SceneTemplate> ShippedModel(platform::engine::DirectoryAssetStore& assets,
                                                                    const std::string& path) {
    auto found = assets.Load<platform::engine::SceneTemplate>(path);
    if (!found) throw std::runtime_error("No template at " + path);
    return found;
}

}  // namespace

// Passes the draw on unchanged and notes its bounds beside the result, so logging does not alter
// the sequence that the seed gives.
float DrawLog::RandomRange(float min, float max) {
    const float value = draws.RandomRange(min, max);
    ranges.push_back({min, max, value});
    return value;
}

std::vector<float> DrawLog::ValuesInRange(float min, float max) const {
    std::vector<float> values;
    for (const Draw& draw : ranges) {
        // The bounds are compared exactly, so ask with the very numbers used for the draw. After
        // draws from 0 to 1 and from 0 to 0.5, asking for 0 and 1 gives only the first value.
        if (draw.min == min && draw.max == max) values.push_back(draw.value);
    }
    return values;
}

BattleSystemsWorld::BattleSystemsWorld(int32_t seed, const std::vector<std::string>& moreModels,
                                       const skills::SkillClassRegistry* skillClasses, AIAsset aiAsset)
    : draws(seed),
      assets(std::filesystem::path(GAME_SOURCE_DIR) / "data", queue),
      effectTable(ShippedEffectTable(assets)),
      scene(WithModelComponents(registry, assets)),
      configs(ShippedConfigs(assets)),
      aiTools(AIAssetOf(aiAsset, assets)),
      skillTables(ConfigSkillTables::FromConfig(*configs)),
      effects(EffectPool::Create(scene, {})),
      resources([] { return std::make_unique<test_support::QueuedAssetStore>(); }),
      ground(std::make_unique<MapGround>(map)) {
    // This process-wide pointer leads to a member, and the destructor clears it again.
    helpers::PlayerPrefsX::SetStore(&preferences);
    core::KRELCoroutiner::UseTime(routines.time);
    // The store has to be started before the preload below, which casts and fills it.
    resources.StartUp();
    // These two models are always preloaded, the second being the one CreateGoblin builds. Names
    // in moreModels are added to them, and a model listed twice does no harm, since the preload
    // skips repeated paths.
    std::vector<std::string> models = {"Characters/Group_1/1/1_1_Prefab", "Characters/Group_1002/1/1002_1_Prefab"};
    models.insert(models.end(), moreModels.begin(), moreModels.end());
    PreloadSkillAssets(models);

    auto& systems = world.SystemManager();
    movement = &systems.SetSystem(std::make_unique<MovementSystem>(true, skillLookup), core::GameLoopType::Update, 1);
    auto& ai = systems.SetSystem(std::make_unique<NewMonsterAISystem>(), core::GameLoopType::Update, 2);
    systems.SetSystem(std::make_unique<SkillCooldownSystem>(cooldowns), core::GameLoopType::Update, 4);
    auto& machines =
        systems.SetSystem(std::make_unique<CharacterStateMachineSystem>(true), core::GameLoopType::Update, 4);
    auto& skillSystem = systems.SetSystem(std::make_unique<skills::SkillSystem>(true), core::GameLoopType::Update, 4);
    // The fighter world is made in the middle of the list because the damage system right below
    // takes a reference to it. It is given the board while that is still empty; the entries follow
    // further down.
    fighters = std::make_unique<FighterWorld>(
        FighterWorldServices{world, effectTable, skillTables, routines.time, nullptr, &board, nullptr});
    // The pointer is kept because the AI services are later wired to this system's event lists.
    damage = &systems.SetSystem(
        std::make_unique<DamageCalculationSystem>(config::BattleMode::Adventure, true,
                                                  DamageCalculationSystem::Services{draws, *fighters, presentation}),
        core::GameLoopType::Update, 5);
    systems.SetSystem(std::make_unique<CharacterStatusSystem>(true), core::GameLoopType::Update, 6);
    systems.SetSystem(std::make_unique<EntitySuicideSystem>(true), core::GameLoopType::Update, 9);
    death = &systems.SetSystem(std::make_unique<EntityDeathSystem>(true), core::GameLoopType::Update, 10);
    input = &systems.SetSystem(std::make_unique<UniversalInputSystem>(frames, skillLookup), core::GameLoopType::Update,
                               11);
    systems.SetSystem(std::make_unique<CharacterInputSystem>(true, frames), core::GameLoopType::Update, 12);
    // The dungeon's prepare step switches them on.
    for (core::EntitySystem* system :
         std::initializer_list<core::EntitySystem*>{movement, &ai, &machines, &skillSystem, input}) {
        // Here no such step runs, so these five are switched on by hand. The other systems keep
        // the state they were made with.
        system->enableUpdate = true;
    }

    // Each entry names its pointer type outright, so that a derived object is stored under the
    // base its readers ask for, such as the routines as core::RoutineRunner*. The board owns none
    // of them.
    board.SetEntry<core::EntityWorld*>(DungeonBlackBoardName::ENTITY_WORLD, &world);
    board.SetEntry<core::RoutineRunner*>(DungeonBlackBoardName::ROUTINE_RUNNER, &routines);
    board.SetEntry<DungeonObserverManager*>(DungeonBlackBoardName::DUNGEON_OBSERVER_MANAGER, &observer);
    board.SetEntry<SkillCooldownManager*>(DungeonBlackBoardName::SKILL_COOLDOWN_MANAGER, &cooldowns);
    board.SetEntry<DungeonConfigCache*>(DungeonBlackBoardName::DUNGEON_CACHE_CONFIG, ground.get());
    board.SetEntry<EffectPool*>(DungeonBlackBoardName::VFX_POOL, effects.get());
    // The pool is made by PreloadSkillAssets, so that call must come before this line, or the
    // entry would be null.
    board.SetEntry<skills::PreloadPool*>(DungeonBlackBoardName::SKILL_ASSET_POOL, skillAssets.get());
    board.SetEntry<skills::MonsterSpawner*>(DungeonBlackBoardName::SKILL_MONSTER_SPAWNER, &summons);
    board.SetEntry<HeroRunData*>(HeroRunData::BLACKBOARD_NAME, &run);
    board.SetEntry<FighterWorld*>(FighterWorld::BLACKBOARD_KEY, fighters.get());

    // Takes the input system by reference, so it can only be made after the systems above are
    // registered.
    aiContext = std::make_unique<AIBattleContext>(world, draws, *input, skillLookup, AIClassFamilies::Shipped(),
                                                  aiTools.Asset());
    AIBattleServices aiServices;
    aiServices.observer = &observer;
    // The AI listens on the damage system's own event lists, so hits dealt in the battle reach it
    // without any forwarding.
    aiServices.beDealDamage = &damage->events.On_EntityBeDealDamage;
    aiServices.entityDeath = &damage->events.entityDeathEvent;
    aiServices.modifierWorld = fighters.get();
    aiContext->SetServices(aiServices);
    board.SetEntry<AIBattleContext*>(AIBattleContext::BLACKBOARD_NAME, aiContext.get());

    platform::engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    // The camera stands back along z, while the fighters are created at z 0.
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera = &world.CreateEntity();
    camera->AddComponent(CameraComponent(board)).SetCamera(cameraObject.AddComponent<platform::engine::Camera>());
    board.SetEntry<core::Entity*>(DungeonBlackBoardName::ENTITY_CAMERA, camera);

    environment = std::make_unique<skills::EntityEnvironment>(skills::EntityEnvironmentServices{
        world, routines, nullptr, nullptr, board, skillLookup, draws, scaleGameTime, routines.time, nullptr,
        scene});
    facts = std::make_unique<DamageBattleFacts>(board, world.SystemManager());
    // The configurations are reached through a function that reads the member. Materials are not
    // loaded: each request gets a new one that carries just its path as a name.
    templates = std::make_unique<EntityTemplateManager>(TemplateServices(
        board, [this] { return configs; }, &unlocks,
        [](std::string_view path) { return std::make_shared<platform::engine::Material>(std::string(path)); }));
    board.SetEntry<EntityTemplateManager*>(DungeonBlackBoardName::ENTITY_TEMPLATE, templates.get());
    buffs = skills::CreateBattleBuffFactory(draws, *fighters);
    FighterBuildServices buildServices =
        BattleFighterBuildServices(board, *buffs, colliders, skillLookup, *environment, *facts, &aiTools);
    // A null registry leaves the one that BattleFighterBuildServices chose, so a test passes its
    // own only to swap the skill classes.
    if (skillClasses) buildServices.skillClasses = skillClasses;
    // The build services and the scene are both given before Init, so the manager is complete when
    // it meets the world.
    templates->SetFighterBuildServices(std::move(buildServices));
    templates->SetBattleScene(scene);
    templates->Init(world);
}

// The fighters go while the fighter world, the template manager and the
// services they use still stand.
BattleSystemsWorld::~BattleSystemsWorld() {
    // Clearing comes first in the body, because members are destroyed only after the body has
    // ended.
    world.Clear();
    core::KRELCoroutiner::DestroyHost();
    helpers::PlayerPrefsX::SetStore(nullptr);
}

// Fills the in-memory store with every template that the models' skills and the effect table name,
// then loads them all at once through the pool. When it returns, skillAssets holds the loaded
// templates and the effect pool has its list, so no test has to wait for a load.
void BattleSystemsWorld::PreloadSkillAssets(const std::vector<std::string>& models) {
    skills::RegisterSkillRecordTypes();
    // A cast to a reference, so any other kind of store throws std::bad_cast here.
    auto& store = dynamic_cast<test_support::QueuedAssetStore&>(resources.Assets());
    std::vector<std::string> paths;
    // Takes a path only once and only if it has template text. Given "A", "", "A" and a sound, it
    // adds just "A". The path is recorded after the store has its template, so the pool is never
    // asked to load one that the store lacks.
    const auto add = [&](const std::string& path) {
        if (path.empty() || std::find(paths.begin(), paths.end(), path) != paths.end()) return;
        const std::string text = skills::testing::ShippedTemplateText(path);
        if (text.empty()) return;  // sounds
        store.Add(platform::engine::SceneTemplate::Parse(path, text).Value());
        paths.push_back(path);
    };
    for (const std::string& model : models) {
        for (const char* records : {"ActiveSkillEventFrameConfig", "PassiveSkillEventFrameConfig"}) {
            for (const std::string& path : skills::CollectSkillAssetPaths(
                     skills::testing::ShippedSkillRecords(model, records)->SkillConfigs())) {
                add(path);
            }
        }
    }
    // Effects named by the table are needed whatever models were asked for, so they are added
    // outside the loop over models.
    for (const skills::EffectEditorInfo& entry : effectTable.EffectEditorInfos()) add(entry.path);
    skillAssets = std::make_unique<skills::PreloadPool>(resources, [](const std::vector<std::string>&) {}, paths);
    skillAssets->Preload();
    // The store holds its answers back until told to deliver. This must come between Preload() and
    // the lookups below, which read the loaded assets from the pool.
    store.DeliverAll();
    std::vector<PrefabItem> prefabs;
    for (const std::string& path : paths) prefabs.push_back({path, skillAssets->GetAssetByPath(path)});
    effects->UpdateList(prefabs);
}

// Builds the scene object first and the entity around it, then publishes the entity as the
// battle's main character. The board is touched only after the build has succeeded, so a failure
// leaves the earlier entry in place. Creating a second hero replaces the entry, while the first
// hero stays in the world.
core::Entity& BattleSystemsWorld::CreateHero(float x, std::shared_ptr<const config::EntityAbilities> abilities,
                                             int32_t groupId, int32_t subId) {
    const auto model = ShippedModel(assets, helpers::Utils::GetCharacterTemplatePath(groupId, subId));
    platform::engine::SceneObject& object = MainCharacterTemplate::InstantiateFromTemplate(scene, *model);
    auto hero = std::make_shared<config::HeroData>(groupId, subId, 30, configs);
    MainCharacterTemplateArgs args(hero, std::move(abilities), {x, 0.0f, 0.0f}, object, run.hero, HpBarType::MEDIUM);
    core::Entity* made = templates->CreateMainCharacter(args);
    if (!made) throw std::runtime_error(fmt::format("Hero {0}_{1} was not built", groupId, subId));
    board.SetEntry<core::Entity*>(DungeonBlackBoardName::MAIN_CHARACTER, made);
    return *made;
}

core::Entity& BattleSystemsWorld::CreateGoblin(float x, int32_t spawnedTicketId) {
    return CreateMonster(1002, 1, x, spawnedTicketId);
}

// Works for any monster in the shipped tables, but only 1002_1 has its skill assets preloaded by
// default. Name the model of any other one in moreModels when the world is made.
core::Entity& BattleSystemsWorld::CreateMonster(int32_t groupId, int32_t subId, float x, int32_t spawnedTicketId) {
    const auto table = configs->GetConfig<config::MonsterConfig>();
    const auto model = ShippedModel(assets, helpers::Utils::GetCharacterTemplatePath(groupId, subId));
    platform::engine::SceneObject& object = BaseMonsterTemplate::InstantiateFromTemplate(board, scene, *model);
    // Each of the two row readers is owned by the monster's data through its own unique pointer,
    // so one object cannot serve both places, even though they read the same rows.
    auto monster = std::make_shared<config::MonsterData>(
        groupId, subId, 1, std::make_unique<MonsterTableRows>(table, groupId, subId, 1),
        std::make_unique<MonsterTableRows>(table, groupId, subId, 1));
    BaseHeroTemplateArgs args(monster, monster->GetTotalStats(), {x, 0.0f, 0.0f}, object, HpBarType::SMALL);
    // The ticket is not a constructor argument, so it has to be set before the template manager
    // builds the monster from these arguments.
    args.spawnedTicketId = spawnedTicketId;
    core::Entity* made = templates->CreateNormalMob(args);
    if (!made) throw std::runtime_error(fmt::format("Monster {0}_{1} was not built", groupId, subId));
    return *made;
}

// Goes straight to the input system, as a button press would, and carries nothing beyond the
// fighter's id. Actions that need more have their own parameter type, as in SendStick.
void BattleSystemsWorld::Send(const core::Entity& fighter, ActionType action) {
    input->CallBack(action, EmptyParameter(fighter.Id()));
}

void BattleSystemsWorld::SendStick(const core::Entity& fighter, platform::engine::Vector2 direction) {
    input->CallBack(ActionType::JOYSTICK_MOVE, JoyStickMoveParameter(fighter.Id(), direction));
}

// Advances everything by one kStep in a fixed order: the systems, the routines, the scene, and
// then the coroutines waiting for a frame. Objects destroyed on the way go only at the end, so
// nothing in the step loses one half-way. The asset queue is not drained here, and fixed-update
// and end-of-frame waits are not resumed.
void BattleSystemsWorld::Step() {
    world.Update(kStep);
    routines.Tick();
    scene.Update(kStep);
    core::KRELCoroutiner::Host().ResumeFrame();
    scene.FlushDestroyed();
}

}  // namespace battle::testing
