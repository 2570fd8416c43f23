#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/shop/FirstTimePurchaseConfig.h"
#include "core/signals/Signal.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "features/shop/AbsCardViewParameter.h"
#include "features/shop/PackageSuccessCommands.h"
#include "features/shop/ui/AbsShowPackageInfoParameter.h"
#include "platform/inject/Command.h"
#include "ui/dialogs/DialogCommands.h"

namespace app {
class BundlePackageRewardVisualInfo;
}
namespace config {
class DoublePackageValueEventConfig;
class DungeonConfig;
}  // namespace config
namespace services {
class Metric;
}
namespace ui {
struct OnBuyFirstTopUpPackageSuccessSignal;
}

// The first top-up: store products a hero is offered, each from its level
// and after its node, until it has bought one of them.
namespace features {

class PaymentService;

// The first top-up products a hero may buy now: the table's enabled ones up
// to the level (by level, then product id) that are valid for the hero.
std::vector<const config::FirstTimePurchaseProductInfo*> GetFirstTimePurchaseProductInfos(
    const config::FirstTimePurchaseConfig& offers, const config::DungeonConfig& dungeons,
    const userdata::MainCharacterData& hero, int32_t level);
// The product's rewards in the first top-up table's order.
std::vector<userdata::ItemInfo> FirstTopUpRewardItems(const config::FirstTimePurchaseConfig& offers, int32_t productId);
// Valid when it names no node ("", "NULL", or a key that names no node of
// the table), else once the hero has cleared that node.
bool IsValideFirstTimePurchaseProduct(const config::FirstTimePurchaseProductInfo& productInfo,
                                      const config::DungeonConfig& dungeons, const userdata::MainCharacterData& hero);

// A first top-up product in the one-product popup, paging (with wrap)
// through the products valid for the hero. It has no time limit and no
// purchase count; showing it clears the hub button's badge.
class ShowFirstTimePurchasePackageInfoParameter final : public AbsShowPackageInfoParameter {
public:
    ShowFirstTimePurchasePackageInfoParameter(config::FirstTimePurchaseProductInfo productInfo,
                                              std::vector<const config::FirstTimePurchaseProductInfo*> productInfos,
                                              std::function<void()> onContinueQueue, std::function<void()> onBreakQueue,
                                              ShopCardServices services);

    void OnShow() override;
    std::vector<userdata::ItemInfo> ItemInfos() const override;
    const config::IProductInfo& ProductInfo() const override { return productInfo; }
    std::string TextAvailable() const override { return {}; }
    void ClickBuy() override;
    void ClickNext() override;
    void ClickPrevious() override;
    std::string Title() const override;
    bool EnableShowIcon() const override { return true; }
    int32_t IconHeight() const override { return 170; }
    int32_t IconPositionY() const override { return 204; }
    std::string IconName() const override;
    bool EnableBuy() const override { return true; }
    bool IsLimitedByTime() const override { return false; }
    helpers::DateTime GetStartTime() const override;
    helpers::DateTime GetEndTime() const override;

    // 0 for an empty list, else the product's place in it (-1 when absent).
    int32_t CurIndex() const;
    // Shows the entry at the index (a negative one is the last, one past the
    // end the first) in the same popup, with the same list.
    void ChangeInfo(int32_t index);

private:
    config::FirstTimePurchaseProductInfo productInfo;
    std::vector<const config::FirstTimePurchaseProductInfo*> productInfos;
    int32_t curIndex = 0;
    ShopCardServices services;
};

// The first top-up product's buy button.
struct BuyFirstTopUpPackageSignal : core::Signal<const config::FirstTimePurchaseProductInfo*> {};

// The hub's first top-up button and the lost battle's guide: the product of
// highest order among those valid now, in the one-product popup. With none
// valid nothing opens (logged).
class ShowFirstTimePurchasePopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/FirstTimePurchasePopup";

    explicit ShowFirstTimePurchasePopupCmd(const platform::inject::InjectionBinder& binder)
        : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override { return kTemplatePath; }
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

// Reports the checkout and starts the store purchase of the final SKU.
class BuyFirstTopUpPackageCmd final : public platform::inject::Command<const config::FirstTimePurchaseProductInfo*> {
public:
    explicit BuyFirstTopUpPackageCmd(const platform::inject::InjectionBinder& binder);
    void Execute(const config::FirstTimePurchaseProductInfo* product) override;

private:
    std::shared_ptr<PaymentService> payments;
    std::function<userdata::MainCharacterData*()> currentHero;
    std::shared_ptr<services::Metric> metric;
};

// Records the SKU bought, grants the rewards with the looks the popup
// previewed, doubled while the double-value event runs (booked as a
// bundle), saves, and tells the popup and the hub.
class BuyFirstTopUpPackageSuccessCmd final
    : public platform::inject::Command<std::shared_ptr<const config::FirstTimePurchaseProductInfo>> {
public:
    struct Services {
        PackageGrantServices grant;
        std::shared_ptr<const config::FirstTimePurchaseConfig> offers;
        // Null: no double-value event.
        std::shared_ptr<const config::DoublePackageValueEventConfig> doubleValue;
        std::shared_ptr<app::BundlePackageRewardVisualInfo> previewed;
        std::shared_ptr<ui::OnBuyFirstTopUpPackageSuccessSignal> bought;
        std::function<void()> save;
    };

    explicit BuyFirstTopUpPackageSuccessCmd(Services services) : services_(std::move(services)) {}
    explicit BuyFirstTopUpPackageSuccessCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<const config::FirstTimePurchaseProductInfo> product) override;

private:
    Services services_;
};

}  // namespace features
