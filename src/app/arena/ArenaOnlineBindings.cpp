/*
 * Connects the arena's online flows to the running game by filling ArenaOnlineServices and
 * ArenaRewardServices with functions and binding both as values. Most functions look up their
 * manager or table when called and fall back to null, an empty value or no action when it is
 * absent; the analytics figures for a fighter and its relics throw instead. Popup and input
 * signals are fetched during binding and captured. The functions keep a plain pointer to the
 * binder, so it must outlive them. BindArenaDuel later fetches the bound ArenaOnlineServices,
 * which fixes the order of the two calls.
 */
#include "app/arena/ArenaOnlineBindings.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "app/arena/ArenaSnapshotServices.h"
#include "app/hub/challengemap/ChallengeMapPopup.h"
#include "av/localization/LocalizationText.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/arena/ArenaConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/fighters/HeroData.h"
#include "config/stats/EntityAbilities.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/modes/tower/EnterBloodyTowerCmd.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/TutorialManager.h"
#include "features/arena/ArenaAnalytics.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaLeaderBoardCacheData.h"
#include "features/arena/ArenaRewardCommands.h"
#include "features/arena/ArenaSeasonEntry.h"
#include "features/arena/AutoSaveArenaCharacterData.h"
#include "features/arena/HeroArenaRecordPort.h"
#include "features/arena/PowerCalculator.h"
#include "features/arena/api/HttpEndPoints.h"
#include "features/campaign/CampaignSignals.h"
#include "features/equipment/UserDataUtils.h"
#include "features/tutorial/TutorialManager.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/dialogs/ErrorPopupSignal.h"
#include "services/rewards/AddRewardParameter.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/dialogs/WaitResponseManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/screens/ChallengeMapSignals.h"
#include "userdata/MainCharacterData.h"

