/*
 * Gives back what a lost run cost after one video point is paid. Execute starts the purchase; its
 * success callback calls RetainSuccess, which collects the items with RetainedItems and passes
 * them with the continuation to the reward grants. The items are worked out when the payment
 * answers, from the mode logic, the run's record on the board and the raid table, so these must
 * still describe the lost run at that moment.
 */
#include "dungeon/rewards/WatchVodRetainResourcesCmd.h"

#include <string>
#include <utility>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/enums/BattleMode.h"
#include "config/registry/ConfigManager.h"
#include "core/NotNullReference.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/RewardGrantsPort.h"
#include "dungeon/ports/VideoPointPurchasesPort.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "helpers/Reason.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/RewardReason.h"
#include "userdata/records/InventoryData.h"

namespace dungeon {

namespace {

// Stamina carries its amount in `value`, while tickets and the raid entry pass 1; the quantity is
// 1 for all of them.
std::shared_ptr<const userdata::ItemInfo> OneItem(userdata::ItemType type, int32_t value) {
    auto item = std::make_shared<userdata::ItemInfo>();
    item->type = type;
    item->value = value;
    item->quantity = 1;
    return item;
}

// A missing manager or raid table counts as no limit, so no entry is given back in that case.
bool RaidLimitsEntries(GameStaticData& playState) {
    const auto configs = playState.GetConfigManager();
    const auto raid = configs ? configs->GetConfig<config::RaidBossConfig>() : nullptr;
    return raid && raid->GetConfigConstants().enableLimitedEntries;
}

}  // namespace

// Checked here so that a missing service shows before any point is spent, and the static functions
// can dereference without tests.
WatchVodRetainResourcesCmd::WatchVodRetainResourcesCmd(Services services) : services_(std::move(services)) {
    core::NotNullReference::Check(services_.purchases, "VideoPointPurchases");
    core::NotNullReference::Check(services_.rewards, "RewardGrants");
    core::NotNullReference::Check(services_.battleModeLogic, "battleModeLogic");
    core::NotNullReference::Check(services_.board, "dungeonService");
    core::NotNullReference::Check(services_.playState, "GameStaticData");
}

WatchVodRetainResourcesCmd::WatchVodRetainResourcesCmd(const platform::inject::InjectionBinder& binder)
    : WatchVodRetainResourcesCmd(Services{binder.TryGet<VideoPointPurchases>(), binder.TryGet<RewardGrants>(),
                                          binder.TryGet<IBattleModeLogic>(), binder.TryGet<DungeonService>(),
                                          binder.TryGet<GameStaticData>()}) {}

void WatchVodRetainResourcesCmd::Execute(std::function<void()> onRetained) {
    // A copy for the callback, which may run after the command is gone and so must not reach for
    // services_.
    const Services services = services_;
    services.purchases->PurchaseWithVideoPoints(
        kVideoPointPrice, helpers::Reason::RetainBooster,
        [services, onRetained = std::move(onRetained)]() mutable { RetainSuccess(services, std::move(onRetained)); });
}

std::vector<std::shared_ptr<const userdata::ItemInfo>> WatchVodRetainResourcesCmd::RetainedItems(
    const Services& services) {
    std::vector<std::shared_ptr<const userdata::ItemInfo>> items;
    // A cost of 5 gives one stamina item of value 5. The test also drops a negative cost, which
    // would otherwise turn the gift into a charge.
    if (const int32_t stamina = services.battleModeLogic->KeyRequire(); stamina > 0)
        items.push_back(OneItem(userdata::ItemType::Stamina, stamina));
    // May be null when the board holds no record. The ticket loop then adds nothing, but the
    // stamina and the raid entry are still returned.
    const auto* record = services.board->GetEntry<DungeonDataManager*>(DungeonService::Keys::DUNGEON_DATA_MANAGER);
    using Boost = userdata::BoostItemType;
    // Pairs the boost as the run stores it with the item that restores it. A new ticket needs a
    // row here to be given back.
    const std::pair<Boost, userdata::ItemType> tickets[] = {{Boost::BonusExpGainTicket, userdata::ItemType::ExpTicket},
                                                            {Boost::BonusSoulGainTicket, userdata::ItemType::SoulTicket},
                                                            {Boost::AutoTicket, userdata::ItemType::AutoTicket}};
    for (const auto& [boost, itemType] : tickets)
        if (record && record->IsUsedBoostItem(boost)) items.push_back(OneItem(itemType, 1));
    // The mode is tested first, so the raid table is only read for a raid.
    if (services.battleModeLogic->BattleMode() == config::BattleMode::RaidBoss && RaidLimitsEntries(*services.playState))
        items.push_back(OneItem(userdata::ItemType::RaidEntry, 1));
    return items;
}

void WatchVodRetainResourcesCmd::RetainSuccess(const Services& services, std::function<void()> onRetained) {
    // The continuation goes along with the items and is not called here, which leaves its timing
    // to the grant.
    services.rewards->AddRewardFromItemInfo(AddRewardParameter{RetainedItems(services), std::move(onRetained), true,
                                                               std::string(),
                                                               userdata::RewardReason::WatchAdsRetainResourcesInDungeon});
}

}  // namespace dungeon
