/*
 * Carries the settled configuration into objects that exist independently of it.
 * FinishCheckConfigCmd marks the check as done, binds the language choice, dispatches two signals
 * and then passes intervals to the cloud save, arena and raid timers found in core::Service. A
 * missing table or timer is skipped, which leaves the period concerned as it was.
 * FinishInitGameSystemCmd later dispatches the signal that ends the chain the first command
 * started.
 */
#include "app/startup/FinishCheckConfigCmd.h"

#include "app/context/StartCommand.h"
#include "av/localization/AutomaticLanguageChoice.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/arena/ArenaConfig.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/arena/ArenaLeaderBoardCacheData.h"
#include "features/arena/AutoSaveArenaCharacterData.h"
#include "features/raidboss/AutoSaveRaidCharacterData.h"
#include "features/raidboss/RaidLeaderboardCacheData.h"
#include "platform/inject/InjectionBinder.h"
#include "services/online/OnlineSignals.h"
#include "services/startup/StartUpSignals.h"
#include "services/state/PlayState.h"
#include "userdata/cloud/LoginFlows.h"

namespace app {

namespace {

// Gives the registered timer of type T its period in seconds.
template <class T>
void UpdateCooldown(float cooldown) {
    // A timer that is not registered is passed over, so the configuration can be applied whichever
    // managers exist.
    if (const auto timer = core::Service::Get<T>()) timer->UpdateCooldown(cooldown);
}

}  // namespace

FinishCheckConfigCmd::FinishCheckConfigCmd(const platform::inject::InjectionBinder& injector)
    : application_(injector.Get<SubSystemSources>()->binder),
      onFinishCheckConfigSignal_(injector.Get<app::OnFinishCheckConfigSignal>()),
      adjustAdsControllerConfigSignal_(injector.Get<features::AdjustAdsControllerConfigSignal>()) {}

void FinishCheckConfigCmd::Execute() {
    const std::shared_ptr<GameStaticData> playState = PlayState();
    // Set before either signal goes out, so what they start already finds the check marked as
    // done.
    playState->hasCheckConfig = true;
    const auto constants = playState->GetConfig<config::GameConfigConstant>();
    // The title's language check, at the end of the chain started next,
    // chooses by the settled tables and the device.
    if (application_) {
        // The choice is filled in and bound before the dispatch below, because the chain started
        // there ends in the check that reads it. Without a game configuration its flag keeps the
        // default of AutomaticLanguageChoice.
        auto choice = std::make_shared<av::AutomaticLanguageChoice>();
        if (constants && constants->config) choice->enableSelectLanguageWhenInit = constants->config->enableSelectLanguageWhenInit;
        choice->deviceLanguage = av::SystemLanguage();
        application_->Unbind<av::AutomaticLanguageChoice>();
        application_->Bind<av::AutomaticLanguageChoice>().ToValue(choice).CrossContext();
    }
    onFinishCheckConfigSignal_->Dispatch();
    adjustAdsControllerConfigSignal_->Dispatch();
    const auto cloudSave = core::Service::Get<userdata::cloud::AutoSaveCloudManager>();
    // The table, its inner config and the manager can each be absent, and then the cloud save
    // keeps its present intervals.
    if (constants && constants->config && cloudSave) {
        cloudSave->UpdateTimeDelaySave(static_cast<int32_t>(constants->config->intervalAutoSaveToCloud),
                                       static_cast<int32_t>(constants->config->intervalSaveToCloud));
    }
    if (const auto arena = playState->GetConfig<config::ArenaConfig>()) {
        const config::ArenaConstantConfig& arenaConstants = arena->GetArenaConstantConfig();
        // One table feeds two timers: the save period goes to the snapshot upload, the refresh
        // period to the cached leaderboard.
        UpdateCooldown<features::AutoSaveArenaCharacterData>(static_cast<float>(arenaConstants.cooldownSaveData));
        UpdateCooldown<features::ArenaLeaderBoardCacheData>(static_cast<float>(arenaConstants.cooldownRefreshLeaderboard));
    }
    if (const auto raid = playState->GetConfig<config::RaidBossConfig>()) {
        const config::RaidBossConfig::Constants& raidConstants = raid->GetConfigConstants();
        UpdateCooldown<features::AutoSaveRaidCharacterData>(raidConstants.cooldownSaveData);
        UpdateCooldown<features::RaidLeaderboardCacheData>(raidConstants.cooldownRefreshLeaderboard);
    }
}

FinishInitGameSystemCmd::FinishInitGameSystemCmd(const platform::inject::InjectionBinder& injector)
    : finishPrepareToLoginSignal_(injector.Get<app::FinishPrepareToLoginSignal>()) {}

void FinishInitGameSystemCmd::Execute() {
    finishPrepareToLoginSignal_->Dispatch();
    core::DLog::Log("finish");
}

}  // namespace app
