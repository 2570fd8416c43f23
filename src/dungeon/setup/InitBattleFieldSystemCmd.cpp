/*
 * Builds the battle's per-frame systems, registers them with the entity world and connects the AI
 * to them. Run draws on what must already be in place: the world and cooldown manager on the
 * blackboard, the modifier world and damage presentation on the battle field, and the cached
 * dungeon definitions. The AI context is made midway, as it needs the input system, and is
 * connected at the end, once the damage system exists. Its pointers lead into the field and the
 * damage system, so both must outlast its use of them.
 */
#include "dungeon/setup/InitBattleFieldSystemCmd.h"

#include <memory>
#include <string>

#include "battle/ai/AIBattleContext.h"
#include "battle/ai/AIClassFamilies.h"
#include "battle/ai/NewMonsterAISystem.h"
#include "battle/ai/tools/AITools.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/camera/CameraSystem.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/damage/EntityDeathSystem.h"
#include "battle/damage/EntitySuicideSystem.h"
#include "battle/damage/SkillCooldownManager.h"
#include "battle/input/CharacterInputSystem.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/movement/MovementSystem.h"
#include "battle/templates/HeroRunData.h"
#include "config/dungeon/definition/DungeonDefinition.h"
#include "core/ecs/EntityWorld.h"
#include "core/routines/RoutineRunner.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "dungeon/map/MovementInfluenceByEnvironmentConfig.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleFighterParts.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/signals/ArcaneFormSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/navigation/DungeonEffectGoNextStageSystem.h"
#include "dungeon/ui/navigation/DungeonNavigationSystem.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/memory/SpareNames.h"
#include "skills/assembly/SkillSystem.h"

