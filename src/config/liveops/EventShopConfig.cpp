/*
 * Reads the event shop's token products and prepares the enabled ones, with their skus, for the
 * shop. OnMapValue must run before a search by sku, which looks through the enabled list; a search
 * by id reads the loaded map and so finds disabled products too.
 */
#include "config/liveops/EventShopConfig.h"

#include <algorithm>

#include "config/registry/MakeTableType.h"
#include "config/shop/ProductFields.h"

namespace config {

const FieldTable<EventShopTokenProductInfo>& EventShopTokenProductInfo::JsonFields() {
    using S = EventShopTokenProductInfo;
    static const auto fields = ProductFieldsInCommonOrder<S>("EventShopTokenProductInfo")
                                   .Field("token", &S::token)
                                   .Field("bonus", &S::bonus);
    return fields;
}

EventShopConfig::EventShopConfig() = default;
EventShopConfig::~EventShopConfig() = default;

const TableType& EventShopConfig::Type() {
    static const TableType type = MakeTableType<EventShopConfig>("EventShopConfig");
    return type;
}

const FieldTable<EventShopConfig>& EventShopConfig::JsonFields() {
    using S = EventShopConfig;
    static const auto fields =
        FieldTable<S>("EventShopConfig").Field("time", &S::time).Field("shopToken", &S::shopToken);
    return fields;
}

void EventShopConfig::OnMapValue(const std::string&) {
    // Clearing first makes a repeated load replace both lists instead of adding to them.
    enabled_.clear();
    skus_.clear();
    for (const auto& [key, product] : shopToken) {
        if (!product.enable) continue;
        enabled_.push_back(product);
        // A product without a sku stays in enabled_ but adds nothing here, and only enabled_ is
        // sorted below, so positions in the two lists don't correspond.
        if (!product.sku.empty()) skus_.push_back(product.GetFinalSku());
    }
    std::stable_sort(enabled_.begin(), enabled_.end(), &ComparerProduct);
}

const EventShopTokenProductInfo* EventShopConfig::FindTokenProductById(int32_t productId) const {
    return shopToken.Find("_" + std::to_string(productId));
}

const EventShopTokenProductInfo* EventShopConfig::FindTokenProductBySku(std::string_view sku) const {
    for (const auto& product : enabled_) {
        // The pointer leads into enabled_, so it is invalid once OnMapValue runs again.
        if (product.GetFinalSku() == sku) return &product;
    }
    return nullptr;
}

}  // namespace config
