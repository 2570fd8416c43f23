/*
 * Runs a raid room as a battle mode: it binds the set-up steps to the end of dungeon loading and
 * answers the battle's questions about room, stages, monsters and hero. MapBindingContext has to
 * come first, since it fetches the raid table that the lookups read through Table(), which throws
 * until then. Monsters take their stats from the same registry, and the first boss among them is
 * kept and announced to the registered callbacks. Changes to the hero go to the team data given at
 * construction.
 */
#include "dungeon/modes/raid/RaidBossModeLogic.h"

#include <fmt/format.h>

#include <utility>

#include "config/fighters/MonsterData.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/registry/ConfigManager.h"
#include "core/NotNullReference.h"
#include "dungeon/commands/SetMainCameraTargetCmd.h"
#include "dungeon/driver/InitDungeonSystemCmd.h"
#include "dungeon/mode/paths/BattleEnvironmentAssetsPaths.h"
#include "dungeon/mode/paths/MonsterStatLookups.h"
#include "dungeon/modes/SharedSetUpSteps.h"
#include "dungeon/memoryshard/PositionTrackingCommands.h"
#include "dungeon/modes/SetupPassThrough.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/ModePlayState.h"
#include "dungeon/ports/RaidBattleSteps.h"
#include "dungeon/setup/BaseFinishSetupDungeonCmd.h"
#include "dungeon/setup/InitBattleCameraCmd.h"
#include "dungeon/signals/SceneSignals.h"
#include "platform/Error.h"
#include "platform/inject/CommandBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"
#include "userdata/records/InventoryData.h"

namespace dungeon {

namespace {

// The raid's own steps, which come with the raid's feature (RaidBattleSteps).
constexpr char kInitRaidBattleSystemCmd[] = "InitRaidBattleSystemCmd";
constexpr char kInitRaidBossInterfaceCmd[] = "InitRaidBossInterfaceCmd";
constexpr char kSpawnRaidMainCharacterCmd[] = "SpawnRaidMainCharacterCmd";
constexpr char kInitRaidCompanionsCmd[] = "InitRaidCompanionsCmd";

// Compared with the type in a monster's level stats to tell a boss from other monsters.
constexpr const char* kBossType = "boss";

}  // namespace

RaidBossModeLogic::RaidBossModeLogic(const config::RaidBossConfig::Room& room, RaidTeamData team,
                                     std::shared_ptr<RaidMonsterStatsLogic> statsLogic, ModeServices services)
    : CompanionModeLogic(std::move(services)),
      roomInfo(room),
      teamData(std::move(team)),
      monsterStatsLogic(std::move(statsLogic)) {
    // The checks look at the members, because the parameters have been moved from by now. Later
    // code dereferences both pointers without testing them again.
    core::NotNullReference::Check(teamData.MainCharacterData.get(), "MainCharacterData");
    core::NotNullReference::Check(monsterStatsLogic.get(), "RaidMonsterStatsLogic");
}

RaidBossModeLogic::~RaidBossModeLogic() = default;

// This list is written separately from the bindings in MapBindingContext, so a step added, dropped
// or moved in one has to change in the other too.
std::vector<std::string> RaidBossModeLogic::SetUpSequence() {
    return SetUpStepNames({BattleWorldStepNames(),
                           {kInitRaidBattleSystemCmd},
                           PoolAndHudStepNames(),
                           {"InitBoostItemCmd",
            kInitRaidBossInterfaceCmd,
            "InitBattleCameraCmd",
            kSpawnRaidMainCharacterCmd,
            kInitRaidCompanionsCmd,
            "InitPetButtonSkillCmd",
            "SetMainCameraTargetCmd",
            "InitDungeonSystemCmd",
            "BossPositionTrackingCommand",
            "LastDeadMonsterPositionTrackingCommand",
            kInitTestBossHpInterfaceCmd,
            "RaidBossModeFinishSetupDungeonCmd"}});
}

// An empty function is dropped, because calling one later would throw std::bad_function_call. A
// callback added once the boss exists is stored but not called.
void RaidBossModeLogic::SetOnBossHasDataCallback(std::function<void()> callback) {
    if (callback) onBossHasDataCallbacks.push_back(std::move(callback));
}

void RaidBossModeLogic::MapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                                          platform::inject::CommandBinder& commandBinder) {
    // CurrentlyEnterDungeonId reads this id back from the same state, so the current room can be
    // looked up from here on.
    companions.Services().modeState->SetCurrentRaidDungeon(roomInfo.id);
    configManager = companions.Configs();
    raidBossConfig = configManager->GetConfig<config::RaidBossConfig>();
    // A missing table stops the binding here, before a single step is bound.
    core::NotNullReference::Check(raidBossConfig.get(), "RaidBossConfig");
    // Empty when the raid's feature has not bound its steps. Each branch below then puts a
    // pass-through in the place of the raid's own step, so the steps around it keep their
    // positions.
    const auto raidSteps = injectionBinder.TryGet<RaidBattleSteps>();
    auto sequence = commandBinder.Bind<FinishLoadDungeonSignal>();
    BindBattleWorldSteps(sequence);
    if (raidSteps)
        raidSteps->AppendBattleSystemStep(sequence);
    else
        sequence.To<SetupPassThrough<kInitRaidBattleSystemCmd>>();
    BindPoolAndHudSteps(sequence).To<InitBoostItemCmd>();
    if (raidSteps)
        raidSteps->AppendBossInterfaceStep(sequence);
    else
        sequence.To<SetupPassThrough<kInitRaidBossInterfaceCmd>>();
    sequence.To<InitBattleCameraCmd>();
    // Hero and companions are neighbours in the sequence, so one test covers both; the hero's step
    // goes in first.
    if (raidSteps) {
        raidSteps->AppendMainCharacterStep(sequence);
        raidSteps->AppendCompanionsStep(sequence);
    } else {
        sequence.To<SetupPassThrough<kSpawnRaidMainCharacterCmd>>().To<SetupPassThrough<kInitRaidCompanionsCmd>>();
    }
    sequence.To<InitPetButtonSkillCmd>()
        .To<SetMainCameraTargetCmd>()
        .To<InitDungeonSystemCmd>()
        .To<BossPositionTrackingCommand>()
        .To<LastDeadMonsterPositionTrackingCommand>();
    if (raidSteps)
        raidSteps->AppendTestBossHpStep(sequence);
    else
        sequence.To<SetupPassThrough<kInitTestBossHpInterfaceCmd>>();
    // The finish step has to be bound last: InSequence runs the steps one after another in the
    // order they were bound.
    sequence.To<RaidBossModeFinishSetupDungeonCmd>().InSequence();
    // Comes after configManager and raidBossConfig are set, so a companion that calls back into
    // this mode finds the table in place.
    companions.Make(*this, injectionBinder);
}

