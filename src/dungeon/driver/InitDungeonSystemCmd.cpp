/*
 * Loads the gate colliders through callbacks, then assembles the battle's dungeon in a single
 * pass. Run() takes what it needs from the board and starts one load per gate; each answer ends in
 * OnGateAnswered(), and the last one either calls InitDungeon() or leaves the battle with an
 * error. InitDungeon() fills one InstalledDungeon and lends its parts to the binder, the board and
 * the entity systems. The Retain() at the start of Run() is matched by the Release() at the end of
 * InitDungeon().
 */
#include "dungeon/driver/InitDungeonSystemCmd.h"

#include <fmt/format.h>

#include "battle/damage/DamageCalculationSystem.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/camera/CameraComponent.h"
#include "battle/signals/DungeonSpawnSignals.h"
#include "config/dungeon/definition/DungeonDefinition.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/ecs/EntityWorld.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/context/DungeonInjectionName.h"
#include "dungeon/driver/DefaultCharacter.h"
#include "dungeon/driver/DeathQuestListeners.h"
#include "dungeon/driver/DefaultGameObjectSpawner.h"
#include "dungeon/driver/DungeonStateMonitor.h"
#include "dungeon/driver/EntityDeathListener.h"
#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/environment/DungeonSystem.h"
#include "dungeon/factory/DungeonFactory.h"
#include "dungeon/factory/DungeonPartRegistry.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/spawn/SpawnedMonsterList.h"
#include "dungeon/stage/OnSelectChallengeBuffCompletedSignal.h"
#include "dungeon/stage/RegisterStageParts.h"
#include "dungeon/ui/navigation/DungeonIndicatorSystem.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/assembly/DefaultMonsterSpawner.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace dungeon {

namespace {

// A binder without GameStaticData gives null tables here instead of failing the set-up.
std::shared_ptr<config::ConfigManager> TablesOf(const platform::inject::InjectionBinder& binder) {
    const auto playState = binder.TryGet<GameStaticData>();
    return playState ? playState->GetConfigManager() : nullptr;
}

}  // namespace

// Both are defined here, where the part types are complete; the header only forward-declares them,
// and a unique_ptr needs the full type to delete its object.
InstalledDungeon::InstalledDungeon() = default;
InstalledDungeon::~InstalledDungeon() = default;

InitDungeonSystemCmd::InitDungeonSystemCmd(Services services)
    : DungeonSetupCommand(services.sceneLoader), services_(services) {}

// The lambda is called on the spot, so the scene's services are looked up once and used for
// several fields. Most fields are bare pointers taken from temporary shared pointers, so something
// other than this command must keep those objects alive while it works.
InitDungeonSystemCmd::InitDungeonSystemCmd(const platform::inject::InjectionBinder& binder)
    : InitDungeonSystemCmd([&binder] {
          const auto scene = BattleSceneServices::Of(binder);
          // The values are matched to the fields of Services by position, so a field added or
          // moved there needs the same change here.
          return Services{scene.battleModeLogic,
                          binder.TryGet<core::ResourcesLoader>().get(),
                          scene.battleField->dungeonConfig.get(),
                          binder.TryGet<skills::HackToolsForEffector>().get(),
                          binder.TryGet<platform::engine::Scene>().get(),
                          scene.board,
                          scene.board->GetInjectionBinder(),
                          &scene.battleField->random,
                          &scene.battleField->configCache,
                          binder.TryGet<OnSelectChallengeBuffCompletedSignal>().get(),
                          binder.TryGet<AchievementLogic>().get(),
                          binder.TryGet<DailyQuestLogic>().get(),
                          TablesOf(binder),
                          scene.sceneLoader,
                          scene.battleField->modifierWorld};
      }()) {}

