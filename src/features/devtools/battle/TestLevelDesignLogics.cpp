/*
 * Sends the exits of a level-design battle back to its scene and turns a won run into what the win
 * effect needs. Both classes check their services on construction, so their methods use them
 * without looking again. On a win, OnExcute reads the run's record from the blackboard, builds the
 * result and then the cinematic data from it, and hands both on by signal. The record is not among
 * the checked services: it is looked up at the time of use.
 */
#include "features/devtools/battle/TestLevelDesignLogics.h"

#include <memory>
#include <optional>

#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/leveldesign/TestLevelDesignConfigs.h"
#include "core/NotNullReference.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/run/DungeonWinCinematicData.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/stars/StarRules.h"
#include "features/devtools/LevelDesignTestSignalManager.h"
#include "userdata/MainCharacterData.h"

namespace features {
namespace {

dungeon::DungeonDataManager& RecordOf(const dungeon::DungeonService& board) {
    auto* record = board.GetEntry<dungeon::DungeonDataManager*>(dungeon::DungeonService::Keys::DUNGEON_DATA_MANAGER);
    core::NotNullReference::Check(record, "DungeonDataManager");
    return *record;
}

}  // namespace

TestLevelDesignBattleInterfaceLogic::TestLevelDesignBattleInterfaceLogic(
    Services services, std::shared_ptr<LevelDesignTestSignalManager> signals)
    : TrialBattleInterfaceLogic(services), signals(std::move(signals)) {
    // The parameter of the same name has been moved from and is empty by now, so the check has to
    // read the member through `this`.
    core::NotNullReference::Check(this->signals.get(), "LevelDesignTestSignalManager");
}

void TestLevelDesignBattleInterfaceLogic::Back() {
    // Checked on leaving, not on construction: a manager without this signal still lets the battle
    // be set up.
    core::NotNullReference::Check(signals->LoadTestLevelDesignSceneSignal.get(), "LoadTestLevelDesignSceneSignal");
    signals->LoadTestLevelDesignSceneSignal->Dispatch();
}

OnTestLevelDesignWinLogic::OnTestLevelDesignWinLogic(Services services) : services(std::move(services)) {
    core::NotNullReference::Check(this->services.board, "dungeonService");
    core::NotNullReference::Check(this->services.levelDesign.get(), "TestLevelDesignDungeonConfig");
    core::NotNullReference::Check(this->services.dungeons.get(), "DungeonConfig");
    core::NotNullReference::Check(this->services.hero, "MainCharacterData");
    core::NotNullReference::Check(this->services.setEnableWarningMask, "SetEnableWarningMaskSignal");
    core::NotNullReference::Check(this->services.showDungeonWinEffect, "ShowDungeonWinEffectSignal");
}

dungeon::DungeonWinParameter OnTestLevelDesignWinLogic::GenerateDungeonWinParameter() const {
    const dungeon::DungeonDataManager& record = RecordOf(*services.board);
    const int32_t damageTaken = record.GetDamageTaken();
    const int32_t playTime = record.GetTimePlayed();
    // The damage is divided by this for the health star: 30 taken of 120 gives 0.25. The share
    // isn't capped, so 150 of 120 gives 1.25.
    const float maxHp = record.GetMaxHp();
    const auto timeThreshold = static_cast<float>(services.levelDesign->GetDungeonById(0).averageTime);
    const auto hpThreshold = static_cast<float>(services.dungeons->GetDungeonConfigConstant().ruleStarHpThreshold);
    // A hero without health lost none of it.
    const float lostShare = maxHp > 0.0f ? static_cast<float>(damageTaken) / maxHp : 0.0f;
    return dungeon::DungeonWinParameter(
        record.GetDisplayName(), services.hero->GetExp(), 0, 0, 0, 0, 0, damageTaken, playTime,
        std::make_unique<dungeon::CompleteAllObjectiveStarRule>(),
        std::make_unique<dungeon::ClearWithinTimeStarRule>(timeThreshold, static_cast<float>(playTime)),
        std::make_unique<dungeon::DamageTakenStarRule>(hpThreshold, lostShare), nullptr, std::nullopt);
}

void OnTestLevelDesignWinLogic::OnExcute() {
    auto won = std::make_shared<dungeon::DungeonWinParameter>(GenerateDungeonWinParameter());
    // The cinematic data reads the finished result, so `won` has to exist first. Both are shared
    // pointers, so a listener can keep them after this method returns.
    auto cinematic = std::make_shared<const dungeon::DungeonWinCinematicData>(RecordOf(*services.board), *won);
    services.setEnableWarningMask->Dispatch(false);
    services.showDungeonWinEffect->Dispatch(won, cinematic);
}

}  // namespace features
