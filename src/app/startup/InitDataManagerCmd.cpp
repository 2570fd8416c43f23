#include "app/startup/InitDataManagerCmd.h"

#include <stdexcept>

#include "app/context/EntryInjectionName.h"
#include "app/context/StartCommand.h"
#include "app/daily/PlayTimeManager.h"
#include "app/state/PlayState.h"
#include "core/ApplicationHandler.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/loop/GameLoopSubSytem.h"
#include "core/signals/SignalManager.h"
#include "core/subsystems/DefaultSystem.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaLeaderBoardCacheData.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/AutoSaveArenaCharacterData.h"
#include "features/arena/CacheMainCharacterDataManager.h"
#include "features/arena/DuelArenaStaticData.h"
#include "features/dailychallenge/DailyChallengeSignalManager.h"
#include "features/devtools/LevelDesignTestSignalManager.h"
#include "features/raidboss/AutoSaveRaidCharacterData.h"
#include "features/raidboss/RaidBossSignalManager.h"
#include "features/raidboss/RaidCurrentSeasonDataManager.h"
#include "features/raidboss/RaidDataManager.h"
#include "features/raidboss/RaidLeaderboardCacheData.h"
#include "features/shell/ShellNotBuilt.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/CheckNewDayManager.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/cloud/LoginFlows.h"
#include "userdata/records/CompressedSections.h"

