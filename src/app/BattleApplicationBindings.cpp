#include "app/BattleApplicationBindings.h"
#include "app/login/CloudStartUpCommands.h"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "app/ads/LocalAds.h"
#include "app/arena/ArenaDuelBindings.h"
#include "app/context/AccountFeatureUnlocks.h"
#include "app/context/EntryInjectionName.h"
#include "app/hub/GameNotices.h"
#include "app/hub/HubPopupTables.h"
#include "app/hub/MainSceneBindings.h"
#include "app/hub/challengemap/ChallengeMapLockTypes.h"
#include "app/levelup/HeroRosterBinding.h"
#include "app/ports/EquipmentLoseGuideAdvice.h"
#include "app/raid/RaidApplication.h"
#include "app/rewards/ShellRewardBindings.h"
#include "app/run/FirstBattleSourcesBinding.h"
#include "app/run/SignatureMoveUnlocks.h"
#include "av/sound/SoundManager.h"
#include "battle/ai/tools/AIAssetLoading.h"
#include "battle/ai/tools/AITools.h"
#include "config/monsters/ShakeCameraConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "helpers/SplitText.h"
#include "core/routines/RoutineRunner.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/corpse/CorpseDataManager.h"
#include "dungeon/corpse/DeviceId.h"
#include "dungeon/drops/DungeonEquipmentDrops.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/WinPlayState.h"
#include "dungeon/signals/TowerSignals.h"
#include "dungeon/looks/CosmeticLookLoaders.h"
#include "dungeon/ui/popup/PopupStack.h"
#include "app/arena/ArenaOnlineBindings.h"
#include "features/arena/ui/ArenaBattleScreenBindings.h"
#include "features/companions/pets/PetGenerator.h"
#include "features/companions/soullink/GameSoulLink.h"
#include "features/dailychallenge/DailyChallengeApplication.h"
#include "features/achievement/InitAchievementLogicCmd.h"
#include "features/campaign/CampaignCommands.h"
#include "features/dailyquest/InitDailyQuestLogicCommand.h"
#include "features/crafting/CraftingRewardLookups.h"
#include "features/equipment/CurrentHeroInventory.h"
#include "features/equipment/GameEquipmentInventory.h"
#include "features/liveevents/SeasonalEventHooks.h"
#include "features/shop/ShopBattlePorts.h"
#include "features/shop/VideoPointPurchaseGate.h"
#include "features/tower/HeroTower.h"
#include "features/tower/TowerApplication.h"
#include "features/tower/TowerFloorEntry.h"
#include "app/assets/ToolAssetData.h"
#include "features/tutorial/TutorialConfig.h"
#include "features/tutorial/groups/TutorialGroups.h"
#include "features/tutorial/view/TutorialLayer.h"
#include "features/worldmap/WorldMapApplication.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/Context.h"
#include "platform/json/Mapper.h"
#include "platform/settings/Settings.h"
#include "platform/ui/UiEventSystem.h"
#include "services/state/PlayState.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "ui/dialogs/ShellDialogServices.h"
#include "ui/popup/PopupManager.h"
#include "ui/prompts/RatingDataManager.h"
#include "ui/settings/ChangeLanguagePopup.h"