void InitDungeonSystemCmd::Run() {
    Retain();
    DungeonService& board = Required(services_.board, "DungeonService");
    camera_ = &Required(board.GetEntry<core::Entity*>(DungeonService::Keys::ENTITY_CAMERA), "camera");
    mainCharacter_ = &Required(board.GetEntry<core::Entity*>(DungeonService::Keys::MAIN_CHARACTER), "m");
    dungeonId_ = Required(services_.battleModeLogic, "battleModeLogic").CurrentlyEnterDungeonId();
    // Without gates there is no load to wait for and nothing would ever call OnGateAnswered(), so
    // the dungeon is built at once. An exception on this path goes to the caller of Run(), not to
    // the handler in OnGateAnswered().
    const auto gateConfigs = Required(services_.dungeonConfig, "dungeonConfig").GatesList();
    if (gateConfigs.empty()) {
        InitDungeon(*mainCharacter_, {}, dungeonId_, *camera_);
        return;
    }
    core::ResourcesLoader& loader = Required(services_.resourcesLoader, "ResourcesLoader");
    // Only the check matters here: the load callbacks use the scene directly, so it is tested
    // before the first request goes out.
    Required(services_.scene, "Scene");
    const std::string path =
        Required(services_.effectTable, "HackToolsForEffector").GetEffectPath(skills::EffectPathIndex::GateCollider);
    // The full count is set before the first request. If it grew inside the loop, a load that
    // answered at once would be answer 1 of 1, and the dungeon would be built with one gate even
    // when three were configured.
    gateCount_ = gateConfigs.size();
    // The callbacks capture a plain this, so each one first asks this weak pointer whether the
    // command still exists and does nothing if it is gone.
    const std::weak_ptr<CommandBase> alive = weak_from_this();
    for (const config::Configs::Gate* gate : gateConfigs) {
        const int32_t gateId = gate->Id();
        const auto cookies = gate->CookiesList();
        // Only the first cookie is read: "12.5" puts the gate at x = 12.5, and an empty list puts
        // it at 0. std::stof throws on text that does not begin with a number, so the first cookie
        // must begin with one.
        const float x = cookies.empty() ? 0.0f : std::stof(cookies.front());
        loader.Load(core::LoadAssetRequest(
            path,
            [this, alive, path, gateId, x](std::shared_ptr<const platform::engine::Asset> asset) {
                if (!alive.lock()) return;
                // The kind has to be tested before the static_cast below, which checks nothing
                // itself.
                if (!asset || asset->Kind() != platform::engine::AssetKind::Template) {
                    core::DLog::LogError(fmt::format("'{0}' is not a template", path));
                    missingPaths_.push_back(path);
                } else {
                    auto instance = services_.scene->Instantiate(
                        static_cast<const platform::engine::SceneTemplate&>(*asset));
                    platform::engine::SceneObject* gateObject = instance.Value();
                    gateObject->SetName(fmt::format("Gate{0}", gateId));
                    gateObject->GetTransform().SetPosition({x, 0.0f, 0.0f});
                    // Gates are added as their loads answer, so their order can differ from the
                    // configuration's; the id is carried by the object's name.
                    gates_.push_back(gateObject);
                }
                OnGateAnswered();
            },
            [this, alive, path](const std::string& error) {
                if (!alive.lock()) return;
                core::DLog::LogError(error);
                // A failed load counts as an answer too; otherwise the count would never reach the
                // total and the sequence would stay held.
                missingPaths_.push_back(path);
                OnGateAnswered();
            }));
    }
}

// Runs once per gate, for successes and failures alike, and acts only on the last. With three
// gates, the first two calls raise answered_ to 1 and 2 and return; the third finds 3 < 3 false
// and goes on.
void InitDungeonSystemCmd::OnGateAnswered() {
    if (++answered_ < gateCount_) return;
    if (!missingPaths_.empty()) {
        // Naming the first path is enough, because every gate is loaded from the same one.
        LeaveWithError(fmt::format("missing gate {0}", missingPaths_.front()));
        return;
    }
    // This runs inside a loader callback, so a failed build is turned into leaving the battle with
    // its message instead of an exception passing into the loader.
    try {
        InitDungeon(*mainCharacter_, gates_, dungeonId_, *camera_);
    } catch (const std::exception& error) {
        core::DLog::LogError(error.what());
        LeaveWithError(error.what());
    }
}

