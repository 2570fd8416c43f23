#pragma once

#include <functional>
#include <memory>

#include "core/signals/Signal.h"
#include "platform/inject/Command.h"
#include "userdata/records/ShopRecords.h"

namespace config {
class ConfigManager;
struct DoubleExpPackageProductInfo;
struct UnlockAllCharactersPackageProductInfo;
}  // namespace config
namespace dungeon {
struct ShowTooltipPopupSignal;
}
namespace platform::inject {
class InjectionBinder;
}
namespace services {
class Metric;
}
namespace userdata {
class MainCharacterData;
}

// The store purchases of the timed packages: each reports its checkout and
// hands the product's final SKU to the store, whose purchase routing grants
// it. Without a current hero nothing is bought.
namespace features {

class PaymentService;

struct BuyPiggyBankSignal : core::Signal<userdata::PiggyBankType> {};
struct BuyDoubleExpPackageSignal : core::Signal<const config::DoubleExpPackageProductInfo*> {};
struct BuyAllCharactersSignal : core::Signal<const config::UnlockAllCharactersPackageProductInfo*> {};

// What the purchase commands reach.
struct PackagePurchaseServices {
    std::shared_ptr<PaymentService> payments;
    std::function<userdata::MainCharacterData*()> currentHero;
    std::shared_ptr<services::Metric> metric;

    // The game's store, the current account's hero and the analytics.
    static PackagePurchaseServices From(const platform::inject::InjectionBinder& binder);
};

// Breaks the bank of that kind at its current level; a bank past its last
// level says "NOT_FOUND_CONFIG".
class BuyPiggyBankCmd final : public platform::inject::Command<userdata::PiggyBankType> {
public:
    BuyPiggyBankCmd(PackagePurchaseServices services, std::shared_ptr<config::ConfigManager> configs,
                    std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip);
    explicit BuyPiggyBankCmd(const platform::inject::InjectionBinder& binder);

    void Execute(userdata::PiggyBankType type) override;

private:
    PackagePurchaseServices services_;
    std::shared_ptr<config::ConfigManager> configs_;
    std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip_;
};

// Bought as often as the player likes; each purchase adds its days to the
// running buff.
class BuyDoubleExpPackageCmd final : public platform::inject::Command<const config::DoubleExpPackageProductInfo*> {
public:
    explicit BuyDoubleExpPackageCmd(PackagePurchaseServices services) : services_(std::move(services)) {}
    explicit BuyDoubleExpPackageCmd(const platform::inject::InjectionBinder& binder);

    void Execute(const config::DoubleExpPackageProductInfo* product) override;

private:
    PackagePurchaseServices services_;
};

// The store is asked first; a purchase it refuses is not reported.
class BuyAllCharactersCmd final
    : public platform::inject::Command<const config::UnlockAllCharactersPackageProductInfo*> {
public:
    explicit BuyAllCharactersCmd(PackagePurchaseServices services) : services_(std::move(services)) {}
    explicit BuyAllCharactersCmd(const platform::inject::InjectionBinder& binder);

    void Execute(const config::UnlockAllCharactersPackageProductInfo* product) override;

private:
    PackagePurchaseServices services_;
};

}  // namespace features
