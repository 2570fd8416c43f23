#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/signals/Signal.h"
#include "features/shop/FlashSaleRateUp.h"
#include "features/shop/packages/PackagePurchases.h"
#include "platform/inject/Command.h"

namespace config {
class ConfigManager;
class FlashSaleEventConfig;
struct FlashSaleItemInfo;
struct FlashSaleOreRuneBundleProductInfo;
}  // namespace config
namespace platform::engine {
class Random;
}

namespace features {

// The flash sale: six items drawn by weight, each bought once, for a
// number of hours; a new sale may be drawn after a random pause. Times are
// the server-corrected clock's seconds.
struct FlashSaleEventUtilities {
    // The feature is unlocked, and no sale was ever drawn, or the sale runs
    // (up to its end, included), or a new one is due.
    static bool IsEnableEvent(userdata::MainCharacterData& mainCharacterData, int64_t now);
    // The items of the current sale in draw order.
    static std::vector<const config::FlashSaleItemInfo*> GetFlashSaleItemInfos(
        userdata::MainCharacterData& mainCharacterData, const config::FlashSaleEventConfig& table);
    // Draws a new sale (what was bought of the last one is forgotten): it
    // ends `timeEnd` hours on, and the next may come from `minTimeAppear` to
    // before `maxTimeAppear` hours on. A table without its time row draws
    // nothing (logged). The caller saves.
    static void Refresh(userdata::MainCharacterData& mainCharacterData, config::ConfigManager& tables, int64_t now,
                        platform::engine::Random& generator);
};

struct BuyFlashSaleItemSignal : core::Signal<const config::FlashSaleItemInfo*> {};
struct BuyFlashSaleOreRuneBundleSignal : core::Signal<const config::FlashSaleOreRuneBundleProductInfo*> {};

// An item bought in the running sale says "SHOP_VENDOR_ITEM_SOLD_OUT";
// otherwise the checkout is reported and the store asked.
class BuyFlashSaleItemCmd final : public platform::inject::Command<const config::FlashSaleItemInfo*> {
public:
    BuyFlashSaleItemCmd(PackagePurchaseServices services, std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip)
        : services_(std::move(services)), tooltip_(std::move(tooltip)) {}
    explicit BuyFlashSaleItemCmd(const platform::inject::InjectionBinder& binder);

    void Execute(const config::FlashSaleItemInfo* itemInfo) override;

private:
    PackagePurchaseServices services_;
    std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip_;
};

// The store is asked first; a purchase it refuses is not reported.
class BuyFlashSaleOreRuneBundleCmd final
    : public platform::inject::Command<const config::FlashSaleOreRuneBundleProductInfo*> {
public:
    explicit BuyFlashSaleOreRuneBundleCmd(PackagePurchaseServices services) : services_(std::move(services)) {}
    explicit BuyFlashSaleOreRuneBundleCmd(const platform::inject::InjectionBinder& binder);

    void Execute(const config::FlashSaleOreRuneBundleProductInfo* productInfo) override;

private:
    PackagePurchaseServices services_;
};

}  // namespace features
