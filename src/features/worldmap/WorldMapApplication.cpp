/*
 * Binds what the world map needs into the application's binder: first the progress behind the
 * battle's ports, then the signals and services of the node entry and the boost switches. The
 * progress object is made at once, while the service bundles are bound as factories that run on
 * demand. Both halves reach the hero through a callback instead of a stored pointer, so the hero
 * is looked up at the time of the call. A separate function adds the screens' content check to a
 * caller's list.
 */
#include "features/worldmap/WorldMapApplication.h"

#include <utility>
#include <vector>

#include "config/economy/relics/AncientUtils.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/WorldMapProgress.h"
#include "features/worldmap/BoostItemCmds.h"
#include "features/worldmap/EnterAdventureDungeonCmd.h"
#include "features/worldmap/HeroWorldMapProgress.h"
#include "features/worldmap/ScreenContentCheck.h"
#include "features/worldmap/WorldMapAdventureMode.h"
#include "services/analytics/Metric.h"
#include "features/worldmap/WorldMapSignals.h"
#include "features/worldmap/WorldMapUtils.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/GameStaticData.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SaveAndLoadDataController.h"

namespace features {

namespace {

void BindWorldMapProgress(platform::inject::InjectionBinder& application,
                          std::function<userdata::WorldMapData*()> worldMap,
                          std::function<std::shared_ptr<config::ConfigManager>()> configManager) {
    const auto analytics = services::BoundMetric(application);
    // The progress refers to the analytics facade the binder holds, which
    // outlives it with the binder.
    auto progress = std::make_shared<HeroWorldMapProgress>(std::move(worldMap), std::move(configManager), *analytics);
    // Each port is tested on its own, so a binder that already has one still gets the other. When
    // both are bound here they share one progress object, so a change made through one port is
    // visible through the other.
    if (!application.HasBinding<dungeon::WorldMapProgress>())
        application.Bind<dungeon::WorldMapProgress>().ToValue(progress).CrossContext();
    if (!application.HasBinding<dungeon::WorldMapNodes>())
        application.Bind<dungeon::WorldMapNodes>().ToValue(progress).CrossContext();
}

// A plain function whose address serves both the node entry and the boost switches, so the two
// write the same choices in the play state.
void SetUseBoostItem(userdata::BoostItemType type, bool isUse) { app::GameStaticData::SetUseBoostItem(type, isUse); }

EnterAdventureDungeonCmd::Services NodeEntryServices(platform::inject::InjectionBinder& application,
                                                     const std::function<userdata::MainCharacterData*()>& currentHero) {
    EnterAdventureDungeonCmd::Services services;
    services.playState = application.Get<dungeon::GameStaticData>().get();
    services.setUseBoostItem = &SetUseBoostItem;
    services.currentHero = currentHero;
    services.heroProgress = application.Get<dungeon::HeroProgress>().get();
    services.equippedAncients = [](userdata::MainCharacterData& hero) { return config::AncientUtils::GetListAncientSkillEquipped(hero); };
    // The save controller is looked up at each request, not once. With none registered the request
    // does nothing and reports no error.
    services.requestSave = [] {
        if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->Save();
    };
    // The hero is asked for when a mode is made, so it is the one current at that entry. The
    // shared pointer is built with an empty owner, which means it counts no references and never
    // deletes the hero; an ordinary shared_ptr made from the raw pointer would delete it with the
    // last copy.
    services.makeMode = [&application, currentHero](const config::Dungeon& node) {
        // The account owns the hero and outlives the battle.
        const std::shared_ptr<userdata::MainCharacterData> hero(std::shared_ptr<void>(), currentHero());
        return app::MakeWorldMapAdventureMode(application, node, hero);
    };
    services.loadDungeon = application.Get<dungeon::LoadDungeonSignal>().get();
    services.metric = services::BoundMetric(application).get();
    services.time = application.TryGet<platform::engine::TimeSource>().get();
    return services;
}

void BindWorldMapEntry(platform::inject::InjectionBinder& application,
                       std::function<userdata::MainCharacterData*()> currentHero) {
    // The command rows bind both with their commands; a binder without the
    // rows still gets its signals.
    if (!application.HasBinding<CheckEnterNodeSignal>()) application.Bind<CheckEnterNodeSignal>().ToSingleton();
    if (!application.HasBinding<EnterDungeonSignal>()) application.Bind<EnterDungeonSignal>().ToSingleton();
    // A set of previews that is already bound is kept, so whoever asked for it earlier goes on
    // sharing it with the commands.
    if (!application.HasBinding<WorldMapUtils::RewardPreviews>()) {
        application.Bind<WorldMapUtils::RewardPreviews>().ToValue(std::make_shared<WorldMapUtils::RewardPreviews>());
    }
    // Made when a command first asks, from the ports bound by then: the
    // stand-ins are bound after the world map.
    application.Bind<EnterAdventureDungeonCmd::Services>().ToSingleton(
        [&application, currentHero = std::move(currentHero)](const platform::inject::InjectionBinder&) {
            // The factory refers to the binder that holds it and copies the hero callback into the
            // bundle, so the bundle does not depend on the factory's own captures.
            return std::make_shared<EnterAdventureDungeonCmd::Services>(NodeEntryServices(application, currentHero));
        });
    application.Bind<BoostItemServices>().ToSingleton([&application](const platform::inject::InjectionBinder&) {
        return std::make_shared<BoostItemServices>(
            BoostItemServices{application.Get<dungeon::HeroInventory>().get(), &SetUseBoostItem});
    });
}

}  // namespace

void BindWorldMapApplication(platform::inject::InjectionBinder& application,
                             std::function<std::shared_ptr<config::ConfigManager>()> configManager,
                             std::function<userdata::MainCharacterData*()> currentHero,
                             std::function<userdata::WorldMapData*()> worldMap) {
    // Chooses the record: the hero's if there is a hero, else what worldMap returns, else null.
    // Each callback is tested first because calling an empty std::function throws. A hero without
    // a record gives null and does not fall back to worldMap.
    auto played = [currentHero, worldMap = std::move(worldMap)]() -> userdata::WorldMapData* {
        if (userdata::MainCharacterData* hero = currentHero ? currentHero() : nullptr) return hero->GetWorldMapData();
        return worldMap ? worldMap() : nullptr;
    };
    BindWorldMapProgress(application, std::move(played), std::move(configManager));
    // The lambda above copied currentHero, so the original can be moved here; moving it into the
    // lambda would leave this call an empty function.
    BindWorldMapEntry(application, std::move(currentHero));
}

void AddWorldMapContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    checks.push_back(ScreenContentCheck(dataFolder));
}

}  // namespace features
