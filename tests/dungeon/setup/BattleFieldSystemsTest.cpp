/*
 * Runs the set-up steps that give a battle its entity world, its systems and its debug shapes, and
 * checks the result from outside. The world step puts the world on the blackboard and the frame
 * time on the loop; the system step then finds the world there and fills it; the debug-shape step
 * comes last. The tests read the order the systems run in, send signals and simulation steps
 * through the finished battle, and look at what the systems were given. Most of them first store a
 * dungeon definition in the battle field, which the system step cannot do without.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/DungeonFrameTimeSubcribe.h"
#include "battle/ai/NewMonsterAISystem.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/camera/CameraSystem.h"
#include "battle/camera/GizmoRenderer.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/damage/EntityDeathSystem.h"
#include "battle/damage/EntitySuicideSystem.h"
#include "battle/damage/SkillCooldownManager.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/tools/AITools.h"
#include "battle/input/CharacterInputSystem.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/movement/MovementSystem.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/map/MovementInfluenceByEnvironmentConfig.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/InitBattleFieldSystemCmd.h"
#include "dungeon/setup/InitBattleGizmoDrawCmd.h"
#include "dungeon/setup/InitEntityWorldCmd.h"
#include "dungeon/signals/ArcaneFormSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/navigation/DungeonEffectGoNextStageSystem.h"
#include "dungeon/ui/navigation/DungeonNavigationSystem.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/assembly/SkillSystem.h"
#include "support/battle/DamageTestWorld.h"
#include "support/core/AllocationCounter.h"
#include "support/core/SimObserverGameLoop.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/dungeon/NavigationRig.h"
#include "support/platform/MemoryPreferenceStore.h"

namespace GAME_FILE_LOCAL {

// A system that writes its name and the step it was given.
class NamedSystem final : public core::EntitySystemWithTime {
public:
    // Holds a reference to the caller's list and an optional pointer to a second one, so both must
    // outlive the world that owns this system. A null for steps records names only.
    NamedSystem(std::string name, std::vector<std::string>& calls, std::vector<float>* steps = nullptr)
        : name(std::move(name)), calls(calls), steps(steps) {}
    void Process(float deltaTime) override {
        calls.push_back(name);
        if (steps) steps->push_back(deltaTime);
    }

private:
    std::string name;
    std::vector<std::string>& calls;
    std::vector<float>* steps;
};

// The battle systems' names in the order the world runs them.
std::vector<std::string> RunOrderNames(const core::EntityWorld& world) {
    // The world's system manager is reached through a non-const method, so the const is cast away;
    // the list is only read here.
    auto& systems = const_cast<core::EntityWorld&>(world).SystemManager();
    std::vector<std::string> names;
    // Covers the systems of the update loop only; one registered for another loop type would not
    // show up in the names.
    for (core::EntitySystem* system : systems.RunOrder(core::GameLoopType::Update)) {
        // Taking typeid of the object, not of the pointer, gives its real class. The match is
        // exact: a class derived from one of those below would be named "other", as the tests' own
        // NamedSystem is.
        const std::type_info& type = typeid(*system);
        if (type == typeid(battle::MovementSystem)) names.push_back("movement");
        else if (type == typeid(battle::NewMonsterAISystem)) names.push_back("monster AI");
        else if (type == typeid(battle::SkillCooldownSystem)) names.push_back("skill cooldowns");
        else if (type == typeid(battle::CharacterStateMachineSystem)) names.push_back("state machines");
        else if (type == typeid(skills::SkillSystem)) names.push_back("skills");
        else if (type == typeid(battle::DamageCalculationSystem)) names.push_back("damage");
        else if (type == typeid(battle::CharacterStatusSystem)) names.push_back("status");
        else if (type == typeid(battle::EntitySuicideSystem)) names.push_back("suicide");
        else if (type == typeid(battle::EntityDeathSystem)) names.push_back("death");
        else if (type == typeid(battle::UniversalInputSystem)) names.push_back("universal input");
        else if (type == typeid(battle::CharacterInputSystem)) names.push_back("character input");
        else if (type == typeid(dungeon::DungeonEffectGoNextStageSystem)) names.push_back("next-stage effect");
        else if (type == typeid(dungeon::DungeonNavigationSystem)) names.push_back("navigation");
        else if (type == typeid(battle::CameraSystem)) names.push_back("camera");
        else if (type == typeid(battle::GizmoDrawSystem)) names.push_back("debug shapes");
        else names.push_back("other");
    }
    return names;
}

// The entity world, battle systems and debug-shape steps of a battle, over
// the damage test world's fighters and presentation.
class BattleFieldSystemsTest : public ::testing::Test {
protected:
    BattleFieldSystemsTest() {
        // The preference store is set for the whole process, so the destructor has to take it back
        // before this fixture's store is gone.
        helpers::PlayerPrefsX::SetStore(&preferences);
        field.modifierWorld = &modifiers;
        field.damagePresentation = &presentation;
        // The pointer type is spelled out because an entry can only be read back as the type it
        // was stored under.
        board.SetEntry<battle::SkillCooldownManager*>(dungeon::DungeonService::Keys::SKILL_COOLDOWN_MANAGER,
                                                     &field.skillCooldownManager);
        dungeon_test::RegisterNavigationTemplateKinds(registry, atlases);
        scene.CreateObject("UI_Camera1");  // the battle scene's popup interface camera
        // Bound as singletons so that the systems and the test get the same signal object from the
        // binder, and a dispatch by one reaches the listeners of the other.
        sceneBinder.Bind<dungeon::OnEnterDungeonStageSignal>().ToSingleton();
        sceneBinder.Bind<dungeon::OnDungeonStageClearSignal>().ToSingleton();
        sceneBinder.Bind<dungeon::DungeonWinSignal>().ToSingleton();
    }
    ~BattleFieldSystemsTest() override { helpers::PlayerPrefsX::SetStore(nullptr); }

    // The order is fixed: the second and third steps work on the world that the first one puts on
    // the blackboard.
    void RunWorldAndSystemSteps() {
        WorldStep().Execute();
        dungeon::InitBattleFieldSystemCmd(SystemServices()).Execute();
        dungeon::InitBattleGizmoDrawCmd(dungeon::InitBattleGizmoDrawCmd::Services{&board, &scene, &sceneLoader}).Execute();
    }

    // Filled by position. The null stands where the AI's records go, so the tests using this run
    // without them unless they set aiTools themselves.
    dungeon::InitBattleFieldSystemCmd::Services SystemServices() {
        return {&board, &field, &mode, &routines, &sceneBinder, &sceneLoader, nullptr, &scene, &resources};
    }

    // The entity-world step without fighter parts: the test gives its own.
    dungeon::InitEntityWorldCmd WorldStep() { return WorldStep(board, field); }
    // Takes the blackboard and battle field as arguments so that one test can set up a second
    // battle, while the frame time, loop and scene loader stay the fixture's.
    dungeon::InitEntityWorldCmd WorldStep(dungeon::DungeonService& battleBoard, dungeon::BattleField& battleField) {
        dungeon::InitEntityWorldCmd::Services services;
        services.board = &battleBoard;
        services.battleField = &battleField;
        services.frameTime = &frameTime;
        services.gameLoop = &loop;
        services.sceneLoader = &sceneLoader;
        return dungeon::InitEntityWorldCmd(services);
    }

    // Follows the blackboard's pointer without a check, so it may be called only after the world
    // step has run.
    core::EntityWorld& World() { return *board.GetEntry<core::EntityWorld*>(dungeon::DungeonService::Keys::ENTITY_WORLD); }

    // Members are built in this order and destroyed in reverse, and some hold references to
    // earlier ones: the assets need the queue, the resources need the assets, and the scene needs
    // the registry. Reordering them would leave a reference to something not yet built.
    test_support::MemoryPreferenceStore preferences;
    battle::testing::DamageTestModifierWorld modifiers;
    battle::testing::RecordingDamagePresentation presentation;
    platform::engine::ComponentRegistry registry;
    platform::ui::AtlasLibrary atlases;
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    dungeon_test::SynchronousResources resources{assets};
    platform::engine::Scene scene{registry};
    dungeon::DungeonService board;
    dungeon::BattleField field{7};
    dungeon_test::ScriptedBattleMode mode;
    battle::DungeonFrameTimeSubcribe frameTime;
    test_support::SimObserverGameLoop loop;
    test_support::SteppedRoutineRunner routines;
    platform::inject::InjectionBinder sceneBinder;
    dungeon_test::RecordingSceneLoader sceneLoader;
};

// With the game's AI records the battle's AI hears its casts, hits, deaths
// and the heroes' form changes, knows an arena duel's tier (undefined when
// the duel names none) and casts its rays through the scene's colliders.
TEST_F(BattleFieldSystemsTest, TheAIIsConnectedToTheBattlesEventsAndColliders) {
    // Each mode gets its own blackboard and binder, so nothing connected in the first pass can
    // answer in the second.
    for (const config::BattleMode battleMode : {config::BattleMode::Adventure, config::BattleMode::Arena}) {
        // Stays null in the adventure pass, which uses the fixture's battle field; declared
        // outside the branch so that the arena's battle field lives until the end of the pass.
        std::unique_ptr<dungeon::BattleField> own;
        if (battleMode == config::BattleMode::Arena) {
            // A second battle of its own, as each battle scene has.
            own = std::make_unique<dungeon::BattleField>(7);
            own->modifierWorld = &modifiers;
            own->damagePresentation = &presentation;
        }
        dungeon::BattleField& battleField = own ? *own : field;
        battleField.dungeonConfig = std::make_shared<dungeon_test::MonsterListDefinition>();
        // The cache is given a plain pointer. The shared pointer kept in the battle field is what
        // holds the definition alive.
        battleField.configCache.CacheDungeonConfig(battleField.dungeonConfig.get());
        dungeon::DungeonService battleBoard;
        battleBoard.SetEntry<battle::SkillCooldownManager*>(dungeon::DungeonService::Keys::SKILL_COOLDOWN_MANAGER,
                                                           &battleField.skillCooldownManager);
        platform::inject::InjectionBinder binder;
        // This binder replaces the fixture's for the pass, so it needs the three stage signals
        // again, and also the two form signals that the AI listens to.
        binder.Bind<dungeon::OnEnterDungeonStageSignal>().ToSingleton();
        binder.Bind<dungeon::OnDungeonStageClearSignal>().ToSingleton();
        binder.Bind<dungeon::DungeonWinSignal>().ToSingleton();
        binder.Bind<dungeon::ChangeToArcaneFormSignal>().ToSingleton();
        binder.Bind<dungeon::BackToNormalFormSignal>().ToSingleton();
        battle::AITools tools{battle::AIEditorTools{}};
        // Has to be set before the system step runs, which takes the battle's mode from this
        // object.
        mode.mode = battleMode;

        WorldStep(battleBoard, battleField).Execute();
        dungeon::InitBattleFieldSystemCmd({&battleBoard, &battleField, &mode, &routines, &binder, &sceneLoader, &tools,
                                           &scene, &resources})
            .Execute();

        const battle::AIBattleContext& ai = battle::AIBattleContext::From(battleBoard);
        EXPECT_EQ(ai.Services().observer, &battleField.observer);
        EXPECT_NE(ai.Services().beDealDamage, nullptr);
        EXPECT_NE(ai.Services().entityDeath, nullptr);
        EXPECT_EQ(ai.Services().modifierWorld, &modifiers);
        // The AI must cast its rays in the physics world of this very scene, so the pointers
        // themselves are compared.
        EXPECT_EQ(ai.Physics(), platform::physics::PhysicsWorld2D::Of(scene));
        // The two cases differ: an arena duel without a tier still has a value, the undefined one,
        // while an adventure has no tier at all.
        if (battleMode == config::BattleMode::Arena) EXPECT_EQ(ai.Services().arenaTier, battle::ArenaTier::UNDIFINED);
        else EXPECT_FALSE(ai.Services().arenaTier.has_value());

        std::vector<std::string> heard;
        // Asserted and not merely expected, because the lines below follow these pointers.
        ASSERT_NE(ai.Services().changeToArcaneForm, nullptr);
        ASSERT_NE(ai.Services().backToNormalForm, nullptr);
        ai.Services().changeToArcaneForm->Add([&heard](core::Entity&) { heard.push_back("arcane"); });
        ai.Services().backToNormalForm->Add([&heard](core::Entity&) { heard.push_back("normal"); });
        core::Entity& hero = battleField.entityWorld->CreateEntity();
        // Sent through the binder's signals and heard on the AI's own lists, which shows that the
        // system step joined the two.
        binder.Get<dungeon::ChangeToArcaneFormSignal>()->Dispatch(&hero);
        binder.Get<dungeon::BackToNormalFormSignal>()->Dispatch(&hero);
        // Exactly one entry for each form, so a signal connected twice would fail here as well.
        EXPECT_EQ(heard, (std::vector<std::string>{"arcane", "normal"}));
    }
}

// The effects the AI's actions show as warnings are read with the systems:
// an action's first warning, loaded later, reads and parses nothing.
TEST_F(BattleFieldSystemsTest, TheWarningEffectsOfTheAIsActionsAreReadWithTheSystems) {
    field.dungeonConfig = std::make_shared<dungeon_test::MonsterListDefinition>();
    field.configCache.CacheDungeonConfig(field.dungeonConfig.get());
    sceneBinder.Bind<dungeon::ChangeToArcaneFormSignal>().ToSingleton();
    sceneBinder.Bind<dungeon::BackToNormalFormSignal>().ToSingleton();
    constexpr const char* kWarning = "Effect/Skill/4005_1/RootWarning";
    battle::AIEditorTools records;
    // The first action names an effect to be read ahead and the second has none, so the step has
    // to cope with both. The records are filled before they are moved into the tools.
    records.AddAction("BOSS_4005_1", battle::ActionName::FORWARD, battle::AIFlag{}).warningEffect.effectPath = kWarning;
    records.AddAction("BOSS_4005_1", battle::ActionName::RAGE, battle::AIFlag{});  // no warning
    battle::AITools tools{std::move(records)};
    WorldStep().Execute();
    dungeon::InitBattleFieldSystemCmd::Services services = SystemServices();
    // Put in before the step runs, because the effects to read ahead are found through these
    // records.
    services.aiTools = &tools;
    dungeon::InitBattleFieldSystemCmd(services).Execute();

    // Counted after the set-up, so only the load that follows is measured.
    const std::size_t before = testsupport::AllocationCount();
    const platform::engine::AssetResult warning = assets.LoadAsset(kWarning, platform::engine::AssetKind::Template);
    // Checked before the result is looked at. Reading or parsing a file would allocate memory, so
    // a difference of zero means that the effect was already held by the store.
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    EXPECT_TRUE(warning.Ok() && warning.Value());
}

// Systems run by rising layer, and on the same layer in the order they were added. The list below
// therefore changes when a system moves to another layer or when the set-up steps add them in
// another order.
TEST_F(BattleFieldSystemsTest, CoreSystemsRunByLayerAndInsertionOrder) {
    field.dungeonConfig = std::make_shared<dungeon_test::MonsterListDefinition>();
    field.configCache.CacheDungeonConfig(field.dungeonConfig.get());
    RunWorldAndSystemSteps();

    EXPECT_EQ(RunOrderNames(World()),
              (std::vector<std::string>{"movement", "monster AI", "skill cooldowns", "state machines", "skills", "damage",
                                        "status", "suicide", "death", "universal input", "character input",
                                        "next-stage effect", "navigation", "camera", "debug shapes"}));
    // The system step also leaves the routine runner on the blackboard for others to use, and the
    // debug-shape step leaves its renderer there.
    EXPECT_EQ(board.GetEntry<core::RoutineRunner*>(dungeon::DungeonService::Keys::ROUTINE_RUNNER), &routines);
    EXPECT_NE(board.GetEntry<battle::GizmoRendererComponent*>(dungeon::DungeonService::Keys::GIZMOS), nullptr);
    // The system step binds the dungeon definition in the scene's binder too, as the same shared
    // object and not a copy.
    EXPECT_EQ(sceneBinder.Get<config::Configs::DungeonConfig>(), field.dungeonConfig);
}

// The systems other set-up steps add go after this step's on their layers.
TEST_F(BattleFieldSystemsTest, LaterStepsSystemsFollowOnTheirLayers) {
    field.dungeonConfig = std::make_shared<dungeon_test::MonsterListDefinition>();
    field.configCache.CacheDungeonConfig(field.dungeonConfig.get());
    RunWorldAndSystemSteps();
    std::vector<std::string> calls;
    auto& systems = World().SystemManager();
    // Each layer is chosen to meet one of the battle's own: death runs on layer 10, so the systems
    // added on 9 come before it and those added on 10 come after it.
    const std::vector<std::pair<std::string, int>> added{
        {"dungeon", 9}, {"monitor", 9}, {"hell mode", 10}, {"item drops", 10}, {"corpses", 11}, {"indicators", 21}};
    for (const auto& [name, layer] : added)
        systems.SetSystem(std::make_unique<NamedSystem>(name, calls), core::GameLoopType::Update, layer);

    std::vector<std::string> order = RunOrderNames(World());
    // The eight names from index 7 on, where the added systems fall between the battle's own. In
    // turn they are suicide, dungeon, monitor, death, hell mode, item drops, universal input and
    // corpses.
    EXPECT_EQ(std::vector<std::string>(order.begin() + 7, order.begin() + 15),
              (std::vector<std::string>{"suicide", "other", "other", "death", "other", "other", "universal input",
                                        "other"}));
    // The end of the order is counted from the back, since the added systems shift the indexes.
    // The indicators on layer 21 follow the camera and come before the debug shapes.
    EXPECT_EQ(order[order.size() - 3], "camera");
    EXPECT_EQ(order[order.size() - 2], "other");
    EXPECT_EQ(order.back(), "debug shapes");
    // One update puts names to the systems shown as "other" above: each runs once, and those
    // sharing a layer run in the order they were added.
    World().Update(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"dungeon", "monitor", "hell mode", "item drops", "corpses", "indicators"}));
}

TEST_F(BattleFieldSystemsTest, ASimulationStepOf20msAdvancesTheWorldBy20ms) {
    EXPECT_TRUE(loop.observers.empty());
    // The argument is in milliseconds. Without a world the call must simply return, since the
    // frame time exists before any battle is set up.
    frameTime.OnSimTime(20);  // no world yet: nothing to advance

    WorldStep().Execute();
    std::vector<std::string> calls;
    std::vector<float> steps;
    // The probe writes down the step it receives, which is the only way to see here how far the
    // world was advanced.
    World().SystemManager().SetSystem(std::make_unique<NamedSystem>("probe", calls, &steps), core::GameLoopType::Update, 1);
    // The world step made the frame time an observer of the loop, exactly once; a second
    // registration would advance the world twice per step.
    ASSERT_EQ(loop.observers, std::vector<core::SimTimeObserver*>{&frameTime});
    loop.observers[0]->OnSimTime(20);

    // 20 milliseconds become 20 / 1000 = 0.02 seconds, handed on as one step and not split.
    EXPECT_EQ(steps, std::vector<float>{0.02f});
    // The probe is the only system, so the world step adds none of its own and leaves that to the
    // system step.
    EXPECT_EQ(World().SystemManager().Systems().size(), 1u);
}

TEST_F(BattleFieldSystemsTest, MovementGetsTheMapsGroundInfluenceWhenTheMapHasOne) {
    field.dungeonConfig = std::make_shared<dungeon_test::MonsterListDefinition>();
    field.configCache.CacheDungeonConfig(field.dungeonConfig.get());
    // The cache is given a pointer to this local, so it has to stay alive while the movement
    // system may read it.
    dungeon::MovementInfluenceByEnvironmentConfig influence;
    influence.settings.enableInfluence = true;
    influence.settings.influenceDistance = 1.5f;
    // Stored before the steps run, because the movement system is given its influence while the
    // systems are set up.
    field.configCache.CacheMovementInfluenceByEnvirnomentConfig(&influence);
    RunWorldAndSystemSteps();

    const auto* movement = World().SystemManager().GetSystem<battle::MovementSystem>();
    // Must stop the test on null, since the next lines read through the pointer.
    ASSERT_NE(movement->Influence(), nullptr);
    EXPECT_TRUE(movement->Influence()->enableInfluence);
    EXPECT_FLOAT_EQ(movement->Influence()->influenceDistance, 1.5f);
}

// The counterpart of the test above: nothing is cached, and the movement system holds a null
// influence instead of default settings.
TEST_F(BattleFieldSystemsTest, AMapWithoutInfluenceGivesTheMovementNone) {
    field.dungeonConfig = std::make_shared<dungeon_test::MonsterListDefinition>();
    field.configCache.CacheDungeonConfig(field.dungeonConfig.get());
    RunWorldAndSystemSteps();
    EXPECT_EQ(World().SystemManager().GetSystem<battle::MovementSystem>()->Influence(), nullptr);
}

TEST_F(BattleFieldSystemsTest, SystemsWithoutTheDungeonDefinitionsLeaveTheBattle) {
    // The world step succeeds without a dungeon definition; only the system step needs one, so the
    // single error below comes from it.
    WorldStep().Execute();
    dungeon::InitBattleFieldSystemCmd step(SystemServices());
    // The exception has to leave Execute, so that whatever runs the steps does not carry on with a
    // battle only half set up.
    EXPECT_ANY_THROW(step.Execute());
    // The failure is also handed to the scene loader, once, with a message naming the missing
    // part.
    EXPECT_EQ(sceneLoader.errors, std::vector<std::string>{"The battle could not be set up: DungeonConfig is null"});
}

}  // namespace GAME_FILE_LOCAL
