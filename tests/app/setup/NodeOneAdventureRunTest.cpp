#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "battle/ai/NewMonsterAISystem.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/movement/MovementSystem.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntitySystem.h"
#include "core/ecs/EntityWorld.h"
#include "core/ecs/SystemManager.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/SubSystem.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonInjectionName.h"
#include "dungeon/environment/DungeonSystem.h"
#include "dungeon/modes/adventure/AdventureModeLogic.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/SceneSignals.h"
#include "platform/inject/Command.h"
#include "platform/inject/CommandWatch.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/TypeName.h"
#include "skills/assembly/SkillSystem.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using Keys = battle::DungeonBlackBoardName;

// The constant a pass-through step is named by, from its mangled type name:
// clang 14 mangles the pointer to it in a form the demangler of libstdc++ 12
// does not read, but the name still spells the constant as <length><name>.
std::string MangledStepConstant(const std::string& mangled) {
    std::string found;
    for (std::size_t at = 0; at < mangled.size(); ++at) {
        if (!std::isdigit(static_cast<unsigned char>(mangled[at])) || (at > 0 && std::isdigit(static_cast<unsigned char>(mangled[at - 1]))))
            continue;
        std::size_t digits = at, length = 0;
        while (digits < mangled.size() && std::isdigit(static_cast<unsigned char>(mangled[digits])))
            length = length * 10 + static_cast<std::size_t>(mangled[digits++] - '0');
        if (digits < mangled.size() && mangled[digits] == 'k' && digits + length <= mangled.size())
            found = mangled.substr(digits + 1, length - 1);
    }
    return found;
}

// A command's own name without its namespaces; a set-up step that comes with
// a later part of the game is named by its template argument ("k" and the
// step's name).
std::string StepName(const platform::inject::CommandBase& command) {
    std::string name = platform::inject::TypeName(typeid(command));
    if (name.find("SetupPassThrough") != std::string::npos && name.find('<') == std::string::npos)
        return MangledStepConstant(name);
    if (const auto open = name.find('<'); open != std::string::npos) {
        name = name.substr(open + 1, name.rfind('>') - open - 1);
        name = name.substr(name.rfind("::") + 2);
        return name.substr(1);
    }
    return name.substr(name.rfind("::") + 2);
}

// The seven systems the prepare phase holds, each as on or off.
std::vector<bool> HeldSystems(core::EntityWorld& world) {
    core::SystemManager& systems = world.SystemManager();
    const auto on = [](const core::EntitySystem* system) { return system != nullptr && system->enableUpdate; };
    const auto* dungeonSystem = systems.GetSystem<dungeon::DungeonSystem>();
    return {dungeonSystem != nullptr && dungeonSystem->EnableUpdate(),
            on(systems.GetSystem<battle::UniversalInputSystem>()),
            on(systems.GetSystem<battle::MovementSystem>()),
            on(systems.GetSystem<battle::DamageCalculationSystem>()),
            on(systems.GetSystem<battle::NewMonsterAISystem>()),
            on(systems.GetSystem<skills::SkillSystem>()),
            on(systems.GetSystem<battle::CharacterStateMachineSystem>())};
}

const std::vector<bool> kAllOn(7, true);
const std::vector<bool> kAllOff(7, false);

// Writes down, as the battle scene's sub-systems shut down, whether the
// battle field was cleared first.
class ShutDownProbe final : public core::SubSystem {
public:
    ShutDownProbe(std::vector<std::string>& events, dungeon::DungeonService& board, core::EntityWorld& world,
                  int32_t hero)
        : events(events), board(board), world(world), hero(hero) {}
    void StartUp() override {}
    void ShutDown() override {
        const bool boardCleared = board.GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD) == nullptr &&
                                  board.GetEntry<core::Entity*>(Keys::MAIN_CHARACTER) == nullptr;
        const bool worldCleared = world.GetEntity(hero) == nullptr;
        events.push_back(boardCleared && worldCleared ? "shut down after the clear" : "shut down before the clear");
    }

private:
    std::vector<std::string>& events;
    dungeon::DungeonService& board;
    core::EntityWorld& world;
    int32_t hero;
};

