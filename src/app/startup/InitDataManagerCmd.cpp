/*
 * Builds the process-wide managers, registers them in core::Service and puts nine of them on the
 * game clock; ReleaseManagers undoes this. Execute passes nearly every manager through Register,
 * which stores it under its type and notes its name for the log. Some managers are built from
 * earlier ones, as the cloud save is from the login manager, so the order of the calls matters.
 * Signal managers come from the injector, while others are made here from the data folder, clock,
 * binder and cloud in the shared sources. ReleaseManagers takes the observers off the clock before
 * it unsets anything.
 */
#include "app/startup/InitDataManagerCmd.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/context/EntryInjectionName.h"
#include "app/context/StartCommand.h"
#include "app/arena/ArenaSnapshotServices.h"
#include "app/currency/CurrentAccount.h"
#include "app/daily/PlayTimeManager.h"
#include "app/levelup/CharacterLevelUpCacheData.h"
#include "app/login/CloudPlatform.h"
#include "app/login/CloudStartUpCommands.h"
#include "app/login/SocialSurroundings.h"
#include "core/ApplicationHandler.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/loop/GameLoopSubSytem.h"
#include "core/signals/SignalManager.h"
#include "core/subsystems/DefaultSystem.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaLeaderBoardCacheData.h"
#include "features/arena/ArenaRecordFile.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/AutoSaveArenaCharacterData.h"
#include "features/arena/CacheMainCharacterDataManager.h"
#include "features/arena/DuelArenaStaticData.h"
#include "features/arena/api/ArenaDatabase.h"
#include "features/arena/api/MainCharacterDataStorage.h"
#include "features/companions/AncientEnhanceMaterialData.h"
#include "features/companions/MemoryShardSignalManager.h"
#include "features/companions/SoulLinkDataManager.h"
#include "features/companions/TrainMasteryDataManager.h"
#include "features/crafting/CraftingDataManager.h"
#include "features/crafting/CraftingSignalManager.h"
#include "features/crafting/RuneDataManager.h"
#include "features/crafting/RuneSignalManager.h"
#include "features/dailychallenge/DailyChallengeSignalManager.h"
#ifdef GAME_DEVELOPER_TOOLS
#include "features/devtools/LevelDesignTestSignalManager.h"
#endif
#include "features/equipment/AwakenEquipmentMaterialData.h"
#include "features/equipment/CosmeticGalleryPopupDataManager.h"
#include "features/heroroster/NewSkillUnlockDataManager.h"
#include "features/heroroster/NewSkillUnlockNotifyData.h"
#include "features/liveevents/CurrentLiveEventIds.h"
#include "features/liveevents/DemonInvasionSignalManager.h"
#include "features/liveevents/EventLoginSignalManager.h"
#include "features/liveevents/EventShopSignalManager.h"
#include "features/liveevents/EventWarSignalManager.h"
#include "features/liveevents/XmasOnlineTimer.h"
#include "features/raidboss/AutoSaveRaidCharacterData.h"
#include "features/raidboss/RaidBossSignalManager.h"
#include "features/raidboss/RaidCurrentSeasonDataManager.h"
#include "features/raidboss/RaidDataManager.h"
#include "features/raidboss/RaidLeaderboardCacheData.h"
#include "features/shop/BundlePackageOneProductNotifyManager.h"
#include "features/shop/PackagePlayTestData.h"
#include "features/tutorial/TutorialManager.h"
#include "features/tutorial/groups/TutorialGroups.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/TypeName.h"
#include "platform/json/Mapper.h"
#include "services/analytics/MarketingMetricManager.h"
#include "services/clouddata/CloudDataSignals.h"
#include "services/state/PlayState.h"
#include "userdata/CheckNewDayManager.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/cloud/LoginFlows.h"
#include "userdata/records/CompressedSections.h"

