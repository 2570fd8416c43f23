/*
 * Looks up the parts a won battle needs once, in Of, and then books the win through them: rewards,
 * anniversary quest progress, the win effect and the save. Of throws on the first part the binder
 * lacks, so the member functions use their pointers unchecked; a default-made WinBookings has null
 * parts and must not be used. The run's record and the configuration registry are not kept but
 * fetched anew on each call, from the board and the play state.
 */
#include "dungeon/win/WinBookings.h"

#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/Service.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/LiveEventsPort.h"
#include "dungeon/ports/RewardGrantsPort.h"
#include "dungeon/ports/WinPlayState.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/run/DungeonWinCinematicData.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "config/registry/ConfigManager.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/json/Mapper.h"
#include "userdata/SaveAndLoadDataController.h"

namespace dungeon {

WinBookings WinBookings::Of(const platform::inject::InjectionBinder& binder) {
    WinBookings bookings;
    bookings.board = RequiredPart<DungeonService>(binder, "DungeonService");
    // Only the raw pointer is kept, so another owner has to keep the play state alive for as long
    // as these bookings are used.
    bookings.playState = RequiredPart<GameStaticData>(binder, "GameStaticData").get();
    bookings.rewardGrants = RequiredPart<RewardGrants>(binder, "RewardGrants");
    bookings.addCharacterSoulSignal = RequiredPart<AddCharacterSoulSignal>(binder, "AddCharacterSoulSignal");
    bookings.seasonalEvents = RequiredPart<SeasonalEvents>(binder, "SeasonalEvents");
    bookings.winPlayState = RequiredPart<WinPlayState>(binder, "WinPlayState");
    bookings.setEnableWarningMaskSignal = RequiredPart<SetEnableWarningMaskSignal>(binder, "SetEnableWarningMaskSignal");
    bookings.showDungeonWinEffectSignal = RequiredPart<ShowDungeonWinEffectSignal>(binder, "ShowDungeonWinEffectSignal");
    bookings.updateFirstAnniversaryQuestProgressSignal =
        RequiredPart<UpdateFirstAnniversaryQuestProgressSignal>(binder, "UpdateFirstAnniversaryQuestProgressSignal");
    return bookings;
}

DungeonDataManager& WinBookings::Record() const {
    // The board hands out a plain pointer, so the reference returned lasts no longer than the
    // run's record itself. An entry holding null throws here instead of failing at a later use.
    auto* record = board->GetEntry<DungeonDataManager*>(DungeonService::Keys::DUNGEON_DATA_MANAGER);
    core::NotNullReference::Check(record, "DungeonDataManager");
    return *record;
}

std::shared_ptr<config::ConfigManager> WinBookings::Configs() const {
    auto configs = playState->GetConfigManager();
    core::NotNullReference::Check(configs.get(), "ConfigManager");
    return configs;
}

void WinBookings::AddRewards(const std::vector<userdata::ItemInfo>& rewards, SoulChangeSources source,
                             userdata::RewardReason reason) const {
    AddRewardParameter parameter;
    // Each item is cloned in depth, so the granted items stay as drawn even if the caller later
    // rewrites its list, as a conversion for display does in place.
    for (const userdata::ItemInfo& item : rewards)
        parameter.ItemInfos.push_back(std::make_shared<const userdata::ItemInfo>(platform::json::DeepClone(item)));
    parameter.finish = [] {};
    parameter.showPopup = false;
    parameter.source = SoulChangeSourcesMethods::Value(source);
    parameter.rewardReason = reason;
    rewardGrants->AddRewardFromItemInfo(std::move(parameter));
}

void WinBookings::UpdateFirstAnniversaryQuest(QuestType played) const {
    // With the event off this returns before the record is touched, so no board entry is needed
    // then.
    if (!seasonalEvents->IsEnableQuestEvent()) return;
    updateFirstAnniversaryQuestProgressSignal->Dispatch(played, 1);
    updateFirstAnniversaryQuestProgressSignal->Dispatch(QuestType::KILL_MONSTER,
                                                        Record().GetDungeonMonsterKilledManager().GetListMonsterKilled());
}

void WinBookings::StartWinEffect(std::shared_ptr<DungeonWinParameter> parameter) const {
    // The cinematic data must be built before the dispatch: it reads the win parameter, and the
    // move below leaves that pointer null.
    auto cinematicData = std::make_shared<const DungeonWinCinematicData>(Record(), *parameter);
    setEnableWarningMaskSignal->Dispatch(false);
    showDungeonWinEffectSignal->Dispatch(std::move(parameter), std::move(cinematicData));
}

void WinBookings::ForceSave() {
    // The save controller comes from the global services and not from the binder, which is why
    // this can be static and needs no bookings.
    const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>();
    if (!saves) {
        core::DLog::LogError("The won battle could not be saved: the game has no save controller");
        return;
    }
    saves->ForceSave();
}

}  // namespace dungeon
