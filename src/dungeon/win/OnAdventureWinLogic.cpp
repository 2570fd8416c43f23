/*
 * Turns a finished adventure run into a win result and books it on the hero. OnExcute drives the
 * work: Prepare resolves the services and builds the shared parameter, Win passes that parameter
 * through the booking steps, and then the win effect, the forced save and the level-up report
 * follow. The booking steps use members that Prepare fills, so it has to run first. Souls,
 * experience and piggy-bank savings are each worked out from the same collected and bonus amounts,
 * which is why those amounts must be final before Win starts.
 */
#include "dungeon/win/OnAdventureWinLogic.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "helpers/EnumNames.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/drops/DungeonItemDropSystem.h"
#include "dungeon/ports/FeatureUnlocks.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/LiveEventsPort.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/PiggyBankPorts.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/ports/WinPlayState.h"
#include "dungeon/ports/WorldMapProgress.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/win/TombstoneSouls.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace dungeon {

OnAdventureWinLogic::OnAdventureWinLogic(platform::inject::InjectionBinder& injectionBinder,
                                         userdata::MainCharacterData& mainCharacterData)
    : injectionBinder(injectionBinder), _mainCharacterData(mainCharacterData) {}

OnAdventureWinLogic::~OnAdventureWinLogic() = default;

void OnAdventureWinLogic::OnExcute() {
    Prepare();
    // Must follow Prepare: before it there is no parameter, IsTutorial answers false and the
    // dereference would hit null.
    if (!IsTutorial()) Win(*parameter);
    bookings.StartWinEffect(parameter);
    // Comes after the bookings so that the save includes them.
    WinBookings::ForceSave();
    SendMetricLevelUp();
}

ShowDungeonWinPopupSignal& OnAdventureWinLogic::ShowWinPopupSignal() {
    return *RequiredPart<ShowDungeonWinPopupSignal>(injectionBinder, "ShowDungeonWinPopupSignal");
}

void OnAdventureWinLogic::Prepare() {
    // The one service here that is looked up as optional; without it the run simply has no
    // tombstone souls.
    hellModeLogic = injectionBinder.TryGet<TombstoneSouls>();
    dql = RequiredPart<DailyQuestLogic>(injectionBinder, "DailyQuestLogic");
    dungeonCompleteListener = RequiredPart<DungeonCompleteListener>(injectionBinder, "DungeonCompleteListener");
    metric = RequiredPart<Metric>(injectionBinder, "Metric");
    worldMapProgress = RequiredPart<WorldMapProgress>(injectionBinder, "WorldMapProgress");
    addCharacterExpSignal = RequiredPart<AddCharacterExpSignal>(injectionBinder, "AddCharacterExpSignal");
    featureUnlocks = RequiredPart<FeatureUnlocks>(injectionBinder, "FeatureUnlocks");
    piggyBankConfig = RequiredPart<PiggyBankConfig>(injectionBinder, "PiggyBankConfig");
    questUnlockNotifyManager = RequiredPart<QuestUnlockNotifyManager>(injectionBinder, "QuestUnlockNotifyManager");
    levelUpCache = RequiredPart<CharacterLevelUpCacheData>(injectionBinder, "CharacterLevelUpCacheData");
    bookings = WinBookings::Of(injectionBinder);
    // Has to be set before IsTutorial is asked below, which would otherwise report false and leave
    // the tutorial's amounts in place.
    configManager = bookings.Configs();

    parameter = std::make_shared<DungeonWinParameter>(bookings.Record().GenerateWinParameter());
    const int32_t tombstoneSouls = hellModeLogic ? hellModeLogic->OnDungeonWin(parameter->dungeonId) : 0;
    bookings.winPlayState->SetCollectedSoulFromTombstone(tombstoneSouls > 0);
    // Tombstone souls join the bonus, so they reach both the hero's soul total and the piggy-bank
    // share without a step of their own. With 40 bonus souls and 15 from a tombstone, the bonus
    // becomes 55.
    parameter->soulBonus += tombstoneSouls;
    // Win is skipped for the tutorial, but the win effect still receives this parameter and the
    // level-up report still reads its experience, so the amounts are cleared here as well. This
    // runs after the tombstone souls are added, so they are cleared too. The reward list is
    // replaced by an empty one rather than by null.
    if (IsTutorial()) {
        parameter->expCollected = 0;
        parameter->expBonus = 0;
        parameter->soulBonus = 0;
        parameter->soulCollected = 0;
        parameter->rewards = std::make_shared<RewardList>();
    }
    AutoPickUpAllEquipmentOfLastStage();
}

