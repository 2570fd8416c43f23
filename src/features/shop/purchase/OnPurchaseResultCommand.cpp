/*
 * Turns a purchase outcome from the store into content on the account. Execute rejects failed,
 * invalid and already recorded purchases, finds the family the SKU belongs to, grants it, reports
 * it, records the transaction id, saves, and confirms to the store only after a successful save.
 * Families are granted in one of two ways: directly on the account or through the reward signal,
 * or by handing a copy of the product row to the listeners of a success signal. The order of these
 * steps decides whether a purchase is delivered again or given twice.
 */
#include "features/shop/purchase/OnPurchaseResultCommand.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "config/economy/roster/CharacterSelectionConfig.h"
#include "config/economy/roster/CharacterSelectionUtils.h"
#include "config/liveops/DoublePackageValueEventConfig.h"
#include "config/liveops/EventShopConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "config/shop/FlashSaleEventConfig.h"
#include "config/shop/PiggyBankConfig.h"
#include "config/shop/ShopBlackFridayConfig.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopDoubleExpPackageConfig.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "features/heroroster/RosterSignals.h"
#include "features/shop/DoublePackageValueEventUtilities.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/purchase/PaymentService.h"
#include "features/shop/purchase/PurchaseAnalytics.h"
#include "features/shop/purchase/PurchaseFamily.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/state/PlayState.h"
#include "services/liveevents/EventSignals.h"
#include "services/rewards/AddRewardParameter.h"
#include "ui/prompts/PromptSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/UserData.h"
#include "userdata/cloud/FacebookSocial.h"
#include "userdata/records/RuneAndMaterial.h"

