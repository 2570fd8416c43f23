/*
 * Plays a daily challenge from the mode's own copy of the table row, which the constructor fills
 * with one stage id per sample. MapBindingContext binds the set-up steps to
 * FinishLoadDungeonSignal, and one of those steps routes the dungeon model's stage events to
 * OnStageCycle. That sets roundId, which GenerateMonsterData reads later, so a round has to become
 * current before its monsters are made. Dungeon lookups answer from the copy for the run's own id
 * and from the table otherwise.
 */
#include "dungeon/modes/daily/DailyChallengeModeLogic.h"

#include <utility>

#include "config/fighters/MonsterData.h"
#include "config/registry/ConfigManager.h"
#include "core/NotNullReference.h"
#include "dungeon/commands/SetMainCameraTargetCmd.h"
#include "dungeon/driver/InitDungeonSystemCmd.h"
#include "dungeon/mode/paths/BattleEnvironmentAssetsPaths.h"
#include "dungeon/mode/paths/MonsterStatLookups.h"
#include "dungeon/modes/SetupPassThrough.h"
#include "dungeon/modes/daily/InitDailyChallengeBattleCameraCmd.h"
#include "dungeon/modes/daily/InitDailyChallengeBattleEnvironmentCmd.h"
#include "dungeon/modes/daily/InitDailyChallengeDungeonSystemCmd.h"
#include "dungeon/modes/daily/InitDailyChallengeMetricCmd.h"
#include "dungeon/ports/DailyChallengeBattleSteps.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/ModePlayState.h"
#include "dungeon/setup/BaseFinishSetupDungeonCmd.h"
#include "dungeon/setup/BattleInterfaceSetupCmds.h"
#include "dungeon/setup/InitBattleEnvirnomentCmd.h"
#include "dungeon/setup/InitBattleFieldSystemCmd.h"
#include "dungeon/setup/InitBattleGizmoDrawCmd.h"
#include "dungeon/setup/InitEffectPoolCommand.h"
#include "dungeon/setup/InitEntityTemplateCmd.h"
#include "dungeon/setup/InitEntityWorldCmd.h"
#include "dungeon/setup/InitMonsterPoolCommand.h"
#include "dungeon/setup/PreloadSkillPrefabCommand.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/spawn/SpawnMainCharacterCmd.h"
#include "dungeon/ui/hud/InitHUDPoolCmd.h"
#include "platform/inject/CommandBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"
#include "userdata/records/InventoryData.h"