bool OnAdventureWinLogic::IsTutorial() const {
    // Callable before Prepare, when either pointer may still be null; the answer is then false.
    if (!parameter || !configManager) return false;
    const config::Dungeon* tutorial = configManager->GetConfig<config::DungeonConfig>()->GetTutorialDungeon();
    return tutorial != nullptr && tutorial->id == parameter->dungeonId;
}

void OnAdventureWinLogic::AutoPickUpAllEquipmentOfLastStage() {
    auto* world = bookings.board->GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD);
    // A battle without an entity world or without the drop system has nothing to pick up, and the
    // step is skipped.
    auto* drops = world ? world->SystemManager().GetSystem<DungeonItemDropSystem>() : nullptr;
    if (drops) drops->AutoPickAllEquipmentOfCurrentStage();
}

void OnAdventureWinLogic::Win(DungeonWinParameter& won) {
    UpdateProgress(won);
    AddSoul(won);
    AddExp(won);
    AddEquipment(won);
    AddShard(won);
    UpdateFirstAnniversaryQuest();
    UpdateXmasWarQuest(won);
    EnableAskForRateNotices();
    SaveSoul(won);
    CheckUnlockFeatures();
    UpdateDungeonCompleted(won);
    UpdateDailyQuest();
}

void OnAdventureWinLogic::UpdateProgress(const DungeonWinParameter& won) {
    // The dungeon cleared is the one the play state says was entered, while the stars come from
    // the win result.
    worldMapProgress->ClearDungeonAndUnLockNextDungeon(bookings.playState->GetCurrentAdventureDungeonEnter(), won.star);
}

void OnAdventureWinLogic::AddSoul(const DungeonWinParameter& won) {
    // Collected and bonus souls go out as one sum, so listeners see a single change with
    // DungeonEnd as its source.
    bookings.addCharacterSoulSignal->Dispatch(won.soulCollected + won.soulBonus,
                                              SoulChangeSourcesMethods::Value(SoulChangeSources::DungeonEnd),
                                              userdata::RewardReason::DungeonEnd);
}

void OnAdventureWinLogic::AddExp(const DungeonWinParameter& won) {
    addCharacterExpSignal->Dispatch(won.expCollected + won.expBonus);
}

void OnAdventureWinLogic::AddEquipment(const DungeonWinParameter& won) {
    bookings.AddRewards(*won.rewards, SoulChangeSources::DungeonEnd, userdata::RewardReason::DungeonEnd);
}

void OnAdventureWinLogic::AddShard(const DungeonWinParameter& won) {
    // Runs without a shard leave here, before an inventory could be created for nothing.
    if (!won.memoryShardInfo) return;
    // A hero without an inventory gets the empty one a new hero has.
    if (_mainCharacterData.GetInventoryData() == nullptr)
        _mainCharacterData.SetInventoryData(std::make_unique<userdata::InventoryData>());
    // Read again after the possible creation above, so the pointer is not null here.
    userdata::InventoryData* inventory = _mainCharacterData.GetInventoryData();
    inventory->AddMemoryShard(won.memoryShardInfo->mirror, won.memoryShardInfo->shard);
    core::DLog::Log(fmt::format("Drop shard, mirror: {0}|shard: {1}", won.memoryShardInfo->mirror,
                                won.memoryShardInfo->shard),
                    "green");
}