namespace features {
namespace {

// The ore-rune bundle's contents: one legendary rune of each reforge kind,
// the run of six three times over.
std::vector<std::shared_ptr<const userdata::ItemInfo>> OreRuneBundleItems() {
    using R = userdata::RuneType;
    constexpr std::array<R, 6> kKinds = {R::REFORGE_TIER,       R::REFORGE_SOCKET,     R::REFORGE_STAT_TYPE,
                                         R::REFORGE_SKILL_TYPE, R::REFORGE_STAT_VALUE, R::REFORGE_SKILL_LEVEL};
    std::vector<std::shared_ptr<const userdata::ItemInfo>> items;
    // Three rounds over six kinds give 18 separate items of count 1, not six items of count 3.
    for (int round = 0; round < 3; ++round) {
        for (R kind : kKinds) {
            userdata::Rune rune;
            rune.collectId = 0;
            rune.type = kind;
            rune.rarity = userdata::RuneRarity::LEGENDARY;
            rune.SetCount(1);
            items.push_back(std::make_shared<userdata::ItemInfo>(rune));
        }
    }
    return items;
}

// The family's row, copied for its success signal: the signal's listeners
// may outlive a reload of the table.
template <class Row>
std::shared_ptr<const Row> RowOf(const PurchaseMatch& match) {
    // The cast is unchecked, so Row has to be the type the family's table really holds; a wrong
    // pairing in Grant would compile and read the wrong memory.
    return std::make_shared<const Row>(static_cast<const Row&>(*match.product));
}

// A null signal makes this do nothing. For the families handed over this way CanGrant has already
// ruled that out before Grant is reached.
template <class Signal, class Row>
void DispatchRow(const std::shared_ptr<Signal>& signal, const PurchaseMatch& match) {
    if (signal) signal->Dispatch(RowOf<Row>(match));
}

}  // namespace

// Collects what the command works with. A signal that is not bound comes back null and is tested
// where it is used. The social entry is a function, so that the login is looked up when a report
// is sent and not at construction.
OnPurchaseResultCommand::OnPurchaseResultCommand(const platform::inject::InjectionBinder& binder)
    : OnPurchaseResultCommand(Services{
          .configManager = binder.TryGet<config::ConfigManager>(),
          .userData = core::Service::Get<userdata::UserData>(),
          .saves = core::Service::Get<userdata::SaveAndLoadDataController>(),
          .payments = core::Service::Get<PaymentService>(),
          .addReward = binder.TryGet<app::AddRewardFromItemInfoSignal>(),
          .onBuyCrystalSuccess = binder.TryGet<OnBuyCrystalSuccessSignal>(),
          .dailyQuestLogic = binder.TryGet<dungeon::DailyQuestLogic>(),
          .unlockDemonPassSuccess = binder.TryGet<UnlockDemonPassSuccessSignal>(),
          .buyUnlockAllCharactersPackageSuccess = binder.TryGet<ui::BuyUnlockAllCharactersPackageSuccessSignal>(),
          .buyFlashSaleOreRuneBundleSuccess = binder.TryGet<ui::BuyFlashSaleOreRuneBundleSuccessSignal>(),
          .buyBundlePackageSuccess = binder.TryGet<BuyBundlePackageSuccessSignal>(),
          .buyFirstTopUpPackageSuccess = binder.TryGet<BuyFirstTopUpPackageSuccessSignal>(),
          .buyLevelUpPackageSuccess = binder.TryGet<BuyLevelUpPackageSuccessSignal>(),
          .buySubscriptionPackageSuccess = binder.TryGet<BuySubscriptionPackageSuccessSignal>(),
          .showChangeDisplayNamePopup = binder.TryGet<ui::ShowChangeDisplayNamePopupSignal>(),
          .createCharacter = binder.TryGet<CreateCharacterSignal>(),
          .buyPiggyBankSuccess = binder.TryGet<BuyPiggyBankSuccessSignal>(),
          .buyDoubleExpPackageSuccess = binder.TryGet<BuyDoubleExpPackageSuccessSignal>(),
          .buyFlashSaleItemSuccess = binder.TryGet<BuyFlashSaleItemSuccessSignal>(),
          .onBuyEventTokenSuccess = binder.TryGet<OnBuyEventTokenSuccessSignal>(),
          .buyShopBlackFridayItemSuccess = binder.TryGet<BuyShopBlackFridayItemSuccessSignal>(),
          .metric = binder.TryGet<services::Metric>(),
          .social = [] { return app::PlayState()->InitSocial(); },
      }) {}

void OnPurchaseResultCommand::Execute(bool success, platform::store::Product product, std::string,
                                      PurchaseValidationResult purchaseValidationResult) {
    core::DLog::Log(fmt::format("Purchase status: success: {0}, valid: {1}", success, purchaseValidationResult.IsValid()));
    // Nothing is granted, recorded or confirmed for these outcomes; the account, if there is one
    // to save, is only written out. Past this line the account is known to exist, and the methods
    // below use it without asking again.
    if (!success || !purchaseValidationResult.IsValid() || !services_.userData) return ForceSave();
    const auto& granted = services_.userData->TransactionIdsOfReceipts();
    // The store can deliver the same purchase more than once. An id already on the account means
    // an earlier delivery was processed, so the content is not given again and the store is only
    // told that the purchase is done.
    if (std::find(granted.begin(), granted.end(), product.transactionID) != granted.end()) {
        core::DLog::Log("Duplicated receipt, not unlocking content");
        if (services_.payments) services_.payments->ConfirmPendingPurchase(product);
        return;
    }
    const std::string sku = product.definition.storeSpecificId;
    // Without a config manager there is no match, so a match also proves that the manager is
    // there.
    const auto match = services_.configManager ? FindPurchaseFamily(*services_.configManager, sku) : std::nullopt;
    // This has to come before the quest metric, the grant and the transaction id. Returning here
    // leaves no trace on the account, so the next delivery is handled as a new purchase rather
    // than as a duplicate.
    if (match && !CanGrant(match->family)) {
        // Nothing here grants this family yet: the purchase stays the
        // store's, delivered again at each start until something does.
        core::DLog::LogError(fmt::format("Nothing grants the {0} '{1}' yet; it stays pending with the store",
                                         PurchaseFamilyName(match->family), sku));
        return;
    }
    // Counts one cash purchase, whether or not a family matched. Duplicates and purchases left
    // pending have returned earlier and are not counted.
    if (services_.dailyQuestLogic)
        services_.dailyQuestLogic->UpdateMetric(dungeon::DailyQuestMetrics::MAKE_PURCHASES_WITH_CASH, 1, {});
    if (match) {
        Grant(*match);
        Report(*match, sku);
    } else
        core::DLog::LogError(fmt::format("Cannot find config for sku '{0}'", sku));
    // The purchase is the store's again until the account holding its
    // transaction id is on disk.
    services_.userData->AddTransactionId(product.transactionID);
    // The result of the save decides the confirmation: if it fails, or there is no save service,
    // the store is not told here that the purchase is finished.
    const bool saved = services_.saves && services_.saves->ForceSave();
    if (saved && services_.payments) services_.payments->ConfirmPendingPurchase(product);
}

// Lists the families whose whole grant is done by the listeners of a success signal; with that
// signal missing the player would pay and get nothing. The remaining families do their grant in
// this command and use their success signal only as an announcement, hence the default. A new
// family passed on through DispatchRow needs a case here as well.
bool OnPurchaseResultCommand::CanGrant(PurchaseFamily family) const {
    using F = PurchaseFamily;
    switch (family) {
        case F::BundlePackage: return services_.buyBundlePackageSuccess != nullptr;
        case F::FirstTopUp: return services_.buyFirstTopUpPackageSuccess != nullptr;
        case F::LevelUpPackage: return services_.buyLevelUpPackageSuccess != nullptr;
        case F::SubscriptionPackage: return services_.buySubscriptionPackageSuccess != nullptr;
        case F::PiggyBank: return services_.buyPiggyBankSuccess != nullptr;
        case F::DoubleExpPackage: return services_.buyDoubleExpPackageSuccess != nullptr;
        case F::FlashSaleItem: return services_.buyFlashSaleItemSuccess != nullptr;
        case F::SeasonalSaleItem: return services_.buyShopBlackFridayItemSuccess != nullptr;
        default: return true;
    }
}

void OnPurchaseResultCommand::Grant(const PurchaseMatch& match) {
    using F = PurchaseFamily;
    // The demon pass and heroes add the money after their grant; every
    // other family before it.
    if (match.family != F::DemonPass && match.family != F::Hero) AddRealMoneySpent(match.price);
    // There is no default, so a family added to the enum needs a case here too. Without one its
    // price would be added to the money spent while nothing was given, because CanGrant answers
    // true for families it does not list.
    switch (match.family) {
        case F::DemonPass: return ProcessDemonPass(match.price);
        case F::UnlockAllCharacters: return ProcessUnlockAllCharacters();
        case F::FlashSaleOreRuneBundle: return ProcessFlashSaleOreRuneBundle();
        case F::CrystalProduct: return ProcessCrystalProduct(match);
        case F::BundlePackage:
            return DispatchRow<BuyBundlePackageSuccessSignal, config::BundlePackageProductInfo>(
                services_.buyBundlePackageSuccess, match);
        case F::FirstTopUp:
            return DispatchRow<BuyFirstTopUpPackageSuccessSignal, config::FirstTimePurchaseProductInfo>(
                services_.buyFirstTopUpPackageSuccess, match);
        case F::LevelUpPackage:
            return DispatchRow<BuyLevelUpPackageSuccessSignal, config::NewLevelUpPackageProductInfo>(
                services_.buyLevelUpPackageSuccess, match);
        case F::SubscriptionPackage:
            return DispatchRow<BuySubscriptionPackageSuccessSignal, config::NewSubscribePackageProductInfo>(
                services_.buySubscriptionPackageSuccess, match);
        case F::Hero: return ProcessHero(match);
        case F::PiggyBank:
            return DispatchRow<BuyPiggyBankSuccessSignal, config::PiggyBankItem>(services_.buyPiggyBankSuccess, match);
        case F::DoubleExpPackage:
            return DispatchRow<BuyDoubleExpPackageSuccessSignal, config::DoubleExpPackageProductInfo>(
                services_.buyDoubleExpPackageSuccess, match);
        case F::FlashSaleItem:
            return DispatchRow<BuyFlashSaleItemSuccessSignal, config::FlashSaleItemInfo>(
                services_.buyFlashSaleItemSuccess, match);
        case F::EventTokenProduct: return ProcessEventTokenProduct(match);
        case F::SeasonalSaleItem:
            return DispatchRow<BuyShopBlackFridayItemSuccessSignal, config::ShopBlackFridayItemProductInfo>(
                services_.buyShopBlackFridayItemSuccess, match);
    }
}

// Sends the analytics of a granted purchase. It does nothing when the family has no report or no
// hero is current, and the grant stands either way.
void OnPurchaseResultCommand::Report(const PurchaseMatch& match, const std::string& sku) {
    const std::optional<PurchaseReport> report = PurchaseReportOf(match, sku);
    userdata::MainCharacterData* hero = services_.userData->GetCurrentCharacterData();
    if (!report || hero == nullptr) return;
    // Cleared only for crystals, and only once a report and a hero are known to exist.
    if (match.family == PurchaseFamily::CrystalProduct) hero->actionAfterBuyCrystal = false;
    // The social login is optional: without a function or a result from it, a null pointer is
    // passed on.
    const auto social = services_.social ? services_.social() : nullptr;
    SendPurchaseAnalytics(*report, ShopUtils::GetPriceLocalize(sku, match.price), *hero, services_.metric.get(),
                          social.get());
}

void OnPurchaseResultCommand::ProcessDemonPass(double price) {
    if (userdata::MainCharacterData* hero = services_.userData->GetCurrentCharacterData()) {
        userdata::DemonInvasionData& invasion = hero->GetDemonInvasionData();
        // The flag makes the unlock and its signal happen once per hero. A second purchase skips
        // both and goes straight to the money below.
        if (!invasion.isUnlockDemonPass) {
            invasion.SetUnlockDemonPass();
            if (services_.unlockDemonPassSuccess) services_.unlockDemonPassSuccess->Dispatch();
        }
    }
    // Bought twice, the pass adds its price again.
    AddRealMoneySpent(price);
}

void OnPurchaseResultCommand::ProcessUnlockAllCharacters() {
    using C = config::CharacterCode;
    auto& freeHeroes = services_.userData->characterCanCreateFree;
    // Each code is turned into the group id the free-creation list holds, and a group already
    // there is skipped. If the list has Dorav's group from an earlier purchase, only those of
    // Mount and Ruzoz are added.
    for (C code : {C::Mount, C::Dorav, C::Ruzoz}) {
        const int32_t group = config::CharacterSelectionUtils::GetCharacterId(code);
        if (std::find(freeHeroes.begin(), freeHeroes.end(), group) == freeHeroes.end()) freeHeroes.push_back(group);
    }
    // Dispatched even when all three groups were on the list already, so listeners hear of each
    // purchase.
    if (services_.buyUnlockAllCharactersPackageSuccess) services_.buyUnlockAllCharactersPackageSuccess->Dispatch();
}

void OnPurchaseResultCommand::ProcessFlashSaleOreRuneBundle() {
    auto items = OreRuneBundleItems();
    // The manager is used without a check because this method is reached only through a match, and
    // a match needs the manager.
    const auto doubleValue = services_.configManager->GetConfig<config::DoublePackageValueEventConfig>();
    // The event is judged at the moment of granting, not of paying: a purchase delivered late
    // follows the event's state at delivery. The doubled list replaces the plain one before the
    // reward goes out.
    if (DoublePackageValueEventUtilities::IsEnableEvent(doubleValue.get()))
        items = DoublePackageValueEventUtilities::ApplyDoubleValue(items);
    AddReward(std::move(items), "BundlePackage", userdata::RewardReason::BundlePackage);
    // The purchase is noted on the hero before the success signal, so its listeners already see
    // the hero with the bundle bought.
    if (userdata::MainCharacterData* hero = services_.userData->GetCurrentCharacterData())
        ShopUtils::BoughtOreRuneBundle(*hero);
    if (services_.buyFlashSaleOreRuneBundleSuccess) services_.buyFlashSaleOreRuneBundleSuccess->Dispatch();
}

void OnPurchaseResultCommand::ProcessCrystalProduct(const PurchaseMatch& match) {
    const auto& crystal = static_cast<const config::ShopCrystalProductInfo&>(*match.product);
    // The bonus counts by its size, whatever its sign: 500 crystals with a bonus of 50 or of -50
    // both give 550. The sum goes out as one item.
    AddReward({std::make_shared<userdata::ItemInfo>(userdata::ItemType::Crystal, crystal.crystal + std::abs(crystal.bonus), 1)},
              "CrystalProduct", userdata::RewardReason::CrystalProduct);
    if (services_.onBuyCrystalSuccess) services_.onBuyCrystalSuccess->Dispatch();
}

// Grants the right to create one hero, then asks for the new hero's name. The match has to carry
// its hero row, which is read here without a check.
void OnPurchaseResultCommand::ProcessHero(const PurchaseMatch& match) {
    // The group comes from the SKU's own row, so a hero bought before a
    // restart and delivered again after it still knows which hero it is;
    // the free-creation list holds each group once.
    const int32_t group = match.hero->groupId;
    auto& freeHeroes = services_.userData->characterCanCreateFree;
    // The group is listed before the popup opens, so the grant does not depend on the player
    // finishing the name.
    if (std::find(freeHeroes.begin(), freeHeroes.end(), group) == freeHeroes.end()) freeHeroes.push_back(group);
    // The first callback is deliberately empty, the second creates the hero. It holds its own
    // share of the signal and a copy of the code, because the name may arrive after this command
    // is gone. Without the popup signal the hero is still on the free-creation list.
    if (services_.showChangeDisplayNamePopup) {
        services_.showChangeDisplayNamePopup->Dispatch(ui::ShowChangeDisplayNameParameter(
            [] {}, [createCharacter = services_.createCharacter,
                    code = config::CharacterSelectionUtils::GetCharacterCode(group)](std::string name) {
                if (createCharacter) createCharacter->Dispatch(code, std::move(name), services::CharacterCreationSource::Paid);
            }));
    }
    AddRealMoneySpent(match.price);
}

void OnPurchaseResultCommand::ProcessEventTokenProduct(const PurchaseMatch& match) {
    const auto& tokens = static_cast<const config::EventShopTokenProductInfo&>(*match.product);
    // Same rule as for crystals: 100 tokens with a bonus of -20 give 120, in a single item.
    AddReward({std::make_shared<userdata::ItemInfo>(userdata::ItemType::WarToken, tokens.token + std::abs(tokens.bonus), 1)},
              "EventTokenProduct", userdata::RewardReason::EventTokenProduct);
    if (services_.onBuyEventTokenSuccess) services_.onBuyEventTokenSuccess->Dispatch();
}

// The one way items leave this command. The source text and the reason name the same origin in two
// forms, so a caller has to change them together. With no reward signal bound, nothing is sent.
void OnPurchaseResultCommand::AddReward(std::vector<std::shared_ptr<const userdata::ItemInfo>> items, const char* source,
                                        userdata::RewardReason reason) {
    if (services_.addReward)
        services_.addReward->Dispatch(std::make_shared<app::AddRewardParameter>(items, [] {}, true, source, reason));
}

// The amount is kept per hero, on the one current at this moment; with no current hero it is not
// recorded anywhere.
void OnPurchaseResultCommand::AddRealMoneySpent(double realMoney) {
    if (userdata::MainCharacterData* hero = services_.userData->GetCurrentCharacterData()) hero->AddRealMoneySpent(realMoney);
}

// The result is dropped, unlike in Execute's last step, because no confirmation depends on this
// save.
void OnPurchaseResultCommand::ForceSave() {
    if (services_.saves) services_.saves->ForceSave();
}

}  // namespace features
