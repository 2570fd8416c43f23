/*
 * Runs an arena duel as a battle mode: it builds the single ground and stage, prepares the random
 * seed, and binds the set-up steps to the end of loading. The constructor checks its inputs and
 * creates what needs no binder. MapBindingContext then creates the win, loss and screen logic, so
 * their getters work after it. The companions share the duel's parameter, and the environment
 * paths refer to the ground and stage stored here.
 */
#include "dungeon/modes/arena/ArenaModeLogic.h"

#include <fmt/format.h>

#include <utility>

#include "battle/templates/HeroRunData.h"
#include "config/fighters/MonsterData.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "dungeon/commands/SetMainCameraTargetCmd.h"
#include "dungeon/driver/InitDungeonSystemCmd.h"
#include "dungeon/modes/SharedSetUpSteps.h"
#include "dungeon/modes/adventure/DefaultDungeonStartLogic.h"
#include "dungeon/modes/arena/ArenaDungeonStartLogic.h"
#include "dungeon/modes/arena/ArenaModeCompanions.h"
#include "dungeon/modes/arena/ArenaSetupCmds.h"
#include "dungeon/ports/AdventurePlayState.h"
#include "dungeon/ports/ArenaDuelExitsPort.h"
#include "dungeon/setup/InitBattleCameraCmd.h"
#include "dungeon/signals/SceneSignals.h"
#include "platform/engine/Random.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

ArenaModeLogic::ArenaModeLogic(ArenaMode duel, ArenaDuelRules duelRules, ArenaModeServices modeServices)
    : parameter(std::move(duel)),
      rules(duelRules),
      services(std::move(modeServices)),
      stage(config::BuildArenaStage(rules.battleTime)) {
    core::NotNullReference::Check(parameter.get(), "ArenaModeParameter");
    core::NotNullReference::Check(parameter->leftData.get(), "leftData");
    core::NotNullReference::Check(parameter->rightData.get(), "rightData");
    core::NotNullReference::Check(services.battleCounter, "battleCounter");
    core::NotNullReference::Check(services.equipmentVisuals, "equipmentVisuals");
    core::NotNullReference::Check(services.exits.get(), "ArenaDuelExits");
    dungeonInfo.stageIds = {kStageId};
    // Dereferences the service, so it has to follow the null checks above.
    visuals = std::make_unique<DefaultEquippedEquipmentVisualInfo>(*services.equipmentVisuals);
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
ArenaModeLogic::~ArenaModeLogic() = default;

// These names are plain strings that nothing ties to the commands bound in MapBindingContext. A
// step added, removed or moved there must be changed here too.
std::vector<std::string> ArenaModeLogic::SetUpSequence() {
    return SetUpStepNames({BattleWorldStepNames(),
                           PoolAndHudStepNames(),
                           {"InitBattleCameraCmd", "SpawnArenaMainCharacterCmd", "InitPetButtonSkillCmd",
                            "ArenaPreloadSkillPrefabCommand", "SpawnArenaEnemyCmd", "InitDungeonSystemCmd",
                            "ArenaEnemeyDeathListenerCmd", "SetMainCameraTargetCmd", "InitArenaReplayUICmd",
                            "ArenaModeFinishSetupDungeonCmd"}});
}

void ArenaModeLogic::OnStartLoadScene() {
    platform::engine::Random& engine = platform::engine::EngineRandom();
    // IsReplay is tested first, so a live duel does not touch ArenaReplayData.
    if (parameter->IsReplay() && engine.Seed() != parameter->ArenaReplayData->randomSeed) {
        core::DLog::LogError(fmt::format("The replay was loaded with seed {0}, not its recorded seed {1}", engine.Seed(),
                                         parameter->ArenaReplayData->randomSeed));
        // A wrong seed is logged and corrected, and loading goes on. With the engine at 7 and a
        // recorded 42, the generator restarts from 42. This must precede the recording below,
        // which reads the seed back from the engine.
        engine.InitState(parameter->ArenaReplayData->randomSeed);
    }
    if (services.recordRandomSeed) services.recordRandomSeed(engine.Seed());
    // Counts replays as well as live duels: a count of 4 becomes 5 on either.
    services.battleCounter->SetBattleCount(services.battleCounter->BattleCount() + 1);
}

void ArenaModeLogic::MapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                                       platform::inject::CommandBinder& commandBinder) {
    // The shared world steps, the pool and HUD steps and the arena's own steps go onto one binding
    // in running order, and InSequence closes the chain.
    auto sequence = commandBinder.Bind<FinishLoadDungeonSignal>();
    BindBattleWorldSteps(sequence);
    BindPoolAndHudSteps(sequence)
        .To<InitBattleCameraCmd>()
        .To<SpawnArenaMainCharacterCmd>()
        .To<InitPetButtonSkillCmd>()
        .To<ArenaPreloadSkillPrefabCommand>()
        .To<SpawnArenaEnemyCmd>()
        .To<InitDungeonSystemCmd>()
        .To<ArenaEnemeyDeathListenerCmd>()
        .To<SetMainCameraTargetCmd>()
        .To<InitArenaReplayUICmd>()
        .To<ArenaModeFinishSetupDungeonCmd>()
        .InSequence();
    // The battle's signals must already be bound in injectionBinder, or these constructors throw.
    // Calling this again replaces the three objects and leaves references from the getters
    // dangling.
    winLogic = std::make_unique<OnDuelArenaWinLogic>(parameter, injectionBinder);
    loseLogic = std::make_unique<OnDuelArenaLoseLogic>(parameter, injectionBinder);
    interfaceLogic = std::make_unique<ArenaModeBattleInterfaceLogic>(parameter, services.exits,
                                                                     injectionBinder.TryGet<InitArenaInterfaceSignal>());
}

