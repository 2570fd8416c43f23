#pragma once

#include <functional>
#include <memory>

#include "features/shop/ShopResultSignals.h"
#include "platform/inject/Command.h"

namespace app {
struct AddRewardFromItemInfoSignal;
}
namespace config {
class PiggyBankConfig;
}
namespace platform::inject {
class InjectionBinder;
}
namespace ui {
struct OnBuyDoubleExppackageSuccessSignal;
struct OnBuyPiggyBankSuccessSignal;
}  // namespace ui
namespace userdata {
class MainCharacterData;
}

// The grants of packages paid through the store. The purchase routing
// force-saves after each, so none saves by itself. Without a current hero
// nothing is granted.
namespace features {

// What the package grants reach.
struct PackageGrantServices {
    std::function<userdata::MainCharacterData*()> currentHero;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;

    // The current account's hero and the binder's reward signal.
    static PackageGrantServices From(const platform::inject::InjectionBinder& binder);
};

// Starts or extends the hero's double-experience buff by the package's
// days, grants its rewards and tells the resource bar.
class BuyDoubleExpPackageSuccessCmd final
    : public platform::inject::Command<std::shared_ptr<const config::DoubleExpPackageProductInfo>> {
public:
    BuyDoubleExpPackageSuccessCmd(PackageGrantServices services, std::shared_ptr<ui::OnBuyDoubleExppackageSuccessSignal> done);
    explicit BuyDoubleExpPackageSuccessCmd(const platform::inject::InjectionBinder& binder);

    void Execute(std::shared_ptr<const config::DoubleExpPackageProductInfo> product) override;

private:
    PackageGrantServices services_;
    std::shared_ptr<ui::OnBuyDoubleExppackageSuccessSignal> done_;
};

// Marks the item bought in the running flash sale, grants it and has the
// sale's screen show its items again.
class BuyFlashSaleItemSuccessCmd final
    : public platform::inject::Command<std::shared_ptr<const config::FlashSaleItemInfo>> {
public:
    BuyFlashSaleItemSuccessCmd(PackageGrantServices services, std::shared_ptr<UpdateFlashSaleUISignal> done);
    explicit BuyFlashSaleItemSuccessCmd(const platform::inject::InjectionBinder& binder);

    void Execute(std::shared_ptr<const config::FlashSaleItemInfo> item) override;

private:
    PackageGrantServices services_;
    std::shared_ptr<UpdateFlashSaleUISignal> done_;
};

// Breaks the bank of the bought row's kind: its saved crystals or souls are
// granted and it moves to its next level, starting from that level's
// initial amount (1 after the last level).
class BuyPiggyBankSuccessCmd final : public platform::inject::Command<std::shared_ptr<const config::PiggyBankItem>> {
public:
    BuyPiggyBankSuccessCmd(PackageGrantServices services, std::function<std::shared_ptr<const config::PiggyBankConfig>()> banks,
                           std::shared_ptr<ui::OnBuyPiggyBankSuccessSignal> done);
    explicit BuyPiggyBankSuccessCmd(const platform::inject::InjectionBinder& binder);

    void Execute(std::shared_ptr<const config::PiggyBankItem> item) override;

private:
    PackageGrantServices services_;
    std::function<std::shared_ptr<const config::PiggyBankConfig>()> banks_;
    std::shared_ptr<ui::OnBuyPiggyBankSuccessSignal> done_;
};

}  // namespace features
