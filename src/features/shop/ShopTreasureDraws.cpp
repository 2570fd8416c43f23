/*
 * Sells card draws in two stages. Execute checks the product, the hero and a free draw's daily
 * claim, then hands PurchaseDraw to the payment as the callback that does the rest: rolling,
 * granting, quest progress, saving and the reveal. The random generator is shared state along that
 * path: DrawCards seeds it, GeneratItem consumes it, and PurchaseDraw reseeds it at the end.
 * Signals are looked up by type when they are sent, so a step whose signal is not bound is passed
 * over and the others still run.
 */
#include "features/shop/ShopTreasureDraws.h"

#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "config/enums/QuestType.h"
#include "config/shop/ShopProductRows.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/popup/ShowBlackMaskPopup.h"
#include "features/campaign/CampaignSignals.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "features/shop/ShopResultSignals.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "helpers/EnumNames.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/RandomUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/analytics/shop/ShopEvents.h"
#include "services/rewards/AddRewardParameter.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"
#include "userdata/SaveAndLoadDataController.h"

namespace features {

namespace {

using config::ShopTreastureType;
using config::ShopTreasureSubTabType;
using userdata::ItemInfo;

constexpr const char* kBuyTreasureCommand = "BuyTreasureCmd";
constexpr const char* kTreasureGrantSource = "Shop.Treasure";

// An empty result means either that the roller for this category is not set or that it found
// nothing for the id; callers cannot tell the two apart.
std::optional<ItemInfo> RollTreasureCard(int32_t id, ShopTreastureType category, const RandomRewardRolls& rolls) {
    switch (category) {
        case ShopTreastureType::PET:
            if (rolls.pet)
                if (auto pet = rolls.pet(id)) return ItemInfo(*pet);
            return std::nullopt;
        case ShopTreastureType::RUNE:
            if (rolls.rune)
                if (auto rune = rolls.rune(id)) return ItemInfo(*rune);
            return std::nullopt;
        // Every category other than PET and RUNE ends here, FREE_EQUIPMENT included.
        default:
            if (rolls.equipment)
                if (auto piece = rolls.equipment(id)) return ItemInfo(*piece);
            return std::nullopt;
    }
}

// Records today's claim of a free draw; other draws record nothing.
void RecordFreeClaim(userdata::FreeEquipmentData& claims, ShopTreasureSubTabType subCategory) {
    switch (subCategory) {
        case ShopTreasureSubTabType::FREE_EQUIPMENT_WEAPON: claims.ClaimWeapon(); break;
        case ShopTreasureSubTabType::FREE_EQUIPMENT_ARMOR: claims.ClaimArmor(); break;
        case ShopTreasureSubTabType::FREE_EQUIPMENT_ACCESSORY: claims.ClaimAccessory(); break;
        default: break;
    }
}

}  // namespace

std::optional<int64_t> LastFreeEquipmentClaim(const userdata::FreeEquipmentData& claims,
                                              ShopTreasureSubTabType subCategory) {
    // These cases must match those of RecordFreeClaim. A sub-category missing here yields no claim
    // time, and Execute then lets its draw through without a daily limit.
    switch (subCategory) {
        case ShopTreasureSubTabType::FREE_EQUIPMENT_WEAPON: return claims.weaponLastTimeClaim;
        case ShopTreasureSubTabType::FREE_EQUIPMENT_ARMOR: return claims.armorLastTimeClaim;
        case ShopTreasureSubTabType::FREE_EQUIPMENT_ACCESSORY: return claims.accessoryLastTimeClaim;
        default: return std::nullopt;
    }
}

bool IsFreeEquipmentAvailable(int64_t lastClaim, int64_t now) {
    // The first test also covers a clock that was set back: with a last claim at 5000 and now at
    // 4000 the draw stays unavailable, whatever the calendar days are.
    return now > lastClaim && helpers::TimeUtils::IsThroughNewDay(lastClaim, now);
}

std::vector<std::shared_ptr<ItemInfo>> GeneratItem(const config::ShopTreasureProductInfo& product,
                                                   const RandomRewardRolls& rolls) {
    const ShopTreastureType category = product.GetCategory();
    std::vector<std::shared_ptr<ItemInfo>> cards;
    const auto roll = [&](int32_t id) {
        if (auto card = RollTreasureCard(id, category, rolls)) cards.push_back(std::make_shared<ItemInfo>(std::move(*card)));
    };
    // The rolls share one generator, so their order is part of the result: rolling the bonus first
    // would give other cards for the same seed. A quantity of 10 with a bonusId of 7 makes eleven
    // rolls, and a bonusId of 0 or less adds none. Failed rolls are dropped, so the list may be
    // shorter.
    for (int32_t i = 0; i < product.quantity; ++i) roll(product.baseEquipmentId);
    if (product.bonusId > 0) roll(product.bonusId);
    return cards;
}

// The hero is looked up through the binder at each call, not once here. The lambda holds the
// binder by reference and is copied into the payment and reveal callbacks, so the binder must
// outlive those as well as the command.
BuyTreasureCmd::BuyTreasureCmd(const platform::inject::InjectionBinder& binder)
    : BuyTreasureCmd(Services{ShopPurchaseServices::From(binder), RandomRewardRolls::Of(binder),
                              binder.TryGet<ShopTreasureSeeds>(),
                              [&binder] { return WorldMapScreenServices::Of(binder).Hero(); },
                              [] {
                                  if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>())
                                      saves->ForceSave();
                              }}) {}