// Node 1 from the shipped content through LoadDungeonSignal with the game's
// own adventure mode, watched command by command and frame by frame.
class NodeOneAdventureRunTest : public ::testing::Test {
protected:
    // Loads and runs frames until the run has started. The seven systems
    // are read as the opening begins (input and AI are switched off), as it
    // ends (switched on again) and when the run starts.
    void RunToTheStart() {
        setup.Start();
        for (int frame = 0; frame < 300 && !setup.Finished() && setup.Errors().empty(); ++frame) {
            setup.Frame();
            if (listening || !setup.Context()) continue;
            listening = true;
            platform::inject::InjectionBinder& battle = setup.Context()->Injection();
            battle.Get<dungeon::DisableInputAndAISignal>()->AddListener([this](bool disable) {
                systemsSeen.push_back({disable ? "opening begins" : "opening ends", HeldSystems(World())});
            });
            battle.Get<dungeon::OnDungeonStartSignal>()->AddListener(
                [this] { systemsSeen.push_back({"run starts", HeldSystems(World())}); });
        }
    }

    bool Ran(const std::string& name) const { return std::find(ran.begin(), ran.end(), name) != ran.end(); }

    // The steps of the set-up sequence in the order they ran, without the
    // other commands run between them.
    std::vector<std::string> SequenceRun() const {
        const std::vector<std::string> steps = dungeon::AdventureModeLogic::SetUpSequence();
        const std::set<std::string> isStep(steps.begin(), steps.end());
        std::vector<std::string> run;
        for (const std::string& name : ran)
            if (isStep.contains(name)) run.push_back(name);
        return run;
    }

    core::EntityWorld& World() { return *setup.Board()->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD); }

    test_support::LogCapture log;
    std::vector<std::string> ran;
    platform::inject::CommandWatch watch{
        [this](const platform::inject::CommandBase& command) { ran.push_back(StepName(command)); }};
    app_test::NodeOneBattle setup;
    bool listening = false;
    std::vector<std::pair<std::string, std::vector<bool>>> systemsSeen;
};

TEST_F(NodeOneAdventureRunTest, TheStartCommandRunsOnceAndTheTwentyFourStepsRunInOrder) {
    RunToTheStart();
    ASSERT_TRUE(setup.Errors().empty()) << setup.Errors().front() << "\n" << log.Text();
    ASSERT_TRUE(setup.Finished()) << log.Text();

    EXPECT_EQ(SequenceRun(), dungeon::AdventureModeLogic::SetUpSequence());
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "DungeonStartCommand"), 1);
    const auto start = std::find(ran.begin(), ran.end(), "DungeonStartCommand");
    EXPECT_LT(start - ran.begin(), std::find(ran.begin(), ran.end(), "InitBattleEnvirnomentCmd") - ran.begin())
        << "the start command starts the set-up";
    EXPECT_FALSE(setup.IsLoadingScreenShown()) << "the last step closes the loading screen";

    setup.Context()->Injection().Get<dungeon::DungeonStartSignal>()->Dispatch();
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "DungeonStartCommand"), 1) << "its binding ran once and is gone";
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "InitBattleEnvirnomentCmd"), 1);
}

TEST_F(NodeOneAdventureRunTest, ThePreparePhaseHoldsTheSevenSystemsOffThroughTheOpeningAndTurnsThemOnBeforeTheStart) {
    RunToTheStart();
    ASSERT_TRUE(setup.Finished()) << log.Text();

    using Seen = std::vector<std::pair<std::string, std::vector<bool>>>;
    EXPECT_EQ(systemsSeen, (Seen{{"opening begins", kAllOff}, {"opening ends", kAllOn}, {"run starts", kAllOn}}));
}

TEST_F(NodeOneAdventureRunTest, RemovingTheContextClearsTheWorldAndTheBlackboardBeforeTheSubSystemsShutDown) {
    RunToTheStart();
    ASSERT_TRUE(setup.Finished()) << log.Text();
    dungeon::DungeonContext& context = *setup.Context();
    dungeon::DungeonService& board = *setup.Board();
    core::EntityWorld& world = World();
    const auto* hero = board.GetEntry<core::Entity*>(Keys::MAIN_CHARACTER);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(world.GetEntity(hero->Id()), nullptr);
    std::vector<std::string> events;
    context.Injection()
        .Get<core::DefaultSystem>(dungeon::DungeonInjectionName::DUNGEON_DEFAULT_SYSTEM)
        ->AddSubSystem(std::make_unique<ShutDownProbe>(events, board, world, hero->Id()));

    context.RemoveContext();

    EXPECT_EQ(events, std::vector<std::string>{"shut down after the clear"});
    EXPECT_TRUE(Ran("ClearBattleFieldCmd"));
}

}  // namespace GAME_FILE_LOCAL