namespace dungeon {

namespace {

using core::ExecutionType;
using core::GameLoopType;

// Reads into the store the effect templates the AI's actions show as
// warnings, so that an action's first warning reads and parses nothing; its
// template still comes through the loader's queue, in the frame it did. What
// is missing or malformed is left to that first warning, which reports it.
// The path is kept for the run as the effect pool keeps those it first
// meets (LastingText), so that the first warning finds it kept.
void ReadWarningEffects(const battle::AIEditorTools& records, platform::engine::AssetStore& store) {
    for (const battle::ActionConfig& action : records.dic) {
        const std::string& path = action.warningEffect.effectPath;
        // An action without an effect path has nothing to read, so the store is not asked for an
        // empty one.
        if (path.empty()) continue;
        static_cast<void>(store.LoadAsset(path, platform::engine::AssetKind::Template));
        platform::memory::LastingText(path);
    }
}

// Fixes the loop and the execution type, leaving each call to choose only the layer. The manager
// takes ownership of the system, and the returned reference is how Run reaches it afterwards.
template <class System>
System& AddBattleSystem(core::SystemManager& systems, std::unique_ptr<System> system, int layer) {
    return systems.SetSystem(std::move(system), GameLoopType::Update, layer, ExecutionType::Synchronous);
}

}  // namespace

InitBattleFieldSystemCmd::InitBattleFieldSystemCmd(Services services)
    : DungeonSetupCommand(services.sceneLoader), services(services) {}

InitBattleFieldSystemCmd::InitBattleFieldSystemCmd(const platform::inject::InjectionBinder& binder)
    : InitBattleFieldSystemCmd([&binder] {
          const auto scene = BattleSceneServices::Of(binder);
          // The board can be used without a check because Of throws when it is not bound. The
          // scene's binder comes from the blackboard, where DungeonContext::MapBindings puts it as
          // its last act, so this constructor is for use after the mapping. The AI records, the
          // scene and the resources come through TryGet and may be null.
          return Services{scene.board, scene.battleField, scene.battleModeLogic,
                          binder.Get<core::RoutineRunner>().get(),
                          scene.board->GetEntry<platform::inject::InjectionBinder*>(DungeonService::INJECTION_BINDER),
                          scene.sceneLoader, binder.TryGet<battle::AITools>().get(),
                          binder.TryGet<platform::engine::Scene>().get(), binder.TryGet<core::ResourcesLoader>().get()};
      }()) {}

// Asks the cache at each call, since the environment step may fill it after this command was
// constructed. A missing battle field and a missing definition both throw, each under its own
// name.
const config::Configs::DungeonConfig& InitBattleFieldSystemCmd::GetDungeonConfig() const {
    const BattleField& field = Required(services.battleField, "BattleField");
    return Required(field.configCache.GetDungeonConfig(), "DungeonConfig");
}

// Gathers the addresses of the field's and the damage system's events into one bundle and hands it
// to the AI context. The context must exist, which Run checks before calling.
void InitBattleFieldSystemCmd::ConnectAI(BattleField& field, const DungeonService& board, config::BattleMode mode,
                                         battle::DamageCalculationSystem& damageSystem,
                                         platform::inject::InjectionBinder& sceneBinder) {
    // TryGet lets a scene leave either form signal unbound. The AI is given the relay's own
    // events, which exist as part of the field whatever the lookup finds.
    field.arcaneForms.Relay(sceneBinder.TryGet<ChangeToArcaneFormSignal>(), sceneBinder.TryGet<BackToNormalFormSignal>());
    battle::AIBattleServices ai;
    ai.observer = &field.observer;
    ai.beDealDamage = &damageSystem.events.On_EntityBeDealDamage;
    ai.entityDeath = &damageSystem.events.entityDeathEvent;
    ai.changeToArcaneForm = &field.arcaneForms.changed;
    ai.backToNormalForm = &field.arcaneForms.back;
    ai.modifierWorld = field.modifierWorld;
    // Fighter parts are optional; without them the bundle keeps its default for effects.
    if (field.fighterParts) ai.effects = &field.fighterParts->Effects();
    // Only an arena battle sets a tier here. The run data or its arena parameter may be absent,
    // and either gap gives UNDIFINED: with run data but no parameter, run is set, duel is null and
    // the tier is UNDIFINED. Other modes keep the bundle's default.
    if (mode == config::BattleMode::Arena) {
        const auto* run = board.GetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME);
        const battle::ArenaModeParameter* duel = run != nullptr ? run->ArenaParameter() : nullptr;
        ai.arenaTier = duel != nullptr ? duel->ArenaTier : battle::ArenaTier::UNDIFINED;
    }
    field.aiContext->SetServices(ai);
    // The physics world is looked up from the scene, so without a scene the context is given none.
    if (services.scene != nullptr) field.aiContext->SetPhysics(platform::physics::PhysicsWorld2D::Of(*services.scene));
}