void OnAdventureWinLogic::UpdateFirstAnniversaryQuest() { bookings.UpdateFirstAnniversaryQuest(QuestType::PLAY_ADVENTURE); }

void OnAdventureWinLogic::UpdateXmasWarQuest(const DungeonWinParameter& won) {
    const config::Dungeon* row = configManager->GetConfig<config::DungeonConfig>()->GetDungeonInfo(won.dungeonId);
    // The difficulty below is read from this row, so the check has to come before it.
    core::NotNullReference::Check(row, "Dungeon");
    bookings.seasonalEvents->UpdateWarKillQuest(config::BattleMode::Adventure, row->GetDifficulty(), 0);
}

void OnAdventureWinLogic::EnableAskForRateNotices() {
    bookings.winPlayState->SetEnableNotiAskForRate(true);
    bookings.winPlayState->SetEnableNotiAskForSave(true);
}

void OnAdventureWinLogic::SaveSoul(const DungeonWinParameter& won) {
    if (!featureUnlocks->IsUnlockFeature(helpers::FeatureName::PiggyBank)) return;
    // The same sum AddSoul pays out; the banks take their share from the full amount.
    const int32_t souls = won.soulCollected + won.soulBonus;
    // For each bank the saving is the win's souls times the item's multiple, cut to a whole
    // number, raised to at least 1 and capped at the room left. With 101 souls and a multiple of
    // 0.5, 50.5 becomes 50; a bank holding 480 of 500 then takes 20.
    for (const userdata::PiggyBankType type : {userdata::PiggyBankType::CRYSTAL, userdata::PiggyBankType::SOUL}) {
        userdata::PiggyBankData& bank = _mainCharacterData.GetPiggyBankData(type);
        // The item depends on how often this bank was bought, so the limit and the multiple can
        // differ between purchases.
        const std::optional<PiggyBankItem> item = piggyBankConfig->GetPiggyBankItem(type, bank.GetPurchasedCount());
        // A missing item ends the whole step, so the SOUL bank is not reached when CRYSTAL has
        // none. A full bank, by contrast, only passes the turn to the next one.
        if (!item) return;
        const int32_t held = bank.GetSavedValue();
        if (held >= item->max) continue;
        // The lower bound means that even a win with 0 souls saves 1 into a bank that has room.
        int32_t saved = std::max(1, static_cast<int32_t>(std::trunc(souls * item->saveMultiple)));
        // Compared with the room left, which is positive after the check above, so the result
        // stays at least 1 and the bank never goes past its maximum.
        if (saved > item->max - held) saved = item->max - held;
        // Queued with the capped amount, so the notice names what the bank really receives.
        questUnlockNotifyManager->AddToQueue(QuestUnlockNotifyParameter{*item, saved});
        bank.SaveValue(saved);
    }
}

void OnAdventureWinLogic::CheckUnlockFeatures() {
    featureUnlocks->CheckUnlockRaid();
    featureUnlocks->CheckUnlockTower();
}

void OnAdventureWinLogic::UpdateDungeonCompleted(const DungeonWinParameter& won) {
    dungeonCompleteListener->OnDungeonCompleted(won.dungeonId);
}

void OnAdventureWinLogic::UpdateDailyQuest() { dql->UpdateMetric(DailyQuestMetrics::WIN_ANY_DUNGEON, 1, {}); }

void OnAdventureWinLogic::SendMetricLevelUp() {
    // Reports only when the cache says that a level was gained.
    if (!levelUpCache->IsLevelUp()) return;
    const DefaultPlayerProgressionData data(_mainCharacterData, bookings.playState->GetCurrentAdventureDungeonEnter(),
                                            *configManager->GetConfig<config::DungeonConfig>());
    // The tutorial gets here as well, with both experience amounts cleared to 0.
    metric->SendPlayerProgressionLevelUp(data, parameter->expCollected + parameter->expBonus);
}

}  // namespace dungeon
