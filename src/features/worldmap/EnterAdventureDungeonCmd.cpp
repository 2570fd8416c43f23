/*
 * Turns an accepted world-map node into a running battle. Execute finds the node's row and the
 * hero, lets CheckAndConsumeBoostItem settle the tickets, takes the stamina, requests the save,
 * calls SendMetrics and last dispatches the load with a mode and a seed from DrawSeed. The boost
 * switches are shared state: the ticket step may turn some off and SendMetrics reads them again,
 * so the two must keep this order. The constructor checks the services that have no fallback, so
 * the methods use them without testing again.
 */
#include "features/worldmap/EnterAdventureDungeonCmd.h"

#include <fmt/format.h>

#include <limits>
#include <string>
#include <utility>

#include "config/dungeon/DungeonConfig.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "dungeon/modes/tower/EnterBloodyTowerCmd.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ui/win/ExpProgress.h"
#include "dungeon/ports/Metric.h"
#include "helpers/utils/RandomUtils.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

// A std::function is not a pointer, so its presence comes in as a bool; handing a null pointer to
// the check makes a missing callback fail under its own name, just as a missing object does.
void RequireFunction(bool present, const char* name) {
    if (!present) core::NotNullReference::Check(static_cast<const void*>(nullptr), name);
}

constexpr const char* kNoValue = "null";

// Spent at entry, in this order; the HP potion is spent in battle.
constexpr userdata::BoostItemType kTicketsSpentAtEntry[] = {userdata::BoostItemType::BonusExpGainTicket,
                                                           userdata::BoostItemType::BonusSoulGainTicket,
                                                           userdata::BoostItemType::AutoTicket};

}  // namespace

// The checks read services_, because the parameter has been moved from by then. battleSeed has no
// check: it is optional, and DrawSeed draws a number when it is empty.
EnterAdventureDungeonCmd::EnterAdventureDungeonCmd(Services services) : services_(std::move(services)) {
    core::NotNullReference::Check(services_.playState, "GameStaticData");
    RequireFunction(static_cast<bool>(services_.setUseBoostItem), "setUseBoostItem");
    RequireFunction(static_cast<bool>(services_.currentHero), "currentHero");
    core::NotNullReference::Check(services_.heroProgress, "HeroProgress");
    RequireFunction(static_cast<bool>(services_.equippedAncients), "equippedAncients");
    RequireFunction(static_cast<bool>(services_.requestSave), "requestSave");
    RequireFunction(static_cast<bool>(services_.makeMode), "makeMode");
    core::NotNullReference::Check(services_.loadDungeon, "LoadDungeonSignal");
    core::NotNullReference::Check(services_.metric, "AdventureEntryMetric");
    core::NotNullReference::Check(services_.time, "TimeSource");
}

EnterAdventureDungeonCmd::EnterAdventureDungeonCmd(const platform::inject::InjectionBinder& binder)
    : EnterAdventureDungeonCmd(*binder.Get<Services>()) {}

// makeMode and DrawSeed are arguments of one Dispatch call, so C++ does not fix which of them runs
// first, and neither may count on the other having run.
void EnterAdventureDungeonCmd::Execute(int32_t nodeId) {
    const std::shared_ptr<config::ConfigManager> configs = services_.playState->GetConfigManager();
    core::NotNullReference::Check(configs.get(), "ConfigManager");
    const auto dungeons = configs->GetConfig<config::DungeonConfig>();
    core::NotNullReference::Check(dungeons.get(), "DungeonConfig");
    const config::Dungeon* node = dungeons->GetDungeonInfo(nodeId);
    if (node == nullptr) throw core::ArgumentError(fmt::format("The dungeon table has no node {0}", nodeId));
    userdata::MainCharacterData* hero = services_.currentHero();
    core::NotNullReference::Check(hero, "MainCharacterData");

    CheckAndConsumeBoostItem(*hero, *configs);
    hero->GetStaminaData().ConsumeKey(static_cast<float>(node->staminaRequire));
    // Requested after both spends, so that one request covers the tickets and the stamina.
    services_.requestSave();
    SendMetrics(nodeId, *hero, *configs);
    // The mode keeps the row, which lives as long as the table the mode's
    // play state serves.
    services_.loadDungeon->Dispatch(services_.makeMode(*node), DrawSeed(nodeId));
}