void InitBattleFieldSystemCmd::Run() {
    DungeonService& board = Required(services.board, "DungeonService");
    BattleField& field = Required(services.battleField, "BattleField");
    IBattleModeLogic& mode = Required(services.battleMode, "IBattleModeLogic");
    board.SetEntry<core::RoutineRunner*>(DungeonService::Keys::ROUTINE_RUNNER,
                                         &Required(services.routineRunner, "RoutineRunner"));
    core::EntityWorld& world = Required(board.GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD),
                                        "EntityWorld");
    // A null is let through here and caught by Required where the cooldown system is built.
    auto* cooldowns = board.GetEntry<battle::SkillCooldownManager*>(DungeonService::Keys::SKILL_COOLDOWN_MANAGER);
    // Both checks run before the first system is added, so a missing modifier world or damage
    // presentation leaves the system manager as it was.
    const battle::DamageCalculationSystem::Services damage{
        field.random, Required(field.modifierWorld, "ModifierWorld"),
        Required(field.damagePresentation, "DamagePresentation")};

    core::SystemManager& systems = world.SystemManager();
    // The last argument is the system's layer and does not follow the order of these calls:
    // movement is added eighth but on layer 1, while the cooldown, state machine and skill systems
    // share layer 4.
    AddBattleSystem(systems, std::make_unique<battle::NewMonsterAISystem>(), 2);
    // The reference is kept because the AI context is built over this same input system.
    auto& input = AddBattleSystem(systems, std::make_unique<battle::UniversalInputSystem>(field.frame, field.skills), 11);
    if (services.aiTools) {
        field.aiContext = std::make_unique<battle::AIBattleContext>(
            world, field.random, input, field.skills, battle::AIClassFamilies::Shipped(), services.aiTools->Asset());
        // The field owns the context and the blackboard holds a bare pointer to it.
        // InitBattleCameraCmd looks the entry up to give the AI its camera entity, so this step
        // has to run before that one.
        board.SetEntry<battle::AIBattleContext*>(battle::AIBattleContext::BLACKBOARD_NAME, field.aiContext.get());
        if (services.resources) ReadWarningEffects(services.aiTools->Asset(), services.resources->Assets());
    }
    AddBattleSystem(systems, std::make_unique<battle::CharacterInputSystem>(true, field.frame), 12);
    AddBattleSystem(systems,
                    std::make_unique<battle::SkillCooldownSystem>(Required(cooldowns, "SkillCooldownManager")), 4);
    AddBattleSystem(systems, std::make_unique<battle::CharacterStateMachineSystem>(true), 4);
    // Kept by reference for ConnectAI, which takes the addresses of this system's events.
    auto& damageSystem =
        AddBattleSystem(systems, std::make_unique<battle::DamageCalculationSystem>(mode.BattleMode(), true, damage), 5);
    AddBattleSystem(systems, std::make_unique<battle::CharacterStatusSystem>(true), 6);
    auto& movement = AddBattleSystem(systems, std::make_unique<battle::MovementSystem>(true, field.skills), 1);
    // A map without ground influence is a normal case: the pointer is null and the movement system
    // keeps its own settings.
    if (const MovementInfluenceByEnvironmentConfig* influence =
            field.configCache.GetMovementInfluenceByEnvironmentConfig())
        movement.SetMoveementInfluenceByEnvironmentConfig(influence->settings);
    AddBattleSystem(systems, std::make_unique<skills::SkillSystem>(true), 4);
    AddBattleSystem(systems, std::make_unique<battle::EntityDeathSystem>(true), 10);
    // From here on the binder is needed for the stage and win signals, which are fetched with Get
    // and so have to be bound before this step.
    platform::inject::InjectionBinder& sceneBinder = Required(services.sceneBinder, "InjectionBinder");
    // The scene and the resources are passed on as they are, so both may be null here and in the
    // navigation system below.
    AddBattleSystem(systems,
                    std::make_unique<DungeonEffectGoNextStageSystem>(DungeonEffectGoNextStageSystem::Services{
                        services.scene, services.resources, sceneBinder.Get<OnEnterDungeonStageSignal>(),
                        sceneBinder.Get<OnDungeonStageClearSignal>(), sceneBinder.Get<DungeonWinSignal>()}),
                    DungeonEffectGoNextStageSystem::kLayer);
    AddBattleSystem(systems,
                    std::make_unique<DungeonNavigationSystem>(
                        true, DungeonNavigationSystem::Services{&board, services.scene, services.resources,
                                                                sceneBinder.Get<OnEnterDungeonStageSignal>(),
                                                                sceneBinder.Get<OnDungeonStageClearSignal>()}),
                    DungeonNavigationSystem::kLayer);
    AddBattleSystem(systems, std::make_unique<battle::CameraSystem>(true), 20);
    AddBattleSystem(systems, std::make_unique<battle::EntitySuicideSystem>(true), 9);
    // Left until the damage system has been registered, and skipped when there were no AI records
    // to build a context from.
    if (field.aiContext) ConnectAI(field, board, mode.BattleMode(), damageSystem, sceneBinder);

    // The cache's definitions are the battle field's own.
    GetDungeonConfig();
    // The call above is made only for its check: it throws if the environment step stored no
    // definitions, so the binding is not reached without them. The binder shares the field's
    // pointer, and the definitions can be injected only once this step has run.
    sceneBinder.Bind<config::Configs::DungeonConfig>().ToValue(field.dungeonConfig);
}

}  // namespace dungeon