namespace dungeon {

// The order of the body matters: RoundStageIds reads the challenge table, so the table must be
// fetched and checked before the row is copied. The id goes to the mode state last, so a missing
// hero or table throws before this constructor changes the current dungeon there.
DailyChallengeModeLogic::DailyChallengeModeLogic(const config::DailyChallengeConfig::Dungeon& row,
                                                 std::shared_ptr<userdata::MainCharacterData> hero,
                                                 std::vector<int32_t> samples, ModeServices services)
    : CompanionModeLogic(std::move(services)), mainCharacterData(std::move(hero)), sampleIds(std::move(samples)) {
    core::NotNullReference::Check(mainCharacterData.get(), "MainCharacterData");
    configManager = companions.Configs();
    dailyChallengeConfig = configManager->GetConfig<config::DailyChallengeConfig>();
    core::NotNullReference::Check(dailyChallengeConfig.get(), "DailyChallengeConfig");
    dungeonInfo = row.WithStageIds(RoundStageIds());
    companions.Services().modeState->SetCurrentDailyChallengeDungeon(dungeonInfo.id);
}

DailyChallengeModeLogic::~DailyChallengeModeLogic() = default;

// Gives one entry per sample, in the same order and with duplicates kept, so index i stays the
// place of round i + 1. With samples {5, 9} and no row for 9, the result is {stage of 5,
// defaultStageId}. Dropping the unknown sample instead would shift later rounds and break the
// by-index reads in InitDailyChallengeBattleEnvironmentCmd.
std::vector<int32_t> DailyChallengeModeLogic::RoundStageIds() const {
    const int32_t defaultStageId = dailyChallengeConfig->GetConfigConstants().defaultStageId;
    std::vector<int32_t> stageIds;
    stageIds.reserve(sampleIds.size());
    for (const int32_t sampleId : sampleIds) {
        const config::DailyChallengeConfig::Sample* sample = nullptr;
        stageIds.push_back(dailyChallengeConfig->FindSampleById(sampleId, sample) ? sample->stageId : defaultStageId);
    }
    return stageIds;
}

// This list is written by hand beside the chain in MapBindingContext and nothing here ties the two
// together, so a step added, removed or moved in one must be changed in the other as well.
std::vector<std::string> DailyChallengeModeLogic::SetUpSequence() {
    return {"InitBattleEnvirnomentCmd",
            "InitDailyChallengeBattleEnvironmentCmd",
            "InitEntityWorldCmd",
            "InitEntityTemplateCmd",
            "InitBattleFieldSystemCmd",
            kInitDailyChallengeBattleSystemCmd,
            "InitBattleGizmoDrawCmd",
            "PreloadSkillPrefabCommand",
            "InitMonsterPoolCommand",
            "InitEffectPoolCommand",
            "InitHUDPrefabConfigCmd",
            "InitBattleInterfaceCmd",
            "InitHUDPoolCmd",
            "InitBoostItemCmd",
            "InitDailyChallengeBattleCameraCmd",
            "SpawnMainCharacterCmd",
            "SetMainCameraTargetCmd",
            "InitDungeonSystemCmd",
            "InitDailyChallengeDungeonSystemCmd",
            kInitDailyChallengeRewardSystemCmd,
            "InitDailyChallengeMetricCmd",
            "DailyChallengeModeFinishSetupDungeonCmd"};
}

// The stage order is translated through the table, not used as the round id itself. When the table
// has no match, roundId keeps its value and new monsters go on with the scales of the round
// before.
void DailyChallengeModeLogic::OnStageCycle(int32_t stageOrder, StageCycle cycle) {
    if (cycle != StageCycle::Start) return;
    if (const config::DailyChallengeConfig::Round* round = dailyChallengeConfig->GetRoundByStageOrder(stageOrder))
        roundId = round->id;
}

void DailyChallengeModeLogic::MapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                                                platform::inject::CommandBinder& commandBinder) {
    // These steps are optional: without a binding the result is null, and both places below fall
    // back to a pass-through that keeps the step's name in the sequence.
    const auto featureSteps = injectionBinder.TryGet<DailyChallengeBattleSteps>();
    auto sequence = commandBinder.Bind<FinishLoadDungeonSignal>();
    sequence.To<InitBattleEnvirnomentCmd>()
        .To<InitDailyChallengeBattleEnvironmentCmd>()
        .To<InitEntityWorldCmd>()
        .To<InitEntityTemplateCmd>()
        .To<InitBattleFieldSystemCmd>();
    // Either branch adds to the same sequence at this point, so the battle system step stays
    // between the battle field system and the gizmo drawing.
    if (featureSteps) {
        featureSteps->AppendBattleSystemStep(sequence);
    } else {
        sequence.To<SetupPassThrough<kInitDailyChallengeBattleSystemCmd>>();
    }
    sequence.To<InitBattleGizmoDrawCmd>()
        .To<PreloadSkillPrefabCommand>()
        .To<InitMonsterPoolCommand>()
        .To<InitEffectPoolCommand>()
        .To<InitHUDPrefabConfigCmd>()
        .To<InitBattleInterfaceCmd>()
        .To<InitHUDPoolCmd>()
        .To<InitBoostItemCmd>()
        .To<InitDailyChallengeBattleCameraCmd>()
        .To<SpawnMainCharacterCmd>()
        .To<SetMainCameraTargetCmd>()
        .To<InitDungeonSystemCmd>()
        .To<InitDailyChallengeDungeonSystemCmd>();
    // The reward step follows the dungeon system steps, as SetUpSequence lists it.
    if (featureSteps) {
        featureSteps->AppendRewardSystemStep(sequence);
    } else {
        sequence.To<SetupPassThrough<kInitDailyChallengeRewardSystemCmd>>();
    }
    // InSequence makes the bound steps run one after another. Later steps rely on this: the stage
    // listener needs the dungeon model that InitDungeonSystemCmd puts on the blackboard, and the
    // environment step holds back what follows while its samples load.
    sequence.To<InitDailyChallengeMetricCmd>().To<DailyChallengeModeFinishSetupDungeonCmd>().InSequence();
    companions.Make(*this, injectionBinder);
}