namespace {

template <class S, class... Args>
void TellTreasure(const BuyTreasureCmd::Services& services, Args&&... args) {
    // Without a signal source, or without a signal of type S, nothing is sent and the purchase
    // goes on.
    if (services.purchase.signals == nullptr) return;
    if (const auto signal = services.purchase.signals->TryGet<S>()) signal->Dispatch(std::forward<Args>(args)...);
}

void SendBuyCardMetric(const BuyTreasureCmd::Services& services, const config::ShopTreasureProductInfo& product,
                       const userdata::MainCharacterData& hero) {
    const auto metric = services.purchase.signals ? services.purchase.signals->TryGet<services::Metric>() : nullptr;
    if (!metric) return;
    // This runs after the payment and before the cards are granted, so an exception let through
    // here would end the purchase with nothing handed out. It is logged instead.
    try {
        metric->SendShopAndIapBuyCard(services::DefaultShopAndIapData::OfRunningGame(hero), product.equipmentCategory,
                                      fmt::format("Id_{0}", product.productId));
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("{0}: the purchase was not reported: {1}", kBuyTreasureCommand, failure.what()));
    }
}

// Rolls the draw from the hero's next seed of its kind and grants it.
std::vector<std::shared_ptr<ItemInfo>> DrawCards(const BuyTreasureCmd::Services& services,
                                            const config::ShopTreasureProductInfo& product,
                                            userdata::MainCharacterData& hero) {
    const ShopTreastureType category = product.GetCategory();
    // The seed must be set directly before the rolls, since any other use of the generator in
    // between would change the cards. NextSeed also moves the hero's sequence on, so it is asked
    // once per draw, with the quantity without the bonus card. Without a seed source the rolls
    // continue from the generator's present state.
    if (services.seeds) helpers::Utils::InitRandomSeed(services.seeds->NextSeed(hero, category, product.quantity));
    std::vector<std::shared_ptr<ItemInfo>> cards = GeneratItem(product, services.rolls);
    // Only the pointers are copied into the reward's list: the grant and the later reveal share
    // the same item objects, so a change to one of them would show in both.
    if (services.purchase.addReward)
        services.purchase.addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
            std::vector<std::shared_ptr<const ItemInfo>>(cards.begin(), cards.end()), [] {}, false, kTreasureGrantSource,
            userdata::RewardReason::ShopTreasure));
    return cards;
}

// The reveal closed: the screen comes back and the card shop shows the
// category just bought.
void OnFinishFx(const BuyTreasureCmd::Services& services, ShopTreastureType category) {
    TellTreasure<ui::HideBlockInputPopupSignal>(services);
    TellTreasure<ui::HideBlackMaskPopupSignal>(services);
    TellTreasure<ui::ShowShopTreasurePopupSignal>(services, category);
}

