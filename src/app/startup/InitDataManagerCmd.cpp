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
#include "features/dailychallenge/DailyChallengeSignalManager.h"
#include "features/equipment/AwakenEquipmentMaterialData.h"
#include "features/equipment/CosmeticGalleryPopupDataManager.h"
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

}  // namespace

InitDataManagerCmd::InitDataManagerCmd(const platform::inject::InjectionBinder& injector)
    : signalManager_(injector.Get<core::SignalManager>(EntryInjectionName::ENTRY_SIGNAL_MANAGER)),
      dailyChallengeSignals_(injector.TryGet<features::DailyChallengeSignalManager>()),
      system_(injector.Get<core::DefaultSystem>(EntryInjectionName::ENTRY_DEFAULT_SYSTEM)),
      sources_(injector.Get<SubSystemSources>()),
      onThroughNewDaySignal_(injector.Get<userdata::OnThroughNewDaySignal>()) {}

void InitDataManagerCmd::Execute() {
    if (!sources_->folder || !sources_->time)
        throw std::invalid_argument("The managers need the data folder and the clock");
    // The play state is the process's one (the application's start made it).
    PlayState();
    Register(signalManager_);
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
    Register(std::make_shared<features::CosmeticGalleryPopupDataManager>());
    Register(std::make_shared<features::AwakenEquipmentMaterialData>());
    const auto newDay = Register(std::make_shared<userdata::CheckNewDayManager>(*onThroughNewDaySignal_));
    const auto logins = Register(std::make_shared<userdata::cloud::LoginDataManager>());
    core::GameLoopSubSytem& clock = system_->GetSubSystem<core::GameLoopSubSytem>();
    clock.RegisterSimTimeObserver(*newDay);
    const auto cloudSave = Register(std::make_shared<userdata::cloud::AutoSaveCloudManager>(*logins));
    clock.RegisterSimTimeObserver(*cloudSave);
    const auto playTime = Register(std::make_shared<PlayTimeManager>(*sources_->time));
    clock.RegisterSimTimeObserver(*saves);
    clock.RegisterSimTimeObserver(*playTime);
    core::DLog::Log("Managers registered: SignalManager, SaveAndLoadDataController, CheckNewDayManager, "
                    "LoginDataManager, AutoSaveCloudManager, PlayTimeManager");
    core::DLog::Log("Clock observers in order: CheckNewDayManager, AutoSaveCloudManager, SaveAndLoadDataController, "
                    "PlayTimeManager");
}

void InitDataManagerCmd::ReleaseManagers() {
    // The clock lets go of its observers first, while the container runs.
    if (const auto system = core::Service::Get<core::DefaultSystem>()) {
        core::GameLoopSubSytem& clock = system->GetSubSystem<core::GameLoopSubSytem>();
        if (const auto newDay = core::Service::Get<userdata::CheckNewDayManager>()) clock.UnregisterSimTimeObserver(*newDay);
        if (const auto cloudSave = core::Service::Get<userdata::cloud::AutoSaveCloudManager>())
            clock.UnregisterSimTimeObserver(*cloudSave);
        if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) clock.UnregisterSimTimeObserver(*saves);
        if (const auto playTime = core::Service::Get<PlayTimeManager>()) clock.UnregisterSimTimeObserver(*playTime);
    }
    core::Service::Unset<PlayTimeManager>();
    core::Service::Unset<userdata::cloud::AutoSaveCloudManager>();
    core::Service::Unset<userdata::cloud::LoginDataManager>();
    core::Service::Unset<userdata::CheckNewDayManager>();
    core::Service::Unset<features::AwakenEquipmentMaterialData>();
    core::Service::Unset<features::CosmeticGalleryPopupDataManager>();
    core::Service::Unset<userdata::SaveAndLoadDataController>();
    core::Service::Unset<userdata::UserData>();
    core::Service::Unset<features::DailyChallengeSignalManager>();
    core::Service::Unset<core::SignalManager>();
}

}  // namespace app