// Each call makes a new object from the run's copy, so the stages it sees are those of the rounds
// and not those of the table's row.
std::unique_ptr<IBattleEnvironmentAssetsPath> DailyChallengeModeLogic::BattleEnvironmentAssetsPath() {
    return std::make_unique<DailyChallengeEnvironmentAssetsPath>(dungeonInfo);
}

std::shared_ptr<config::MonsterData> DailyChallengeModeLogic::GenerateMonsterData(int32_t groupId, int32_t subId,
                                                                                  int32_t level,
                                                                                  config::ConfigManager& configs) {
    // The lookups below read through the mode's own configManager; the caller's registry is used
    // for this check and nothing else.
    RequireOwnTables(configManager, configs);
    auto basicStats = std::make_unique<DailyChalllengeModeFindMonsterBasicStats>(groupId, subId, configManager);
    // The value of roundId at this moment picks the scales, so a monster made before the next
    // stage's start event still gets those of the earlier round.
    auto levelStats = std::make_unique<DailyChalllengeModeFindMonsterLevelStats>(
        groupId, subId, level, dungeonInfo.GetDifficulty(), configManager, roundId);
    return std::make_shared<config::MonsterData>(groupId, subId, level, std::move(levelStats), std::move(basicStats));
}

// Reads the id back from the mode state, where the constructor stored it, and not from
// dungeonInfo.
int32_t DailyChallengeModeLogic::CurrentlyEnterDungeonId() {
    return companions.Services().modeState->GetCurrentDailyChallengeDungeon();
}

// For the run's own id, di points into this object and is valid only while the mode lives. When
// the id is unknown the method returns false and leaves di as the caller passed it.
bool DailyChallengeModeLogic::FindDungeonInfo(int32_t id, const config::IDungeonInfo*& di) {
    // The run's own row is its copy, with a stage per round.
    if (id == dungeonInfo.id) {
        di = &dungeonInfo;
        return true;
    }
    // A separate pointer is needed because the table search fills a pointer to its own row type,
    // which cannot bind to the interface pointer di.
    const config::DailyChallengeConfig::Dungeon* row = nullptr;
    if (!dailyChallengeConfig->FindDungeonById(id, row)) return false;
    di = row;
    return true;
}

const config::Stage& DailyChallengeModeLogic::GetStageInfo(int32_t stageId) {
    const config::Stage* stage = nullptr;
    const bool found = dailyChallengeConfig->FindStageById(stageId, stage);
    return FoundStage(found, stage, "daily challenge", stageId);
}

bool DailyChallengeModeLogic::IsCanResurrection() {
    return dailyChallengeConfig->GetConfigConstants().enableResurrectionInDungeon;
}

// Does nothing when the hero has no inventory data.
void DailyChallengeModeLogic::ConsumeBoostItem(userdata::BoostItemType type) {
    if (auto* stock = mainCharacterData->GetInventoryData()) stock->ConsumeBoostItem(type);
}

void DailyChallengeModeLogic::SetControllerLayoutId(int32_t layoutId) {
    if (auto* skills = mainCharacterData->GetCharacterSkillData()) skills->SetControllerLayoutId(layoutId);
}

}  // namespace dungeon