namespace app {

namespace {

// Creates the singleton binding on first need and otherwise reuses the one present, so senders and
// listeners meet on one signal whichever side asked first.
template <class S>
std::shared_ptr<S> BoundSignal(platform::inject::InjectionBinder& binder) {
    if (!binder.HasBinding<S>()) binder.Bind<S>().ToSingleton();
    return binder.Get<S>();
}

// Gives a function that asks the service locator at each call, so a service registered or replaced
// after binding is still found. The pointer it returns is borrowed and carries no ownership;
// callers should use it at once and not store it.
template <class T>
std::function<T*()> ServiceOf() {
    return [] { return core::Service::Get<T>().get(); };
}

// The duel's analytics figures: the hero's stats with its equipment at its
// level, its worn relics by their skills at level 1, the engine's clock.
features::DuelFigures DuelFiguresOf(const platform::inject::InjectionBinder& binder,
                                    std::function<std::shared_ptr<config::ConfigManager>()> configManager) {
    const platform::inject::InjectionBinder* at = &binder;
    features::DuelFigures figures;
    // Missing progress or an unknown hero group throws, so an analytics event cannot carry made-up
    // stats. The same progress object supplies the level and the equipment figures, and the power
    // is calculated from the very stats that are reported.
    figures.fighter = [at](userdata::MainCharacterData& hero) {
        const auto progress = at->TryGet<dungeon::HeroProgress>();
        if (!progress) throw std::logic_error("the hero's progress is not bound");
        const auto data = UserDataUtils::GenerateHeroDataWithEquipment(hero, progress->Level(hero), *progress);
        if (!data) throw std::logic_error(fmt::format("hero group {0} is not in the hero tables", hero.groupId));
        const std::unique_ptr<config::EntityAbilities> stats = data->GetTotalStats();
        return services::PvpFighter::Of(*stats, features::PowerCalculator::Of(*stats).Calculate());
    };
    // Relic skills can be turned into slots only with the tables, so their absence is an error
    // here and not an empty list.
    figures.relics = [configManager = std::move(configManager)](userdata::MainCharacterData& hero) {
        const auto configs = configManager ? configManager() : nullptr;
        if (!configs) throw std::logic_error("the relics cannot be told without the tables");
        return dungeon::EnterBloodyTowerCmd::AncientSlots(config::AncientUtils::GetListAncientSkillEquipped(hero), *configs);
    };
    // With no clock bound the time is 0.0, so a duration taken from two such readings is 0 too.
    figures.now = [at] {
        const auto clock = at->TryGet<platform::engine::TimeSource>();
        return clock ? clock->ScaledSeconds() : 0.0;
    };
    return figures;
}

}  // namespace

void BindArenaOnline(platform::inject::InjectionBinder& binder, std::function<userdata::MainCharacterData*()> currentHero,
                     std::function<std::shared_ptr<config::ConfigManager>()> configManager) {
    // An arena port that is already bound stays in place.
    if (!binder.HasBinding<ui::ArenaPort>()) binder.Bind<ui::ArenaPort>().ToValue(std::make_shared<features::HeroArenaRecordPort>());
    const platform::inject::InjectionBinder* at = &binder;
    // The account owns the hero; the flows hold it only while it is current.
    const auto sharedHero = [currentHero]() -> std::shared_ptr<userdata::MainCharacterData> {
        userdata::MainCharacterData* hero = currentHero ? currentHero() : nullptr;
        return hero ? std::shared_ptr<userdata::MainCharacterData>(std::shared_ptr<void>(), hero) : nullptr;
    };
    // The database is passed as a function, so the default instance is resolved when a snapshot
    // needs it and not during binding.
    const auto snapshot = std::make_shared<features::SnapshotServices>(ArenaSnapshotServices(&binder, [] { return features::ArenaDatabase::Of(features::ArenaDatabase::Default()); }));
    const auto storage = std::make_shared<features::MainCharacterDataStorage>(*snapshot);

    auto online = std::make_shared<features::ArenaOnlineServices>();
    // New end points are made at each call from the constants of that moment; null tells the
    // caller that the configuration is not there yet.
    online->endPoints = [configManager]() -> std::shared_ptr<const features::HttpEndPoints> {
        const auto configs = configManager ? configManager() : nullptr;
        const auto constants = configs ? configs->GetConfig<config::GameConfigConstant>() : nullptr;
        return constants ? std::make_shared<features::ConstantConfigHttpEndPoints>(constants) : nullptr;
    };
    online->hero = sharedHero;
    online->season = ServiceOf<features::ArenaCurrentSeasonDataManager>();
    online->cache = ServiceOf<features::ArenaLeaderBoardCacheData>();
    // The cast only converts the service to its upload interface, and a null service stays null.
    online->upload = [] { return static_cast<features::PeriodicSnapshotUpload*>(core::Service::Get<features::AutoSaveArenaCharacterData>().get()); };
    // The function holds the shared pointer, which keeps the storage alive for as long as these
    // services exist; callers get a borrowed pointer.
    online->storage = [storage] { return storage.get(); };
    online->level = snapshot->level;
    online->power = snapshot->power;
    online->clientVersion = [configManager] {
        const auto configs = configManager ? configManager() : nullptr;
        return configs ? configs->Version() : std::string();
    };
    // Wait and release report under the same ARENA_API key, so a request that called wait must
    // reach release on failure as well as on success, or the manager is never told that it ended.
    online->wait = [at] {
        if (const auto waits = at->TryGet<ui::WaitResponseManager>()) waits->OnSendRequest(ui::WaitResponseManager::ARENA_API);
    };
    online->release = [at] {
        if (const auto waits = at->TryGet<ui::WaitResponseManager>()) waits->OnServerResponse(ui::WaitResponseManager::ARENA_API);
    };
    const auto showError = BoundSignal<services::ShowErrorPopupSignal>(binder);
    online->showError = [showError](const std::string& text, std::function<void()> onClick) {
        showError->Dispatch(services::ShowErrorPopupParameter{text, av::LocalizationText::BTN_OK(), std::move(onClick), true});
    };
    const auto tooltip = BoundSignal<dungeon::ShowTooltipPopupSignal>(binder);
    online->showTooltip = [tooltip](const std::string& text) { tooltip->Dispatch(dungeon::ShowTooltipParameter{text, 0.0f}); };
    // Without a popup manager the answer is false, as if the map were closed.
    online->challengeMapShown = [at] {
        const auto popups = at->TryGet<ui::PopupManager>();
        return popups && popups->IsShowPopup<ui::ChallengeMapPopup>();
    };
    const auto showMap = BoundSignal<ui::ShowChallengeMapPopupSignal>(binder);
    online->showChallengeMap = [showMap] { showMap->Dispatch(); };
    // Suspending belongs to the concrete tutorial manager and not to the port it is bound under,
    // hence the dynamic_cast. With no manager, or another implementation of the port, the call
    // does nothing.
    online->suspendTutorial = [at] {
        const auto tutorials = at->TryGet<dungeon::TutorialManager>();
        if (auto* manager = dynamic_cast<features::TutorialManager*>(tutorials.get()))
            manager->SetSuspendTutorial(features::CheckShowArenaPopupCmd::kArenaTutorialGroup);
    };
    const auto block = BoundSignal<ui::ShowBlockInputPopupSignal>(binder);
    const auto unblock = BoundSignal<ui::HideBlockInputPopupSignal>(binder);
    online->blockInput = [block] { block->Dispatch(); };
    online->unblockInput = [unblock] { unblock->Dispatch(); };
    // This signal is not created when missing, unlike those taken through BoundSignal: if nobody
    // bound it, there is no quest update to send.
    online->updateArenaQuest = [at] {
        if (const auto update = at->TryGet<campaign::UpdateCampaignArenaQuestSignal>()) update->Dispatch();
    };
    // The metric service is also looked up late, through the function given to ArenaAnalytics, so
    // it may be bound after the arena.
    online->metric = std::make_shared<features::ArenaAnalytics>([at] { return at->TryGet<services::Metric>(); },
                                                                DuelFiguresOf(binder, configManager));
    // Bound as a shared value, so all who fetch it see the same object and any later change to its
    // functions.
    binder.Bind<features::ArenaOnlineServices>().ToValue(online);

    features::ArenaRewardServices rewards;
    rewards.table = [configManager]() -> std::shared_ptr<const config::ArenaConfig> {
        const auto configs = configManager ? configManager() : nullptr;
        return configs ? configs->GetConfig<config::ArenaConfig>() : nullptr;
    };
    // The rewards take the account's raw accessor directly; the ownerless shared pointer is needed
    // only by the online services.
    rewards.hero = currentHero;
    rewards.addReward = BoundSignal<AddRewardFromItemInfoSignal>(binder);
    // The seasonal code falls back to 1 while no season manager is registered.
    rewards.seasonalCode = [] {
        const auto season = core::Service::Get<features::ArenaCurrentSeasonDataManager>();
        return season ? season->GetSeasonalCode() : 1;
    };
    binder.Bind<features::ArenaRewardServices>().ToValue(std::make_shared<features::ArenaRewardServices>(std::move(rewards)));
}

}  // namespace app