namespace app {

namespace {

// The play state's hold on this context's parts: the configuration source
// and the battle mode played go when the context does, since the play state
// outlives every context.
class PlayStateLease {
public:
    // Hands the configuration source over at once, so the play state can use it as soon as the
    // lease exists, before the binder has stored either of them.
    PlayStateLease(std::shared_ptr<GameStaticData> playState, GameStaticData::ConfigManagerSource configs)
        : playState(std::move(playState)) {
        // The parameter of the same name was moved from in the initializer list and is empty by
        // now, so the call has to go through the member.
        this->playState->UseConfigManager(std::move(configs));
    }
    // Runs when the last holder of the lease lets go, which is normally the binder. Both settings
    // are cleared without asking who made them, so an old context's lease has to be gone before a
    // new context takes its own; otherwise the late clearing would wipe the new source.
    ~PlayStateLease() {
        playState->UseConfigManager({});
        playState->SetBattleModeLogic(nullptr);
    }
    // A copy would clear the play state when it died while the other lease was still in use.
    // Deleting the copies also keeps the compiler from supplying moves, so a lease stays where it
    // was built and is passed around by shared pointer.
    PlayStateLease(const PlayStateLease&) = delete;
    PlayStateLease& operator=(const PlayStateLease&) = delete;

private:
    // A shared hold, so the play state is still alive when the destructor makes its two calls on
    // it.
    std::shared_ptr<GameStaticData> playState;
};

// The binder shares the part without owning it.
template <class T>
std::shared_ptr<T> Unowned(T& part) {
    // The aliasing constructor pairs an empty owner with the part's address. The result tests as
    // non-null but has a use count of 0 and never deletes the part, which must therefore outlive
    // each copy of the pointer. A weak_ptr taken from it counts as expired from the start.
    return std::shared_ptr<T>(std::shared_ptr<void>(), &part);
}

// The game's effect table, or none (logged) when it is missing or malformed.
std::shared_ptr<skills::HackToolsForEffector> LoadEffectTable(core::ResourcesLoader& resources) {
    // A missing text and a text that does not parse are told apart only in the log; the caller
    // gets null for both and needs a single test.
    const auto text = config::LoadBuiltInText(resources.Assets(), skills::HackToolsForEffector::kResourcePath);
    if (!text) {
        core::DLog::LogError(fmt::format("Missing effect table '{0}'", skills::HackToolsForEffector::kResourcePath));
        return nullptr;
    }
    auto table = skills::HackToolsForEffector::Read(*text);
    if (!table.Ok()) {
        core::DLog::LogError(table.ErrorMessage());
        return nullptr;
    }
    // The result is cast to an rvalue so that the table can be moved into its shared home instead
    // of copied. This comes after the Ok() test, since only a good result has a value to take.
    return std::make_shared<skills::HackToolsForEffector>(std::move(table).Value());
}

// The camera-shake presets, or none (logged) when the asset is missing or
// malformed: the battle then shakes nothing.
std::shared_ptr<config::ShakeCameraConfig> LoadShakePresets(core::ResourcesLoader& resources) {
    const auto text = config::LoadBuiltInText(resources.Assets(), config::ShakeCameraConfig::kResourcePath);
    if (!text) {
        core::DLog::LogError(fmt::format("Missing camera-shake presets '{0}'", config::ShakeCameraConfig::kResourcePath));
        return nullptr;
    }
    // Unlike the effect table, which has its own reader, the presets go through the general JSON
    // mapper. A failure comes back as a result with a message, not as null.
    auto presets = platform::json::Read<config::ShakeCameraConfig>(*text);
    if (!presets.Ok()) {
        core::DLog::LogError(presets.ErrorMessage());
        return nullptr;
    }
    return std::make_shared<config::ShakeCameraConfig>(std::move(presets).Value());
}

// The application's own parts: the context, the scene, the sub-systems, the
// popup stack, the battle's tables, sounds, clock, touch handling and
// device, the remote configuration, the advertising network, the corpse
// store, the application's signals and the play state.
void BindApplicationParts(platform::inject::Context& context, const BattleApplicationParts& parts) {
    platform::inject::InjectionBinder& binder = context.Injection();
    // The binder is reached through this same context, so an owning pointer here would have the
    // context keep itself alive.
    binder.Bind<platform::inject::Context>().ToValue(Unowned(context));
    binder.Bind<platform::engine::Scene>().ToValue(Unowned(parts.scene));
    // The application context's start binds the sub-systems itself.
    if (!binder.HasBinding<core::ResourcesLoader>()) binder.Bind<core::ResourcesLoader>().ToValue(Unowned(parts.resources));
    // The test and the binding both use the name. A system bound without a name would not count
    // here, and a request without the name does not ask for this binding.
    if (!binder.HasBinding<core::DefaultSystem>("EntryDefaultSystem"))
        binder.Bind<core::DefaultSystem>().ToValue(Unowned(parts.system)).ToName("EntryDefaultSystem");
    if (!binder.HasBinding<core::RoutineRunner>()) binder.Bind<core::RoutineRunner>().ToValue(Unowned(parts.routines));
    // The one popup stack of every scene.
    if (!binder.HasBinding<ui::PopupManager>()) {
        // One object is bound under two types, so code asking for the manager and code asking for
        // the battle's stack push to and pop from the same popups. The hub's tables are added
        // before either binding makes it reachable.
        auto popups = std::make_shared<ui::PopupManager>(parts.standIns.sounds);
        AddHubPopupTables(*popups, binder);
        binder.Bind<ui::PopupManager>().ToValue(popups);
        binder.Bind<dungeon::PopupStack>().ToValue(popups);
    }
    // A null table leaves the type unbound, so a request for it finds no binding instead of a
    // bound null pointer. The shake presets below are treated the same way.
    if (auto effectTable = LoadEffectTable(parts.resources))
        binder.Bind<skills::HackToolsForEffector>().ToValue(std::move(effectTable));
    if (auto shakePresets = LoadShakePresets(parts.resources))
        binder.Bind<config::ShakeCameraConfig>().ToValue(std::move(shakePresets));
    // This loader returns a result and not a pointer, so its error is logged here. The variable
    // declared in the condition is still in scope in the else branch, which is where its message
    // is read.
    if (auto aiRecords = battle::LoadAIEditorTools(parts.resources.Assets()); aiRecords.Ok())
        binder.Bind<battle::AITools>().ToValue(std::make_shared<battle::AITools>(std::move(aiRecords).Value()));
    else
        core::DLog::LogError(aiRecords.ErrorMessage());
    // The sounds, the clock, the touch handling and the device are optional. Each pointer is
    // tested before it is dereferenced, and a null one simply adds no binding here.
    if (parts.standIns.sounds) binder.Bind<av::SoundManager>().ToValue(Unowned(*parts.standIns.sounds));
    if (parts.standIns.time) binder.Bind<platform::engine::TimeSource>().ToValue(Unowned(*parts.standIns.time));
    if (parts.interfaceEvents) binder.Bind<platform::ui::UiEventSystem>().ToValue(Unowned(*parts.interfaceEvents));
    if (parts.device) {
        binder.Bind<platform::engine::Device>().ToValue(Unowned(*parts.device));
        // Outside links open only when the player's settings allow them.
        const auto settings = core::Service::Get<platform::Settings>();
        // Links stay closed unless the switch is present and on: with no settings service, or with
        // the switch never set, the value falls back to false.
        const bool allowLinks = settings && settings->Switch(platform::engine::Application::kAllowExternalLinksSetting).value_or(false);
        const auto packages = settings ? settings->Text(platform::engine::Application::kInstalledPackagesSetting) : std::nullopt;
        // The package list is split at commas only when there is text in it, so "first,second"
        // becomes two entries, while a missing or empty setting gives an empty list.
        binder.Bind<platform::engine::Application>().ToValue(std::make_shared<platform::engine::Application>(
            *parts.device, allowLinks, packages && !packages->empty() ? helpers::SplitText(*packages, ',') : std::vector<std::string>{}));
    }
    SharedRemoteConfig(binder);
    // The settings go in as a raw pointer, which is null when no settings service is registered.
    BindAds(binder, core::Service::Get<platform::Settings>().get());
    // The store is built even without a device or a cloud database; it then receives null in their
    // place. It is bound under two types, so the corpses written and the lose logic's recognition
    // work on the same object.
    if (!binder.HasBinding<dungeon::CorpseDataManager>()) {
        auto corpses = std::make_shared<dungeon::CorpseDataManager>(dungeon::CorpseDataManager::Services{
            parts.cloudDatabase, parts.device ? std::make_shared<dungeon::corpse::DeviceId>(*parts.device) : nullptr,
            parts.standIns.configManager, {}, {}});
        binder.Bind<dungeon::CorpseDataManager>().ToValue(corpses);
        binder.Bind<dungeon::CorpseRecognition>().ToValue(corpses);
    }
    // The application's own signals the battle's commands dispatch.
    if (!binder.HasBinding<dungeon::ShowTooltipPopupSignal>()) binder.Bind<dungeon::ShowTooltipPopupSignal>().ToSingleton();
    if (!binder.HasBinding<dungeon::EnterBloodyTowerSignal>()) binder.Bind<dungeon::EnterBloodyTowerSignal>().ToSingleton();
    // If the context's start already bound a play state, this block is skipped, lease included.
    // The win marks below then come from that bound object, and stay unbound if it is not of this
    // application's own type.
    if (!binder.HasBinding<dungeon::GameStaticData>()) {
        const std::shared_ptr<GameStaticData> playState = PlayState();
        // The lease is bound only to tie its life to the binder's: nothing here asks for it again,
        // and its destructor does the work.
        binder.Bind<PlayStateLease>().ToValue(std::make_shared<PlayStateLease>(playState, parts.standIns.configManager));
        binder.Bind<dungeon::GameStaticData>().ToValue(std::static_pointer_cast<dungeon::GameStaticData>(playState));
    }
    // The marks a win leaves for the menus are the play state's.
    if (!binder.HasBinding<dungeon::WinPlayState>())
        if (auto playState = std::dynamic_pointer_cast<GameStaticData>(binder.Get<dungeon::GameStaticData>()))
            binder.Bind<dungeon::WinPlayState>().ToValue(std::static_pointer_cast<dungeon::WinPlayState>(playState));
}

}  // namespace

std::vector<std::string> BindBattleApplication(platform::inject::Context& context, const BattleApplicationParts& parts) {
    platform::inject::InjectionBinder& binder = context.Injection();
    // The battle's context is a child: it sees these too.
    const platform::inject::InjectionBinder::CrossContextScope shared(binder);
    const StandInSources& sources = parts.standIns;
    // The scope object above lives until this function returns, so these bindings and the ones
    // below are all made under it. A binding made after the return is not covered.
    BindApplicationParts(context, parts);
    // The owners, one line each: they bind before the stand-ins, which then
    // take only the ports no owner serves.
    ui::BindPromptServices(binder);
    ui::BindChangeLanguagePopup(binder);
    ui::BindShellDialogServices(context);
    ui::BindChallengeMapLockTypes(binder);
    features::BindWorldMapApplication(binder, sources.configManager, sources.currentHero, sources.worldMap);
    features::BindCurrentHeroInventory(binder, sources.currentHero, sources.configManager);
    features::BindCraftingRewardLookups(binder, sources.configManager);
    // The lambda asks for the play state each time it is called, so it yields the logic set at
    // that moment and not the one present during binding.
    dungeon::BindDungeonEquipmentDrops(binder, sources.configManager,
                                       [] { return PlayState()->GetCharacterGenerateEquipmentLogic(); });
    features::BindGameEquipmentInventory(binder, sources.configManager);
    BindEquipmentLoseGuideAdvice(binder, sources.configManager);
    BindRewardsAndLevelUps(binder);
    BindHeroRoster(binder, sources.currentHero, sources.configManager);
    BindSignatureMoveUnlocks(binder, sources.configManager);
    BindRaidApplication(binder, sources.configManager, sources.currentHero);
    BindArenaOnline(binder, sources.currentHero, sources.configManager);
    BindArenaDuel(binder, sources.configManager);
    features::BindArenaBattleScreens(binder);
    dungeon::BindCosmeticLookLoaders(binder, sources.configManager);
    dailyquest::BindDailyQuestMetrics(binder);
    achievement::BindAchievementPorts(binder, sources.currentHero, sources.configManager);
    campaign::BindCampaignMetrics(binder);
    features::BindInGamePayments(binder);
    features::BindShopBattlePorts(binder, sources.configManager);
    features::BindPetGenerator(binder, sources.configManager);
    features::BindSoulLinks(binder);
    features::BindSeasonalEventHooks(binder);
    features::BindTutorialManager(binder);
    BindFirstBattleSources(binder);
    // The mask's alpha is also read on each call. While no tutorial configuration is loaded, the
    // default of a freshly built TutorialConfig is used, so the layer gets a value either way.
    features::AttachTutorialLayer(binder, [] {
        return ToolAssetData::tutorialConfig ? ToolAssetData::tutorialConfig->blaskMaskAlpha
                                             : features::TutorialConfig{}.blaskMaskAlpha;
    });
    // The stand-ins, and, one line each, what reads the ports as it binds.
    std::vector<std::string> standIns = BindStandIns(binder, sources);
    BindAccountFeatureUnlocks(binder, sources.configManager, sources.currentHero);
    // The system is looked up in the binder and not taken from the parts, so one that was bound
    // before this function ran is the one the notices get.
    BindSceneEntryNotices(binder, parts.routines,
                          binder.TryGet<core::DefaultSystem>(EntryInjectionName::ENTRY_DEFAULT_SYSTEM),
                          sources.configManager, sources.currentHero);
    features::BindHeroTower(binder, sources.currentHero, sources.configManager);
    ui::BindMainSceneHub(binder, sources.currentHero);
    features::BindTowerApplication(binder, sources.currentHero);
    features::BindDailyChallengeApplication(binder);
    return standIns;
}

}  // namespace app
