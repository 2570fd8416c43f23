/*
 * Pays one video point for a bonus on the win popup and grants it once the payment succeeds.
 * Execute picks one of two paths in the payment callback: experience and souls are multiplied from
 * the run's collected amount, while equipment is generated anew from the best dropped piece. Both
 * paths count the video on the hero's daily data, then hand an item to the reward grants with a
 * callback that dispatches the matching signal. The paths are static and work on a copy of the
 * services, so they don't need the command to be alive.
 */
#include "dungeon/rewards/WatchVodGainBonusItemCmd.h"

#include <string>
#include <utility>

#include "config/constants/GameConfig.h"
#include "config/constants/GameConfigConstant.h"
#include "config/economy/drops/JsonDungeonDropConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/NotNullReference.h"
#include "dungeon/ports/EquipmentGeneratorPort.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/RewardGrantsPort.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "dungeon/ports/VideoPointPurchasesPort.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/scene/WinBonusVideos.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/win/FindEquipmentHighest.h"
#include "helpers/Reason.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"
#include "userdata/records/ItemInfo.h"

namespace dungeon {

namespace {


// Tells the purchase what the point is spent on. Item leaves the switch and shares the final
// return, so a value outside the three cases is also booked as ItemBonus.
helpers::Reason PaymentReason(BonusItemType bonus) {
    switch (bonus) {
        case BonusItemType::Exp: return helpers::Reason::ExpBonus;
        case BonusItemType::Soul: return helpers::Reason::SoulBonus;
        case BonusItemType::Item: break;
    }
    return helpers::Reason::ItemBonus;
}

// Throws instead of returning when the manager or the constants are absent. The multipliers can't
// be worked out without these rates, so there is no fallback.
const config::GameConfig& GameConfigOf(GameStaticData& playState) {
    const auto configs = playState.GetConfigManager();
    core::NotNullReference::Check(configs.get(), "ConfigManager");
    const auto constants = configs->GetConfig<config::GameConfigConstant>();
    // Absent constants and constants with an empty config both become a null here, so one check
    // covers the two cases and nothing is dereferenced too early.
    core::NotNullReference::Check(constants && constants->config ? &*constants->config : nullptr, "GameConfig");
    return *constants->config;
}

}  // namespace

// All services are tested up front, so a wrong setup fails when the command is built and not after
// the player has paid; the later code dereferences them without further tests.
WatchVodGainBonusItemCmd::WatchVodGainBonusItemCmd(Services services) : services_(std::move(services)) {
    core::NotNullReference::Check(services_.purchases, "VideoPointPurchases");
    core::NotNullReference::Check(services_.rewards, "RewardGrants");
    core::NotNullReference::Check(services_.heroes, "HeroInventory");
    core::NotNullReference::Check(services_.playState, "GameStaticData");
    core::NotNullReference::Check(services_.generator, "EquipmentGenerator");
    core::NotNullReference::Check(services_.addBonusExp, "AddBonusExpFromWatchVodSignal");
    core::NotNullReference::Check(services_.addBonusSoul, "AddBonusSoulFromWatchVodSignal");
    core::NotNullReference::Check(services_.addEquipment, "AddEquipmentFromWatchVodSignal");
}

// Delegates to the constructor above, so a service that the binder returns as null is caught by
// the same checks.
WatchVodGainBonusItemCmd::WatchVodGainBonusItemCmd(const platform::inject::InjectionBinder& binder)
    : WatchVodGainBonusItemCmd(Services{binder.TryGet<VideoPointPurchases>(), binder.TryGet<RewardGrants>(),
                                        binder.TryGet<HeroInventory>(), binder.TryGet<GameStaticData>(),
                                        binder.TryGet<EquipmentGenerator>(),
                                        binder.TryGet<AddBonusExpFromWatchVodSignal>(),
                                        binder.TryGet<AddBonusSoulFromWatchVodSignal>(),
                                        binder.TryGet<AddEquipmentFromWatchVodSignal>()}) {}

void WatchVodGainBonusItemCmd::Execute(BonusItemType bonus, std::shared_ptr<DungeonWinParameter> winParameter) {
    // Must come before the purchase: the callback dereferences the result, and no point may be
    // spent when there is nothing to multiply or copy.
    if (!winParameter) return;
    // The callback captures this local copy and not `this`. Its shared pointers, with the captured
    // win result, keep all it needs alive until the payment answers.
    const Services services = services_;
    services.purchases->PurchaseWithVideoPoints(kVideoPointPrice, PaymentReason(bonus), [services, bonus, winParameter] {
        if (bonus == BonusItemType::Item)
            RegenerateItem(services, *winParameter);
        else
            GrantMultiplied(services, bonus, *winParameter);
    });
}

// Handles Exp and, for any other value, Soul; Execute has already sent Item the other way.
void WatchVodGainBonusItemCmd::GrantMultiplied(const Services& services, BonusItemType bonus,
                                               const DungeonWinParameter& win) {
    userdata::MainCharacterData* hero = services.heroes->GetMainCharacterData();
    core::NotNullReference::Check(hero, "MainCharacterData");
    const config::GameConfig& gameConfig = GameConfigOf(*services.playState);
    userdata::DungeonWatchVodData& watched = hero->GetDungeonWatchVodData();
    const bool exp = bonus == BonusItemType::Exp;
    // The multiplier depends on the videos watched so far, so it is read before this one is
    // counted. With 200 experience collected and a next multiplier of 3, the amount is 600; that
    // is the bonus item's whole value.
    const int32_t amount = exp ? win.expCollected * NextBonusExpMultiplier(watched, gameConfig)
                               : win.soulCollected * NextBonusSoulMultiplier(watched, gameConfig);
    // Counting first would make the line above use the multiplier of the video after this one.
    CountBonusVideo(watched, bonus);
    auto item = std::make_shared<userdata::ItemInfo>();
    item->type = exp ? userdata::ItemType::Exp : userdata::ItemType::Soul;
    // The whole amount sits in `value` and the quantity stays 1, so the grant is one item worth
    // the amount and not many items.
    item->value = amount;
    item->quantity = 1;
    // The two signals have different types, so each lambda is wrapped in std::function to give the
    // conditional a common type. The amount is captured by value because this function has
    // returned by the time a late grant runs it.
    std::function<void()> told = exp ? std::function<void()>([signal = services.addBonusExp, amount] { signal->Dispatch(amount); })
                                     : std::function<void()>([signal = services.addBonusSoul, amount] { signal->Dispatch(amount); });
    services.rewards->AddRewardFromItemInfo(AddRewardParameter{{std::move(item)},
                                                              std::move(told),
                                                              true,
                                                              SoulChangeSourcesMethods::Value(SoulChangeSources::WatchAds),
                                                              userdata::RewardReason::DungeonEnd});
}

void WatchVodGainBonusItemCmd::RegenerateItem(const Services& services, const DungeonWinParameter& win) {
    const auto configs = services.playState->GetConfigManager();
    const auto drops = configs ? configs->GetConfig<config::JsonDungeonDropConfig>() : nullptr;
    config::JsonDungeonDropConfig::DungeonDrop row;
    // `row` is filled by the lookup and is only read after it succeeds. This return and the two
    // below come before the video is counted, so a bonus that yields no piece leaves the day's
    // count alone.
    if (!drops || !drops->FindDungeonDrop(win.dungeonId, row)) return;
    const userdata::ItemInfo* best = FindEquipmentHighest(win);
    if (!best) return;
    userdata::MainCharacterData* hero = services.heroes->GetMainCharacterData();
    core::NotNullReference::Check(hero, "MainCharacterData");

    EquipmentGenerationWeights weights;
    // The grades keep the dungeon's own percentages, so the grade is the part left to chance.
    for (const auto& grade : row.GradeDropPercentages()) weights.grades.emplace_back(grade.Grade(), grade.Percentage());
    // A single entry holding the full weight pins the type, and the next line pins the rarity in
    // the same way: a best piece of one type and rarity can only give that type and rarity.
    weights.types.emplace_back(best->EquipmentConfigId->EquipmentType, 100.0f);
    weights.rarities.emplace_back(best->EquipmentConfigId->Rarity, 100.0f);
    std::optional<userdata::EquipmentConfigId> piece = services.generator->Generate(weights);
    if (!piece) return;
    CountBonusVideo(hero->GetDungeonWatchVodData(), BonusItemType::Item);

    // The piece is needed twice, by the reward item and by the signal. The signal shares this
    // constant copy, while the item gets its own below because it is moved into the grant.
    auto granted = std::make_shared<const userdata::EquipmentConfigId>(std::move(*piece));
    auto item = std::make_shared<userdata::ItemInfo>();
    item->type = userdata::ItemType::Equipment;
    item->EquipmentConfigId = std::make_unique<userdata::EquipmentConfigId>(*granted);
    item->quantity = 1;
    services.rewards->AddRewardFromItemInfo(
        AddRewardParameter{{std::move(item)},
                           [signal = services.addEquipment, granted] { signal->Dispatch(granted); },
                           true,
                           SoulChangeSourcesMethods::Value(SoulChangeSources::DungeonEnd),
                           userdata::RewardReason::DungeonEnd});
}

}  // namespace dungeon