namespace app {

namespace {

// Registers the manager under its own type and answers it.
template <class T>
std::shared_ptr<T> Register(std::shared_ptr<T> manager) {
    core::Service::Set<T>(manager);
    return manager;
}

// Writes the current account now, when one is set.
void ForceSaveOf(const std::weak_ptr<userdata::SaveAndLoadDataController>& saves) {
    const auto controller = saves.lock();
    if (controller && controller->Target()) controller->ForceSave();
}

// Takes the registered observer of type T off the clock.
template <class T>
void Unobserve(core::GameLoopSubSytem& clock) {
    if (const auto observer = core::Service::Get<T>()) clock.UnregisterSimTimeObserver(*observer);
}

}  // namespace

InitDataManagerCmd::InitDataManagerCmd(const platform::inject::InjectionBinder& injector)
    : signalManager_(injector.Get<core::SignalManager>(EntryInjectionName::ENTRY_SIGNAL_MANAGER)),
      raidBossSignals_(injector.TryGet<features::RaidBossSignalManager>()),
      dailyChallengeSignals_(injector.TryGet<features::DailyChallengeSignalManager>()),
      levelDesignTestSignals_(injector.TryGet<features::LevelDesignTestSignalManager>()),
      system_(injector.Get<core::DefaultSystem>(EntryInjectionName::ENTRY_DEFAULT_SYSTEM)),
      sources_(injector.Get<SubSystemSources>()),
      onThroughNewDaySignal_(injector.Get<userdata::OnThroughNewDaySignal>()),
      getArenaLeaderBoardDataSignal_(injector.TryGet<features::GetArenaLeaderBoardDataSignal>()),
      onSaveToCloudSuccessSignal_(injector.TryGet<features::OnSaveToCloudSuccessSignal>()) {}

void InitDataManagerCmd::Execute() {
    if (!sources_->folder || !sources_->time)
        throw std::invalid_argument("The managers need the data folder and the clock");
    // The play state is the process's one (the application's start made it).
    PlayState();
    Register(signalManager_);
    if (raidBossSignals_) Register(raidBossSignals_);
    if (dailyChallengeSignals_) Register(dailyChallengeSignals_);
    // The saves' controller is made here and registered with the other
    // managers; the account it writes comes later in the start-up.
    userdata::RegisterCompressedSectionTypes();
    const auto saves = std::make_shared<userdata::SaveAndLoadDataController>(
        *sources_->folder, [] { return PlayState()->GetCurrentScene().value_or(""); });
    if (core::ApplicationHandler* application = core::ApplicationHandler::instance()) {
        const std::weak_ptr<userdata::SaveAndLoadDataController> weak = saves;
        application->ListenOnQuit([weak] { ForceSaveOf(weak); });
        application->ListenOnPause([weak] { ForceSaveOf(weak); });
    }
    Register(saves);
    const platform::engine::TimeSource& time = *sources_->time;
    const auto arenaBoards =
        Register(std::make_shared<features::ArenaLeaderBoardCacheData>(time, getArenaLeaderBoardDataSignal_));
    Register(std::make_shared<features::ArenaCurrentSeasonDataManager>(time));
    Register(std::make_shared<features::CacheMainCharacterDataManager>());
    Register(std::make_shared<features::DuelArenaStaticData>());
    Register(std::make_shared<features::RaidCurrentSeasonDataManager>(time));
    const auto raidBoards = Register(std::make_shared<features::RaidLeaderboardCacheData>(
        time, raidBossSignals_ ? raidBossSignals_->GetRaidLeaderboardDataSignal : nullptr));
    Register(std::make_shared<features::RaidDataManager>());
    if (levelDesignTestSignals_) Register(levelDesignTestSignals_);
    const auto newDay = Register(std::make_shared<userdata::CheckNewDayManager>(*onThroughNewDaySignal_));
    const auto logins = Register(std::make_shared<userdata::cloud::LoginDataManager>());
    core::GameLoopSubSytem& clock = system_->GetSubSystem<core::GameLoopSubSytem>();
    clock.RegisterSimTimeObserver(*newDay);
    const auto cloudSave = Register(std::make_shared<userdata::cloud::AutoSaveCloudManager>(*logins));
    clock.RegisterSimTimeObserver(*cloudSave);
    // The snapshot uploads have no storage until the arena's and the raid's
    // snapshots are in the game; they upload nothing meanwhile.
    const auto arenaUpload =
        Register(std::make_shared<features::AutoSaveArenaCharacterData>(nullptr, onSaveToCloudSuccessSignal_));
    const auto raidUpload =
        Register(std::make_shared<features::AutoSaveRaidCharacterData>(nullptr, onSaveToCloudSuccessSignal_));
    const auto playTime = Register(std::make_shared<PlayTimeManager>(time));
    clock.RegisterSimTimeObserver(*arenaUpload);
    clock.RegisterSimTimeObserver(*arenaBoards);
    clock.RegisterSimTimeObserver(*saves);
    clock.RegisterSimTimeObserver(*raidUpload);
    clock.RegisterSimTimeObserver(*raidBoards);
    clock.RegisterSimTimeObserver(*playTime);
    core::DLog::Log("Managers registered: SignalManager, RaidBossSignalManager, SaveAndLoadDataController, "
                    "ArenaLeaderBoardCacheData, ArenaCurrentSeasonDataManager, CacheMainCharacterDataManager, "
                    "DuelArenaStaticData, RaidCurrentSeasonDataManager, RaidLeaderboardCacheData, RaidDataManager, "
                    "CheckNewDayManager, LoginDataManager, AutoSaveCloudManager, AutoSaveArenaCharacterData, "
                    "AutoSaveRaidCharacterData, PlayTimeManager");
    core::DLog::Log("Clock observers in order: CheckNewDayManager, AutoSaveCloudManager, AutoSaveArenaCharacterData, "
                    "ArenaLeaderBoardCacheData, SaveAndLoadDataController, AutoSaveRaidCharacterData, "
                    "RaidLeaderboardCacheData, PlayTimeManager");
}

void InitDataManagerCmd::ReleaseManagers() {
    // The clock lets go of its observers first, while the container runs.
    if (const auto system = core::Service::Get<core::DefaultSystem>()) {
        core::GameLoopSubSytem& clock = system->GetSubSystem<core::GameLoopSubSytem>();
        Unobserve<userdata::CheckNewDayManager>(clock);
        Unobserve<userdata::cloud::AutoSaveCloudManager>(clock);
        Unobserve<features::AutoSaveArenaCharacterData>(clock);
        Unobserve<features::ArenaLeaderBoardCacheData>(clock);
        Unobserve<userdata::SaveAndLoadDataController>(clock);
        Unobserve<features::AutoSaveRaidCharacterData>(clock);
        Unobserve<features::RaidLeaderboardCacheData>(clock);
        Unobserve<PlayTimeManager>(clock);
    }
    core::Service::Unset<PlayTimeManager>();
    core::Service::Unset<features::AutoSaveRaidCharacterData>();
    core::Service::Unset<features::AutoSaveArenaCharacterData>();
    core::Service::Unset<userdata::cloud::AutoSaveCloudManager>();
    core::Service::Unset<userdata::cloud::LoginDataManager>();
    core::Service::Unset<userdata::CheckNewDayManager>();
    core::Service::Unset<features::RaidDataManager>();
    core::Service::Unset<features::RaidLeaderboardCacheData>();
    core::Service::Unset<features::RaidCurrentSeasonDataManager>();
    core::Service::Unset<features::DuelArenaStaticData>();
    core::Service::Unset<features::CacheMainCharacterDataManager>();
    core::Service::Unset<features::ArenaCurrentSeasonDataManager>();
    core::Service::Unset<features::ArenaLeaderBoardCacheData>();
    core::Service::Unset<userdata::SaveAndLoadDataController>();
    core::Service::Unset<userdata::UserData>();
    core::Service::Unset<features::LevelDesignTestSignalManager>();
    core::Service::Unset<features::DailyChallengeSignalManager>();
    core::Service::Unset<features::RaidBossSignalManager>();
    core::Service::Unset<core::SignalManager>();
}

}  // namespace app
