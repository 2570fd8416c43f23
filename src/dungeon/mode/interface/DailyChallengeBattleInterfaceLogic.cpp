/*
 * Answers the battle screens' questions for one daily challenge, holding its own copy of the
 * dungeon row. Instantiate announces the object to the battle interface, after which the screens
 * call back for texts, buttons and exits. The round line reads the run's record at each call,
 * while the exits dispatch popup signals, the pause exit first asking which live events are
 * available.
 */
#include "dungeon/mode/interface/DailyChallengeBattleInterfaceLogic.h"

#include <fmt/format.h>

#include "av/localization/Localization.h"
#include "core/NotNullReference.h"
#include "dungeon/mode/interface/AnnounceDungeonInterface.h"
#include "dungeon/ports/ChallengePopupSignals.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"

namespace dungeon {

namespace {

// The invasion popup's do-nothing answers, made once for the process.
const ShowPopupNotifyParameter& DoNothingNotify() {
    // Built on the first call and kept until the process ends, so the reference handed to Dispatch
    // never points to a destroyed object, even after this logic has gone.
    static const ShowPopupNotifyParameter notify{[] {}, [] {}};
    return notify;
}

}  // namespace

DailyChallengeBattleInterfaceLogic::DailyChallengeBattleInterfaceLogic(config::DailyChallengeConfig::Dungeon dungeon,
                                                                       Services services)
    : dungeon_(std::move(dungeon)),
      services_(services),
      buttonContainer_(kWinButtonsPath, services.resources, services.scene) {
    // The loader and scene are not listed here because the button row checks them in its own
    // constructor, which runs earlier.
    core::NotNullReference::Check(services_.localization, "localization");
    core::NotNullReference::Check(services_.board, "dungeonService");
    core::NotNullReference::Check(services_.liveEvents, "liveEvents");
    core::NotNullReference::Check(services_.showDailyChallengePopup, "ShowDailyChallengePopupSignal");
    core::NotNullReference::Check(services_.showMainDemonPopup, "ShowMainDemonPopupSignal");
}

void DailyChallengeBattleInterfaceLogic::Instantiate() { AnnounceDungeonInterface(*services_.board, *this); }

void DailyChallengeBattleInterfaceLogic::InstantiateButtonInWinPopup(platform::engine::SceneObject& parent) {
    buttonContainer_.Instantiate(parent);
}

void DailyChallengeBattleInterfaceLogic::SetActiveButtonInWinPopup(bool active) { buttonContainer_.SetActive(active); }

void DailyChallengeBattleInterfaceLogic::DungeonPausePopupExit() {
    // The war event is asked first and wins: when both events are available, the daily challenge's
    // popup opens. The return below keeps the exit from opening two popups.
    if (!services_.liveEvents->IsWarEventAvailable() && services_.liveEvents->IsDemonInvasionAvailable()) {
        services_.showMainDemonPopup->Dispatch(DoNothingNotify());
        return;
    }
    services_.showDailyChallengePopup->Dispatch();
}

void DailyChallengeBattleInterfaceLogic::DungeonLosePopupClickExit() { services_.showDailyChallengePopup->Dispatch(); }

std::string DailyChallengeBattleInterfaceLogic::GetStageDesc() {
    auto* record = services_.board->GetEntry<DungeonDataManager*>(DungeonService::Keys::DUNGEON_DATA_MANAGER);
    core::NotNullReference::Check(record, "dungeonDataManager");
    // The total is the number of stage ids in the row, so stage 3 of a row with five ids gives the
    // ROUND text followed by "3/5". The record must be on the blackboard by the time this is
    // called.
    return fmt::format("{0} {1}/{2}", services_.localization->GetString("ROUND", true), record->GetCurrentStage(),
                       dungeon_.stageIds.size());
}

}  // namespace dungeon
