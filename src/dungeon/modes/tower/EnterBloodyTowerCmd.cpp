/*
 * Carries out the entry into a tower floor: it pays for the entry, records it, starts the loading
 * of the battle and reports it to analytics. The required services are checked once, at
 * construction, so Execute tests only what it is given or fetches per call: floor, registry and
 * hero. Those tests come before its first change. SendEntryAnalytics then builds the data shared
 * by the events once and passes it to them.
 */
#include "dungeon/modes/tower/EnterBloodyTowerCmd.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/NotNullReference.h"
#include "config/enums/QuestType.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/signals/WinSignals.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace dungeon {

namespace {

// Reports an empty std::function in the same way as a null pointer, so a missing service gives the
// same kind of error whichever sort it is.
void RequireFunction(bool present, const char* name) {
    if (!present) core::NotNullReference::Check(static_cast<const void*>(nullptr), name);
}

// The literal word, sent as text in event fields.
constexpr const char* kNoValue = "null";

}  // namespace

// battleSeed is the one service left unchecked, because Execute copes without it.
EnterBloodyTowerCmd::EnterBloodyTowerCmd(Services services) : services_(std::move(services)) {
    core::NotNullReference::Check(services_.playState, "GameStaticData");
    RequireFunction(static_cast<bool>(services_.currentHero), "currentHero");
    RequireFunction(static_cast<bool>(services_.equippedAncients), "equippedAncients");
    RequireFunction(static_cast<bool>(services_.requestSave), "requestSave");
    RequireFunction(static_cast<bool>(services_.makeMode), "makeMode");
    core::NotNullReference::Check(services_.questProgress, "UpdateFirstAnniversaryQuestProgressSignal");
    core::NotNullReference::Check(services_.loadDungeon, "LoadDungeonSignal");
    core::NotNullReference::Check(services_.metric, "TowerEntryMetric");
    core::NotNullReference::Check(services_.time, "TimeSource");
}

// Copies the bound services and hands them to the other constructor, so the same checks apply.
EnterBloodyTowerCmd::EnterBloodyTowerCmd(const platform::inject::InjectionBinder& binder)
    : EnterBloodyTowerCmd(*binder.Get<Services>()) {}

void EnterBloodyTowerCmd::Execute(std::shared_ptr<const config::BloodyTowerFloorInfo> info) {
    core::NotNullReference::Check(info.get(), "BloodyTowerFloorInfo");
    const std::shared_ptr<config::ConfigManager> configs = services_.playState->GetConfigManager();
    core::NotNullReference::Check(configs.get(), "ConfigManager");
    userdata::MainCharacterData* hero = services_.currentHero();
    core::NotNullReference::Check(hero, "MainCharacterData");

    hero->GetStaminaData().ConsumeKey(static_cast<float>(info->staminaRequire));
    hero->GetBloodyTowerProgressData().OnEnterTower(helpers::TimeUtils::CurrentTimeInSecond());
    services_.questProgress->Dispatch(config::QuestType::PLAY_TOWER, 1);
    // Requested after the stamina and the progress have changed, so that even a save taken at once
    // holds both.
    services_.requestSave();
    // Without a seed source a default-made BattleSeed goes out with the load.
    const BattleSeed seed = services_.battleSeed ? services_.battleSeed() : BattleSeed{};
    services_.loadDungeon->Dispatch(services_.makeMode(info), seed);
    // Comes last, so the events read the hero as the entry has left it, with the stamina spent and
    // the entry recorded.
    SendEntryAnalytics(*info, *hero, *configs);
}

std::vector<AncientEquipmentMetric> EnterBloodyTowerCmd::AncientSlots(
    const std::vector<config::ChargedAncientSkill>& ancients, config::ConfigManager& configs) {
    const auto relics = configs.GetConfig<config::AncientEquipmentConfig>();
    // Both slots exist from the start, with skill id -1 for an empty one. SendEntryAnalytics
    // relies on this when it takes elements 0 and 1 without a size check.
    std::vector<AncientEquipmentMetric> slots{{1, "", -1}, {2, "", -1}};
    // Stops at the shorter list: of three relics the third is ignored, and with a single relic
    // slot 2 keeps its -1.
    for (std::size_t i = 0; i < slots.size() && i < ancients.size(); ++i) {
        const auto* stat = relics ? config::AncientUtils::GetActiveSkillStat(*relics, ancients[i].id, 1) : nullptr;
        // A relic without a stat leaves its own slot empty and the next one does not move up: if
        // only the second of two relics is found, slot 1 stays at -1 and slot 2 is filled.
        if (stat == nullptr) continue;
        slots[i].visualName = stat->name;
        slots[i].skillId = stat->skillId;
    }
    return slots;
}

void EnterBloodyTowerCmd::SendEntryAnalytics(const config::BloodyTowerFloorInfo& info, userdata::MainCharacterData& hero,
                                             config::ConfigManager& configs) {
    const auto dungeonTable = configs.GetConfig<config::DungeonConfig>();
    core::NotNullReference::Check(dungeonTable.get(), "DungeonConfig");
    const std::vector<AncientEquipmentMetric> slots = AncientSlots(services_.equippedAncients(hero), configs);
    // These refer into slots, which therefore has to stay alive and unresized until the last event
    // is sent.
    const AncientEquipmentMetric& ancient1 = slots[0];
    const AncientEquipmentMetric& ancient2 = slots[1];
    const TowerPlayerProgressionData data{DefaultPlayerProgressionData(hero, info.id, *dungeonTable), info.id,
                                          configs.GetConfig<config::BloodyTowerConfig>().get()};
    GameStaticData& playState = *services_.playState;
    const TowerEntryBoosts boosts{
        playState.IsUsedBoostItem(userdata::BoostItemType::BonusExpGainTicket, config::BattleMode::BloodyTower),
        playState.IsUsedBoostItem(userdata::BoostItemType::BonusSoulGainTicket, config::BattleMode::BloodyTower),
        playState.IsUsedBoostItem(userdata::BoostItemType::HpPotion, config::BattleMode::BloodyTower)};
    const std::string floor = std::to_string(info.floor);
    // This and the clock below are lambdas, so each event gets the value at the moment it is sent.
    const auto highest = [&hero] { return std::to_string(hero.GetBloodyTowerProgressData().GetHighestFloorUnlocked()); };
    const auto now = [this] { return services_.time->ScaledSeconds(); };
    TowerEntryMetric& metric = *services_.metric;

    // The argument order differs between the calls: the time comes first for the win, after the
    // relics for the death, and after kNoValue for the loss. The Send calls take no time.
    metric.SendPlayerProgressionEnterTowerMode(data, boosts, ancient1, ancient2, floor, highest());
    metric.StartTrackPlayerProgressionWinInTowerMode(now(), data, ancient1, ancient2, floor, highest());
    metric.StartTrackPlayerProgressionDieInTowerMode(data, ancient1, ancient2, now(), floor, highest());
    metric.StartTrackPlayerProgressionLoseTowerMode(data, ancient1, ancient2, kNoValue, now(), floor, highest());
    metric.SendPlayerProgressionStartMatch(data, config::BattleMode::BloodyTower, kNoValue, -1);
    metric.StartTrackPlayerProgressionEndMatch(data, config::BattleMode::BloodyTower, kNoValue, -1, now());
    metric.SendAncientEnterPvE(hero.groupId, hero.subId, ancient1, ancient2);
}

}  // namespace dungeon
