/*
 * Starts store purchases for piggy banks, double experience and the unlock of all characters. Each
 * command gets its services from the binder or directly through a constructor, finds the hero when
 * it runs, and passes hero and product to CheckOutThroughStore. Only the piggy bank command has to
 * work out its product first, from the hero's purchase count; the other two receive it with the
 * signal.
 */
#include "features/shop/packages/PackagePurchases.h"

#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/PiggyBankConfig.h"
#include "config/shop/ShopDoubleExpPackageConfig.h"
#include "config/shop/ShopProductRows.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/shop/PackageSuccessCommands.h"
#include "features/shop/bundles/BundlePurchase.h"
#include "features/shop/purchase/PaymentService.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

constexpr const char* kNoBankLevelKey = "NOT_FOUND_CONFIG";

userdata::MainCharacterData* HeroOf(const PackagePurchaseServices& services) {
    // Calling an empty std::function throws, so a service set without a hero lookup is treated as
    // having no hero.
    return services.currentHero ? services.currentHero() : nullptr;
}

}  // namespace

PackagePurchaseServices PackagePurchaseServices::From(const platform::inject::InjectionBinder& binder) {
    // Payments and metric may be null here, and both are handed on as raw pointers at checkout.
    // The hero is kept as a function and not as a pointer, so each purchase asks for the hero
    // current at that moment.
    return PackagePurchaseServices{
        .payments = core::Service::IsSet<PaymentService>() ? core::Service::Get<PaymentService>() : nullptr,
        .currentHero = PackageGrantServices::From(binder).currentHero,
        .metric = binder.TryGet<services::Metric>(),
    };
}

BuyPiggyBankCmd::BuyPiggyBankCmd(PackagePurchaseServices services, std::shared_ptr<config::ConfigManager> configs,
                                 std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip)
    : services_(std::move(services)), configs_(std::move(configs)), tooltip_(std::move(tooltip)) {}

BuyPiggyBankCmd::BuyPiggyBankCmd(const platform::inject::InjectionBinder& binder)
    : BuyPiggyBankCmd(PackagePurchaseServices::From(binder), binder.TryGet<config::ConfigManager>(),
                      binder.TryGet<dungeon::ShowTooltipPopupSignal>()) {}

void BuyPiggyBankCmd::Execute(userdata::PiggyBankType type) {
    userdata::MainCharacterData* hero = HeroOf(services_);
    // Ends without a tooltip, unlike a missing level below.
    if (hero == nullptr) return;
    const auto banks = configs_ ? configs_->GetConfig<config::PiggyBankConfig>() : nullptr;
    const config::PiggyBankItem* level =
        banks ? banks->GetPiggyBankItem(type, hero->GetPiggyBankData(type).GetPurchasedCount()) : nullptr;
    // A missing config manager or bank config also leads here, so the player gets the same tooltip
    // as for a bank past its last level. Nothing is sent to the store.
    if (level == nullptr) {
        if (tooltip_) tooltip_->Dispatch(dungeon::ShowTooltipParameter{av::LocalizationText::GetString(kNoBankLevelKey, true)});
        return;
    }
    // The level row itself is the product sold. The popup looks its price up by the same type and
    // purchase count, so both agree as long as the count has not changed in between.
    CheckOutThroughStore(services_.payments.get(), services_.metric.get(), *hero, *level, {"piggy_bank"});
}

BuyDoubleExpPackageCmd::BuyDoubleExpPackageCmd(const platform::inject::InjectionBinder& binder)
    : BuyDoubleExpPackageCmd(PackagePurchaseServices::From(binder)) {}

void BuyDoubleExpPackageCmd::Execute(const config::DoubleExpPackageProductInfo* product) {
    userdata::MainCharacterData* hero = HeroOf(services_);
    // The product comes straight from the signal's sender and may be null; it is dereferenced only
    // after this check.
    if (product == nullptr || hero == nullptr) return;
    CheckOutThroughStore(services_.payments.get(), services_.metric.get(), *hero, *product, {"double_exp"});
}

BuyAllCharactersCmd::BuyAllCharactersCmd(const platform::inject::InjectionBinder& binder)
    : BuyAllCharactersCmd(PackagePurchaseServices::From(binder)) {}

void BuyAllCharactersCmd::Execute(const config::UnlockAllCharactersPackageProductInfo* product) {
    userdata::MainCharacterData* hero = HeroOf(services_);
    if (product == nullptr || hero == nullptr) return;
    // The raw pointers are borrowed from services_, which holds the shared ownership while this
    // command exists.
    CheckOutThroughStore(services_.payments.get(), services_.metric.get(), *hero, *product,
                         {"unlock_all_characters_package", "unlock_all_characters", true});
}

}  // namespace features