std::unique_ptr<IBattleEnvironmentAssetsPath> ArenaModeLogic::BattleEnvironmentAssetsPath() {
    // The paths keep references to dungeonInfo and stage, so they must not outlive this mode.
    return std::make_unique<ArenaEnvironmentAssetsPath>(dungeonInfo, stage);
}

std::shared_ptr<config::MonsterData> ArenaModeLogic::GenerateMonsterData(int32_t, int32_t, int32_t,
                                                                         config::ConfigManager&) {
    throw core::InvalidOperationError("An arena duel has no monsters: GenerateMonsterData is not implemented");
}

bool ArenaModeLogic::FindDungeonInfo(int32_t, const config::IDungeonInfo*& di) {
    // Lends a pointer to a member: the caller must not delete it or keep it past the mode's life.
    di = &dungeonInfo;
    return true;
}

IOnBattleLoseLogic& ArenaModeLogic::OnDungeonLoseLogic() {
    core::NotNullReference::Check(loseLogic.get(), "OnDuelArenaLoseLogic");
    return *loseLogic;
}

IOnBattleWinLogic& ArenaModeLogic::OnDungeonWinLogic() {
    core::NotNullReference::Check(winLogic.get(), "OnDuelArenaWinLogic");
    return *winLogic;
}

IBattleInterfaceLogic& ArenaModeLogic::GetDungeonInterfaceLogic() {
    core::NotNullReference::Check(interfaceLogic.get(), "ArenaModeBattleInterfaceLogic");
    return *interfaceLogic;
}

// Needs no check, unlike the three getters above, because the constructor has already created the
// object.
IEquippedEquipmentVisualInfo& ArenaModeLogic::EquippedEquipmentVisualInfo() { return *visuals; }

std::shared_ptr<IDungeonStartLogic> ArenaModeLogic::GetDungeonStartLogic() {
    // The rune pair is handed over as it is now, so SetReplayRunes has to come first; a later call
    // does not reach a start logic already made.
    return std::make_shared<ArenaDungeonStartLogic>(parameter, rules, replayRunes);
}

// Relies on the constructor having rejected a null parameter or left hero.
const userdata::MainCharacterData& ArenaModeLogic::MainCharacterData() { return *parameter->leftData; }

}  // namespace dungeon