// The order follows who needs whom: the environment takes the character, the spawner and the
// gates; the factory takes the environment and the registry; the listeners, the ticket list and
// the systems come after the dungeon.
void InitDungeonSystemCmd::InitDungeon(core::Entity& mainCharacter, std::vector<platform::engine::SceneObject*> gates,
                                       int32_t dungeonId, core::Entity& camera) {
    platform::inject::InjectionBinder& binder = Required(services_.injectionBinder, "InjectionBinder");
    DungeonService& board = Required(services_.board, "DungeonService");
    // One shared pointer owns the whole set. The shared pointers made from it below point at
    // single parts but count references on the set, so holding any one of them keeps every part
    // alive.
    auto installed = std::make_shared<InstalledDungeon>();
    installed->gates = std::move(gates);
    installed->character =
        std::make_unique<DefaultCharacter>(mainCharacter.GetComponent<battle::HealthComponent>(),
                                           mainCharacter.GetComponent<battle::CharacterMediatorComponent>());
    installed->spawner = std::make_unique<DefaultGameObjectSpawner>(binder);
    // The environment gets the address of the gate list inside the installed set, not of the
    // parameter, which was moved from and ends with this call.
    installed->environment = std::make_unique<DefaultEnvironment>(installed->character.get(),
                                                                  installed->spawner.get(), &installed->gates);

    installed->registry = std::make_unique<DungeonPartRegistry>(DungeonPartRegistry::WithShippedGates());
    // The stage parts must be in the registry before the factory creates the dungeon with it.
    RegisterStageParts(*installed->registry,
                       {services_.battleRandom, nullptr, services_.onSelectChallengeBuffCompleted});
    // The factory itself is local to this call; the environment and the registry it points to stay
    // in the installed set with the dungeon.
    const DungeonFactory factory(services_.dungeonConfig, installed->environment.get(), installed->registry.get());
    installed->dungeon = factory.CreateSetUpDungeon(dungeonId);
    Dungeon& dungeon = *installed->dungeon;

    auto* world = &Required(board.GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD), "EntityWorld");
    // The board holds a bare pointer, which does not keep the dungeon alive; the shared pointers
    // given to the binder and the systems do.
    board.SetEntry<Dungeon*>(DungeonService::Keys::DUNGEON_MONITOR, &dungeon);
    auto& systems = world->SystemManager();
    systems.SetSystem(std::make_unique<DungeonSystem>(
                          dungeon, *binder.Get<battle::FinishSpawnMonsterSignal>(),
                          *binder.Get<battle::StartBossWarningEffectSignal>(),
                          board.GetEntry<DungeonDataManager*>(DungeonService::Keys::DUNGEON_DATA_MANAGER)),
                      core::GameLoopType::Update, DungeonSystem::kLayer, core::ExecutionType::Synchronous);

    // The damage system must already be in the world, since the listeners below are built on it.
    auto& damage = Required(systems.GetSystem<battle::DamageCalculationSystem>(), "DamageCalculationSystem");
    // The listener is made by make_shared before Act() is called, because it subscribes through a
    // weak pointer to itself, which is empty without an owner.
    installed->deathListener = std::make_shared<EntityDeathListener>(damage, *installed->environment, *world);
    installed->deathListener->Act();
    // Both services are dereferenced below, so with either one absent neither listener is made,
    // while the general death listener still works.
    if (services_.achievementLogic && services_.dailyQuestLogic) {
        installed->monsterDeathListener = std::make_shared<MonsterDeathListener>(
            *services_.achievementLogic, damage, services_.configManager, *services_.dailyQuestLogic,
            *services_.battleModeLogic);
        installed->monsterDeathListener->Act();
        installed->heroDeathListener =
            std::make_shared<HeroDeathListener>(*services_.achievementLogic, damage, *services_.dailyQuestLogic);
        installed->heroDeathListener->Act();
    }

    installed->spawnedMonsterList =
        std::make_unique<SpawnedMonsterList>(dungeon, Required(services_.battleRandom, "BattleRandom"));
    // The environment had to exist before the dungeon, and the ticket list is built from the
    // dungeon, so the list can only reach the environment through a setter.
    installed->environment->SetSpawnMonsterList(installed->spawnedMonsterList.get());
    binder.Bind<SpawnedMonsterList>().ToValue(
        std::shared_ptr<SpawnedMonsterList>(installed, installed->spawnedMonsterList.get()));
    binder.Bind<GameObjectSpawner>()
        .ToValue(std::shared_ptr<GameObjectSpawner>(installed, installed->spawner.get()))
        .ToName(DungeonInjectionName::DUNGEON_GAME_OBJECT_SPAWNER);

    // The monitor's dungeon pointer shares ownership of the installed set, which also keeps alive
    // the ticket list and the environment it receives as bare pointers. It is added after the
    // dungeon system because both use the same layer and the monitor reads the model after its
    // tick.
    systems.SetSystem(
        std::make_unique<DungeonStateMonitor>(
            std::shared_ptr<Dungeon>(installed, &dungeon), camera.GetComponent<battle::CameraComponent>(),
            installed->spawnedMonsterList.get(), world, installed->environment.get(),
            &Required(services_.configCache, "dungeonConfig"),
            DungeonStateMonitor::Signals{binder.Get<DungeonWinSignal>().get(), binder.Get<DungeonFailedSignal>().get(),
                                         binder.Get<OnDungeonStageClearSignal>().get(),
                                         binder.Get<OnEnterDungeonStageSignal>().get(),
                                         binder.Get<ChangeDungeonWaveSignal>().get()}),
        core::GameLoopType::Update, DungeonSystem::kLayer, core::ExecutionType::Synchronous);

    systems.SetSystem(std::make_unique<DungeonIndicatorSystem>(*services_.battleModeLogic,
                                                               std::shared_ptr<Dungeon>(installed, &dungeon), true,
                                                               Required(services_.modifierWorld, "ModifierWorld")),
                      core::GameLoopType::Update, DungeonIndicatorSystem::kLayer, core::ExecutionType::Synchronous);

    // This wraps the spawner built above and is the last member of the installed set, so it is
    // destroyed before the spawner it points to.
    installed->skillMonsterSpawner = std::make_unique<skills::DefaultMonsterSpawner>(installed->spawner.get());
    binder.Bind<skills::MonsterSpawner>()
        .ToValue(std::shared_ptr<skills::MonsterSpawner>(installed, installed->skillMonsterSpawner.get()))
        .ToName(DungeonInjectionName::SKILL_MONSTER_SPAWNER);
    board.SetEntry<skills::MonsterSpawner*>(DungeonService::Keys::SKILL_MONSTER_SPAWNER,
                                            installed->skillMonsterSpawner.get());

    binder.Bind<Dungeon>().ToValue(std::shared_ptr<Dungeon>(installed, &dungeon));
    // Binding the set itself gives other code a way to reach the parts that have no binding of
    // their own.
    binder.Bind<InstalledDungeon>().ToValue(installed);
    // Release comes last, so the sequence moves on only once everything is installed. An exception
    // above skips it, and on the gate path OnGateAnswered() leaves the battle instead.
    Release();
}

}  // namespace dungeon