namespace app {

namespace {

// Writes the current account now, when one is set.
void ForceSaveOf(const std::weak_ptr<userdata::SaveAndLoadDataController>& saves) {
    // The pointer is weak, so a quit or pause that comes after the controller is gone does
    // nothing. A controller without a target is skipped too, which covers the time before the
    // account is loaded.
    const auto controller = saves.lock();
    if (controller && controller->Target()) controller->ForceSave();
}

// Takes the registered observer of type T off the clock.
template <class T>
void Unobserve(core::GameLoopSubSytem& clock) {
    // The observer is found through the container, so this has to run before its type is unset. A
    // manager that was not registered is skipped.
    if (const auto observer = core::Service::Get<T>()) clock.UnregisterSimTimeObserver(*observer);
}

// The type's own name, without its namespaces.
template <class T>
std::string ShortName() {
    const std::string name = platform::inject::TypeName<T>();
    // For features::TutorialManager the last separator is at index 8, so the text from index 10
    // on, TutorialManager, is returned. A name without a separator comes back whole.
    const std::size_t last = name.rfind("::");
    return last == std::string::npos ? name : name.substr(last + 2);
}

}  // namespace

// Members fetched with TryGet may be null. Execute registers the optional signal managers only
// when present, while the two optional signals are passed on to their users as they are, null
// included.
InitDataManagerCmd::InitDataManagerCmd(const platform::inject::InjectionBinder& injector)
    : signalManager_(injector.Get<core::SignalManager>(EntryInjectionName::ENTRY_SIGNAL_MANAGER)),
      raidBossSignals_(injector.TryGet<features::RaidBossSignalManager>()),
      dailyChallengeSignals_(injector.TryGet<features::DailyChallengeSignalManager>()),
      memoryShardSignals_(injector.Get<features::MemoryShardSignalManager>()),
      runeSignals_(injector.Get<features::RuneSignalManager>()),
      craftingSignals_(injector.Get<features::CraftingSignalManager>()),
      eventWarSignals_(injector.Get<features::EventWarSignalManager>()),
      eventLoginSignals_(injector.Get<features::EventLoginSignalManager>()),
      eventShopSignals_(injector.Get<features::EventShopSignalManager>()),
      demonInvasionSignals_(injector.Get<features::DemonInvasionSignalManager>()),
#ifdef GAME_DEVELOPER_TOOLS
      levelDesignTestSignals_(injector.TryGet<features::LevelDesignTestSignalManager>()),
#endif
      system_(injector.Get<core::DefaultSystem>(EntryInjectionName::ENTRY_DEFAULT_SYSTEM)),
      sources_(injector.Get<SubSystemSources>()),
      onThroughNewDaySignal_(injector.Get<userdata::OnThroughNewDaySignal>()),
      getArenaLeaderBoardDataSignal_(injector.TryGet<features::GetArenaLeaderBoardDataSignal>()),
      onSaveToCloudSuccessSignal_(injector.TryGet<features::OnSaveToCloudSuccessSignal>()) {}

// T is the key in the container, so a caller who wants a port type as the key names it explicitly,
// as is done for LiveEventIds. The manager is returned so that Execute can go on wiring it.
template <class T>
std::shared_ptr<T> InitDataManagerCmd::Register(std::shared_ptr<T> manager) {
    core::Service::Set<T>(manager);
    registered_.push_back(ShortName<T>());
    return manager;
}

void InitDataManagerCmd::Execute() {
    // Checked before anything is registered, because both pointers are dereferenced below without
    // another test.
    if (!sources_->folder || !sources_->time)
        throw std::invalid_argument("The managers need the data folder and the clock");
    platform::inject::InjectionBinder* const binder = sources_->binder;
    registered_.clear();
    // The play state is the process's one: the first look-up registers it.
    PlayState();
    // PlayState() does its own registering, so only the name is added by hand here.
    registered_.push_back(ShortName<GameStaticData>());
    Register(std::make_shared<features::PackagePlayTestData>(false, false));
    Register(signalManager_);
    if (raidBossSignals_) Register(raidBossSignals_);
    if (dailyChallengeSignals_) Register(dailyChallengeSignals_);
    // The saves' controller is made here and registered with the other
    // managers; the account it writes comes later in the start-up.
    userdata::RegisterCompressedSectionTypes();
    // The callback looks the scene up when it is called, not now, and gives an empty text when
    // there is none.
    const auto saves = std::make_shared<userdata::SaveAndLoadDataController>(
        *sources_->folder, [] { return PlayState()->GetCurrentScene().value_or(""); });
    // The hooks hold weak pointers, so they do not keep the controller alive after ReleaseManagers
    // has unset it. Without an application handler no hooks are set.
    if (core::ApplicationHandler* application = core::ApplicationHandler::instance()) {
        const std::weak_ptr<userdata::SaveAndLoadDataController> weak = saves;
        application->ListenOnQuit([weak] { ForceSaveOf(weak); });
        application->ListenOnPause([weak] { ForceSaveOf(weak); });
    }
    Register(std::make_shared<CharacterLevelUpCacheData>());
    Register(std::make_shared<features::NewSkillUnlockDataManager>());
    Register(saves);
    Register(std::make_shared<features::NewSkillUnlockNotifyData>());
    // The application's bindings may have made and registered it already.
    features::TutorialManagerOfProcess();
    // The look-up above may have returned an existing manager, so Register is not used and only
    // the name goes into the list.
    registered_.push_back(ShortName<features::TutorialManager>());
    const auto lostDungeonOffer = Register(std::make_shared<features::BundlePackageOneProductNotifyManager>());
    // The battle's loss reaches the registered offer through its port, and
    // every tutorial key raised by the battle or a screen the manager.
    if (binder) {
        // The port resolves to the very object held in core::Service, not to a second one.
        // Unbinding first makes a repeated run replace the binding.
        binder->Unbind<dungeon::DungeonLoseBundleOffer>();
        binder->Bind<dungeon::DungeonLoseBundleOffer>().ToValue(lostDungeonOffer).CrossContext();
        features::BindTutorialManager(*binder);
    }
    Register(memoryShardSignals_);
    Register(runeSignals_);
    Register(std::make_shared<features::RuneDataManager>());
    Register(std::make_shared<features::CosmeticGalleryPopupDataManager>());
    Register(std::make_shared<features::AwakenEquipmentMaterialData>());
    const platform::engine::TimeSource& time = *sources_->time;
    // The duel records follow the selected hero; their heroes are read back
    // through the snapshot checks.
    const features::SnapshotServices recordServices = ArenaSnapshotServices(binder, nullptr);
    features::ArenaLeaderBoardCacheData::RecordSetup records;
    records.file = std::make_shared<features::ArenaRecordFile>(*sources_->folder, recordServices);
    // The selected hero is looked up whenever the callback runs, so a switch of hero changes the
    // id without rebuilding the cache. With no hero the id is an empty string.
    records.userId = [] {
        const userdata::MainCharacterData* hero = CurrentHero();
        return hero ? features::ArenaUtilities::GetCharacterId(*hero) : std::string();
    };
    // The power function is handed a hero it could write to, while this callback gets a const one;
    // the deep clone takes any changes. Without a power service records.power stays unset.
    if (recordServices.power) records.power = [power = recordServices.power](const userdata::MainCharacterData& hero) {
        userdata::MainCharacterData copy = platform::json::DeepClone(hero);
        return power(copy);
    };
    // The setup is moved into the cache here, so records must not be read afterwards.
    const auto arenaBoards =
        Register(std::make_shared<features::ArenaLeaderBoardCacheData>(time, getArenaLeaderBoardDataSignal_, std::move(records)));
    Register(std::make_shared<features::ArenaCurrentSeasonDataManager>(time));
    Register(std::make_shared<features::CacheMainCharacterDataManager>());
    Register(std::make_shared<features::TrainMasteryDataManager>());
    Register(std::make_shared<features::DuelArenaStaticData>());
    Register(craftingSignals_);
    Register(std::make_shared<features::CraftingDataManager>());
    Register(std::make_shared<features::RaidCurrentSeasonDataManager>(time));
    // Without the raid's signal manager the cache is made with a null request signal.
    const auto raidBoards = Register(std::make_shared<features::RaidLeaderboardCacheData>(
        time, raidBossSignals_ ? raidBossSignals_->GetRaidLeaderboardDataSignal : nullptr));
    Register(std::make_shared<features::RaidDataManager>());
    Register(std::make_shared<features::AncientEnhanceMaterialData>());
    Register(std::make_shared<features::SoulLinkDataManager>());
    // The marketing thresholds are read from the remote configuration at the
    // first question, once it has its values.
    Register(std::make_shared<services::MarketingMetricManager>([binder]() -> std::optional<std::string> {
        // The callback keeps the raw binder pointer, so the binder has to outlive the marketing
        // manager's questions. With no binder the answer is empty instead of a value from the
        // remote configuration.
        if (!binder) return std::nullopt;
        return SharedRemoteConfig(*binder)->GetValue(services::MarketingMetricManager::kParametersKey).StringValue();
    }));
#ifdef GAME_DEVELOPER_TOOLS
    if (levelDesignTestSignals_) Register(levelDesignTestSignals_);
#endif
    Register(eventWarSignals_);
    Register(eventLoginSignals_);
    Register(eventShopSignals_);
    Register(demonInvasionSignals_);
    // The key is the port type LiveEventIds, not CurrentLiveEventIds; look-ups and the unset in
    // ReleaseManagers have to use the same type. Without a binder nothing is registered for it.
    if (binder) Register<userdata::LiveEventIds>(std::make_shared<features::CurrentLiveEventIds>(*binder));
    // The social network's service of the cloud's sign-in, on the texts of
    // the current language.
    if (sources_->cloud && sources_->cloud->social) {
        sources_->cloud->social->UseSurroundings(SocialSurroundings(binder));
        PlayState()->UseSocial(sources_->cloud->social);
    }
    // Runs with or without a cloud service, and comes after UseSocial so that a service handed
    // over above is already in place.
    PlayState()->InitSocial();
    const auto newDay = Register(std::make_shared<userdata::CheckNewDayManager>(*onThroughNewDaySignal_));
    // Has to exist before the cloud save, which is constructed from it; ReleaseManagers unsets the
    // two in the opposite order.
    const auto logins = Register(std::make_shared<userdata::cloud::LoginDataManager>());
    core::GameLoopSubSytem& clock = system_->GetSubSystem<core::GameLoopSubSytem>();
    // The new-day check goes on the clock first, ahead of the saves and uploads.
    clock.RegisterSimTimeObserver(*newDay);
    const auto cloudSave = Register(std::make_shared<userdata::cloud::AutoSaveCloudManager>(*logins));
    clock.RegisterSimTimeObserver(*cloudSave);
    // The snapshot uploads: the arena's to the default instance, the raid's
    // to its own.
    const features::DatabaseSource arenaDatabase = CloudDatabaseSource(sources_->cloud, platform::cloud::CloudService::kDefaultDatabaseUrl);
    // The same source serves ArenaDatabase and the arena's upload storage below. ReleaseManagers
    // puts nullptr back, since this setting is not held by a manager in the container.
    features::ArenaDatabase::Use(arenaDatabase);
    const auto arenaUpload = Register(std::make_shared<features::AutoSaveArenaCharacterData>(
        std::make_shared<features::MainCharacterDataStorage>(ArenaSnapshotServices(binder, arenaDatabase)), onSaveToCloudSuccessSignal_));
    // Built like the arena's upload, but with the raid's own storage type; both share one success
    // signal.
    const auto raidUpload = Register(std::make_shared<features::AutoSaveRaidCharacterData>(
        std::make_shared<features::RaidMainCharacterDataStorage>(ArenaSnapshotServices(binder, RaidCloudDatabaseSource(sources_->cloud))),
        onSaveToCloudSuccessSignal_));
    const auto seasonalOnline = Register(std::make_shared<features::XmasOnlineTimer>());
    const auto playTime = Register(std::make_shared<PlayTimeManager>(time));
    // These seven are added once they all exist, in an order of their own: the arena upload goes
    // ahead of the arena boards although it was made later.
    clock.RegisterSimTimeObserver(*arenaUpload);
    clock.RegisterSimTimeObserver(*arenaBoards);
    clock.RegisterSimTimeObserver(*saves);
    clock.RegisterSimTimeObserver(*raidUpload);
    clock.RegisterSimTimeObserver(*raidBoards);
    clock.RegisterSimTimeObserver(*seasonalOnline);
    clock.RegisterSimTimeObserver(*playTime);
    // The list follows registration order, so it begins with GameStaticData, PackagePlayTestData,
    // SignalManager. Absent optional managers do not appear.
    core::DLog::Log(fmt::format("Managers registered: {0}", fmt::join(registered_, ", ")));
    // This text is fixed, not built from the clock; a change to the RegisterSimTimeObserver calls
    // needs the same change here.
    core::DLog::Log("Clock observers in order: CheckNewDayManager, AutoSaveCloudManager, AutoSaveArenaCharacterData, "
                    "ArenaLeaderBoardCacheData, SaveAndLoadDataController, AutoSaveRaidCharacterData, "
                    "RaidLeaderboardCacheData, XmasOnlineTimer, PlayTimeManager");
}

// Everything is found through core::Service, so nothing stored in the command by Execute is
// needed. The order is close to the reverse of registration, so that a user such as the cloud save
// goes before what it was built on.
void InitDataManagerCmd::ReleaseManagers() {
    // The clock lets go of its observers first, while the container runs.
    if (const auto system = core::Service::Get<core::DefaultSystem>()) {
        core::GameLoopSubSytem& clock = system->GetSubSystem<core::GameLoopSubSytem>();
        // The nine observers from Execute are listed in the same order; one added there needs its
        // line here, or the clock would keep a registration for a manager that is being dropped.
        Unobserve<userdata::CheckNewDayManager>(clock);
        Unobserve<userdata::cloud::AutoSaveCloudManager>(clock);
        Unobserve<features::AutoSaveArenaCharacterData>(clock);
        Unobserve<features::ArenaLeaderBoardCacheData>(clock);
        Unobserve<userdata::SaveAndLoadDataController>(clock);
        Unobserve<features::AutoSaveRaidCharacterData>(clock);
        Unobserve<features::RaidLeaderboardCacheData>(clock);
        Unobserve<features::XmasOnlineTimer>(clock);
        Unobserve<PlayTimeManager>(clock);
    }
    core::Service::Unset<PlayTimeManager>();
    core::Service::Unset<features::XmasOnlineTimer>();
    core::Service::Unset<features::AutoSaveRaidCharacterData>();
    core::Service::Unset<features::AutoSaveArenaCharacterData>();
    // Clears the source set by Execute, once the arena upload that used the same one is unset.
    features::ArenaDatabase::Use(nullptr);
    core::Service::Unset<userdata::cloud::AutoSaveCloudManager>();
    core::Service::Unset<userdata::cloud::LoginDataManager>();
    core::Service::Unset<userdata::CheckNewDayManager>();
    core::Service::Unset<features::DemonInvasionSignalManager>();
    core::Service::Unset<userdata::LiveEventIds>();
    core::Service::Unset<features::EventShopSignalManager>();
    core::Service::Unset<features::EventLoginSignalManager>();
    core::Service::Unset<features::EventWarSignalManager>();
#ifdef GAME_DEVELOPER_TOOLS
    core::Service::Unset<features::LevelDesignTestSignalManager>();
#endif
    core::Service::Unset<services::MarketingMetricManager>();
    core::Service::Unset<features::SoulLinkDataManager>();
    core::Service::Unset<features::AncientEnhanceMaterialData>();
    core::Service::Unset<features::RaidDataManager>();
    core::Service::Unset<features::RaidLeaderboardCacheData>();
    core::Service::Unset<features::RaidCurrentSeasonDataManager>();
    core::Service::Unset<features::CraftingDataManager>();
    core::Service::Unset<features::CraftingSignalManager>();
    core::Service::Unset<features::DuelArenaStaticData>();
    core::Service::Unset<features::TrainMasteryDataManager>();
    core::Service::Unset<features::CacheMainCharacterDataManager>();
    core::Service::Unset<features::ArenaCurrentSeasonDataManager>();
    core::Service::Unset<features::ArenaLeaderBoardCacheData>();
    core::Service::Unset<features::AwakenEquipmentMaterialData>();
    core::Service::Unset<features::CosmeticGalleryPopupDataManager>();
    core::Service::Unset<features::RuneDataManager>();
    core::Service::Unset<features::RuneSignalManager>();
    core::Service::Unset<features::MemoryShardSignalManager>();
    core::Service::Unset<features::BundlePackageOneProductNotifyManager>();
    core::Service::Unset<features::TutorialManager>();
    core::Service::Unset<features::NewSkillUnlockNotifyData>();
    // The save controller is dropped before the account, its save target, which is unset a few
    // lines below.
    core::Service::Unset<userdata::SaveAndLoadDataController>();
    core::Service::Unset<features::NewSkillUnlockDataManager>();
    core::Service::Unset<CharacterLevelUpCacheData>();
    // The account is registered by CheckInitOrLoadUserDataCmd::SetUserData, not by Execute; it is
    // released here along with the managers that worked on it.
    core::Service::Unset<userdata::UserData>();
    core::Service::Unset<features::DailyChallengeSignalManager>();
    core::Service::Unset<features::RaidBossSignalManager>();
    core::Service::Unset<core::SignalManager>();
    core::Service::Unset<features::PackagePlayTestData>();
}

}  // namespace app