const config::RaidBossConfig& RaidBossModeLogic::Table() const {
    // Turns a call made too early into an error that says what is wrong, where the dereference
    // below would be undefined behaviour.
    if (!raidBossConfig) throw platform::Error("The raid mode reads the raid table only once its bindings are made");
    return *raidBossConfig;
}

std::unique_ptr<IBattleEnvironmentAssetsPath> RaidBossModeLogic::BattleEnvironmentAssetsPath() {
    return std::make_unique<RaidBossEnvironmentAssetsPath>(roomInfo);
}

std::shared_ptr<config::MonsterData> RaidBossModeLogic::GenerateMonsterData(int32_t groupId, int32_t subId,
                                                                            int32_t level,
                                                                            config::ConfigManager& configs) {
    // Called only for its throw: before the bindings are made, configManager is still null and the
    // lookups below would be built on it.
    Table();
    // The stats are read through configManager and not through the configs argument, so the two
    // are held against each other first.
    RequireOwnTables(configManager, configs);
    auto basicStats = std::make_unique<RaidBossModeFindMonsterBasicStats>(groupId, subId, configManager);
    auto levelStats = std::make_unique<RaidBossModeFindMonsterLevelStats>(groupId, subId, level, roomInfo.GetDifficulty(),
                                                                          configManager, monsterStatsLogic);
    auto monster =
        std::make_shared<config::MonsterData>(groupId, subId, level, std::move(levelStats), std::move(basicStats));
    // Only the first boss counts. If a minion and then two bosses are made, the minion fails the
    // type test, the first boss is stored and runs the callbacks, and the second boss is just
    // returned.
    if (!bossData) {
        const std::shared_ptr<const config::HeroLevelStats> stats = monster->GetHeroLevelStats();
        // A monster without level stats is treated as no boss and is still returned to the caller.
        if (stats && stats->type == kBossType) {
            // Set before the callbacks run, so that a callback asking for BossData() gets this
            // monster and not null.
            bossData = monster;
            for (const auto& callback : onBossHasDataCallbacks) callback();
        }
    }
    return monster;
}

int32_t RaidBossModeLogic::CurrentlyEnterDungeonId() { return companions.Services().modeState->GetCurrentRaidDungeon(); }

const config::IDungeonInfo& RaidBossModeLogic::CurrentlyEnterDungeonInfo() {
    // The id comes from the mode state and not from roomInfo, so the room returned is the table's
    // entry for whatever id that state holds now.
    const int32_t id = CurrentlyEnterDungeonId();
    const config::IDungeonInfo* room = nullptr;
    if (!FindDungeonInfo(id, room)) throw platform::Error(fmt::format("RaidBossConfig does not contain room of id {0}", id));
    return *room;
}

bool RaidBossModeLogic::FindDungeonInfo(int32_t id, const config::IDungeonInfo*& di) {
    // A separate pointer is needed, as a reference to an IDungeonInfo pointer cannot bind to a
    // Room pointer. On a miss di keeps the value the caller gave it.
    const config::RaidBossConfig::Room* room = nullptr;
    if (!Table().FindRoomById(id, room)) return false;
    di = room;
    return true;
}

const config::Stage& RaidBossModeLogic::GetStageInfo(int32_t stageId) {
    const config::Stage* stage = nullptr;
    const bool found = Table().FindStageById(stageId, stage);
    return FoundStage(found, stage, "raid", stageId);
}

// Reads the table fetched when the bindings were made, unlike the tower mode, which asks the
// registry again at each call.
bool RaidBossModeLogic::IsCanResurrection() { return Table().GetConfigConstants().enableResurrectionInDungeon; }

void RaidBossModeLogic::ConsumeBoostItem(userdata::BoostItemType type) {
    // A hero without inventory data makes this a no-op, not an error.
    if (auto* stock = teamData.MainCharacterData->GetInventoryData()) stock->ConsumeBoostItem(type);
}

void RaidBossModeLogic::SetControllerLayoutId(int32_t layoutId) {
    // Likewise does nothing when the hero has no skill data.
    if (auto* skills = teamData.MainCharacterData->GetCharacterSkillData()) skills->SetControllerLayoutId(layoutId);
}

}  // namespace dungeon