void PurchaseDraw(const BuyTreasureCmd::Services& services, const config::ShopTreasureProductInfo& product) {
    // The hero is fetched again instead of being carried over from Execute, because the payment
    // decides when this runs.
    userdata::MainCharacterData* hero = services.hero ? services.hero() : nullptr;
    if (hero == nullptr) return;
    const ShopTreastureType category = product.GetCategory();
    SendBuyCardMetric(services, product, *hero);
    std::vector<std::shared_ptr<ItemInfo>> cards = DrawCards(services, product, *hero);
    TellTreasure<dungeon::UpdateFirstAnniversaryQuestProgressSignal>(services, config::QuestType::OPEN_CARD, product.quantity);
    TellTreasure<campaign::UpdateCampaignQuestSignal>(
        services, campaign::UpdateCampaignQuestParameters(dungeon::CampaignMetrics::OPEN_ANY_CARD_SHOP, product.quantity, {}));
    // The claim is recorded ahead of the forced save below, which would otherwise be written
    // without it.
    if (category == ShopTreastureType::FREE_EQUIPMENT)
        RecordFreeClaim(hero->GetFreeEquipmentData(), product.GetSubCategory());
    if (services.forceSave) services.forceSave();
    TellTreasure<OnBuyTreasureSuccessSignal>(services);
    TellTreasure<dungeon::ShowBlackMaskPopupSignal>(services, dungeon::ShowBlackMaskParameter{0.0f, 0.0f, 0.9f, false, {}});
    // The closing callback owns a copy of the services and the category, since it can run long
    // after this function has returned. The product goes along as a plain pointer, so its row must
    // stay alive as long as the reveal uses it.
    TellTreasure<ShowShopTreasureChestFxPopupSignal>(
        services, ShowShopTreasureChestFxParameter(&product, std::move(cards),
                                                   [services, category] { OnFinishFx(services, category); }, true));
    // The draw's seed can be repeated by design. Left in place, it would make whatever uses the
    // generator next predictable from the saved sequence too, so the clock takes over here.
    helpers::Utils::InitRandomSeed(helpers::TimeUtils::CurrentTimeInSecond());
}

}  // namespace

void BuyTreasureCmd::Execute(const config::ShopTreasureProductInfo* product) {
    if (product == nullptr) return;
    userdata::MainCharacterData* hero = services_.hero ? services_.hero() : nullptr;
    if (hero == nullptr || !services_.purchase.pay) {
        core::DLog::LogError(fmt::format("{0}: no hero or nothing to pay through", kBuyTreasureCommand));
        return;
    }
    // A category or sub-category that throws while being read stops the purchase here, before any
    // price is paid. PurchaseDraw reads them again without such a guard.
    try {
        if (product->GetCategory() == ShopTreastureType::FREE_EQUIPMENT) {
            const std::optional<int64_t> last =
                LastFreeEquipmentClaim(hero->GetFreeEquipmentData(), product->GetSubCategory());
            // An empty last means the sub-category keeps no claim record, and the draw goes on to
            // the payment. Returning here leaves price, seed and claim untouched.
            if (last && !IsFreeEquipmentAvailable(*last, helpers::TimeUtils::CurrentTimeInSecond())) {
                core::DLog::Log(
                    fmt::format("{0}: the free draw {1} was taken today already", kBuyTreasureCommand, product->productId));
                return;
            }
        }
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("{0}: product {1}: {2}", kBuyTreasureCommand, product->productId, failure.what()));
        return;
    }
    // The callback copies the services, so it does not depend on this command still existing when
    // the payment completes. It keeps only the pointer to the product, whose row must therefore
    // outlive the payment.
    services_.purchase.pay->Dispatch(
        product->GetCurrency(), static_cast<int32_t>(product->price),
        [services = services_, product] { PurchaseDraw(services, *product); }, helpers::Reason::BuyShopTreasure);
}

}  // namespace features