void EnterAdventureDungeonCmd::CheckAndConsumeBoostItem(userdata::MainCharacterData& hero,
                                                        config::ConfigManager& configs) {
    for (const userdata::BoostItemType kind : kTicketsSpentAtEntry) {
        bool on = services_.playState->IsUsedBoostItem(kind, config::BattleMode::Adventure);
        if (on && kind == userdata::BoostItemType::BonusExpGainTicket) {
            const auto heroes = configs.GetConfig<config::HeroConfig>();
            // The fractional level reads the last row's level plus 0.99.
            const float level = heroes ? dungeon::GetExpProgress(hero.GetExp(), hero.groupId, hero.subId, *heroes) : 1.0f;
            // Without a hero table both values are 1, and 1 < 1 is false, so the experience ticket
            // is then left alone.
            const int32_t maxLevel = heroes ? dungeon::GetMaxLevel(hero.groupId, hero.subId, *heroes) : 1;
            // The cast drops the fraction: with a maximum of 30, level 29.99 gives 29 < 30 and the
            // ticket counts, while 30.99 gives 30 < 30 and it does not.
            on = static_cast<int32_t>(level) < maxLevel;
        }
        // Skips kinds that are switched off as well as an experience ticket the level rule has
        // just ruled out; the latter keeps both its stock and its switch.
        if (!on) continue;
        userdata::InventoryData* inventory = hero.GetInventoryData();
        // A missing inventory counts as no stock. With a stock of 1 the test 1 < 1 fails, so the
        // ticket is spent and its switch stays on, which lets SendMetrics still report it as used.
        if (inventory == nullptr || inventory->GetQuantityOfBoostItem(kind) < 1)
            services_.setUseBoostItem(kind, false);
        else
            inventory->ConsumeBoostItem(kind);
    }
}

// Shares the tower entry's mapping, so both kinds of entry describe relics in the same form.
// SendMetrics reads entries 0 and 1, so the result must hold at least two, however few relics the
// hero wears.
std::vector<dungeon::AncientEquipmentMetric> EnterAdventureDungeonCmd::AncientSlots(userdata::MainCharacterData& hero,
                                                                                   config::ConfigManager& configs) {
    return dungeon::EnterBloodyTowerCmd::AncientSlots(services_.equippedAncients(hero), configs);
}

void EnterAdventureDungeonCmd::SendMetrics(int32_t nodeId, userdata::MainCharacterData& hero,
                                           config::ConfigManager& configs) {
    const auto dungeons = configs.GetConfig<config::DungeonConfig>();
    core::NotNullReference::Check(dungeons.get(), "DungeonConfig");
    dungeon::Metric& metric = *services_.metric;
    // Reads the clock anew at each call, so the trackers below get their own start times instead
    // of one shared value.
    const auto now = [this] { return services_.time->ScaledSeconds(); };
    metric.StartTrackEnterDungeonMode(now());
    const dungeon::DefaultPlayerProgressionData data(hero, nodeId, *dungeons);
    // The outcome is still open at entry, so the lose, die and win trackers are all started here,
    // from the same progression data.
    metric.StartTrackPlayerProgressionLoseDungeonMode(data, now());
    metric.StartTrackPlayerProgressionDieInDungeonMode(data, now());
    metric.StartTrackPlayerProgressionWinDungeonMode(data, now());
    const std::vector<dungeon::AncientEquipmentMetric> slots = AncientSlots(hero, configs);
    metric.SetAncientOfPlayerProgressionWinDungeonMode(slots[0], slots[1]);
    // The fighter data is built for the hero's present level. If it or its total stats are
    // missing, only the abilities are left out and the remaining metrics still go out.
    const auto heroData = services_.heroProgress->GenerateHeroData(hero, services_.heroProgress->Level(hero));
    if (heroData) {
        if (const auto totalStats = heroData->GetTotalStats())
            metric.SetEntityAbilitiesOfPlayerProgressionWinDungeonMode(*totalStats);
    }
    dungeon::GameStaticData& playState = *services_.playState;
    const auto used = [&playState](userdata::BoostItemType kind) {
        return playState.IsUsedBoostItem(kind, config::BattleMode::Adventure);
    };
    // These flags come from the switches as the ticket step left them. The potion is not part of
    // that step, so its flag says that it is switched on, not that one was spent.
    metric.SendPlayerProgressionEnterDungeonMode(data, used(userdata::BoostItemType::BonusExpGainTicket),
                                                 used(userdata::BoostItemType::BonusSoulGainTicket),
                                                 used(userdata::BoostItemType::HpPotion), slots[0], slots[1]);
    metric.SendPlayerProgressionStartMatch(data, config::BattleMode::Adventure, kNoValue, -1);
    metric.StartTrackPlayerProgressionEndMatch(data, config::BattleMode::Adventure, kNoValue, -1, now());
    metric.SendAncientEnterPvE(hero.groupId, hero.subId, slots[0], slots[1]);
    metric.StartTrackFps();
}

// A battleSeed callback that returns an empty seed ends in the same random draw as having no
// callback at all.
dungeon::BattleSeed EnterAdventureDungeonCmd::DrawSeed(int32_t nodeId) {
    const dungeon::BattleSeed given = services_.battleSeed ? services_.battleSeed() : dungeon::BattleSeed{};
    const int32_t seed = given ? *given : helpers::Utils::RandomRange(0, std::numeric_limits<int32_t>::max());
    // The logged number is the very one dispatched, so supplying it through battleSeed gives a
    // battle the same seed again.
    core::DLog::Log(fmt::format("Node {0}'s battle seed: {1}", nodeId, seed));
    return seed;
}

}  // namespace features
