#pragma once

#include <cstdint>
#include <string>

#include "config/registry/TableMaps.h"

namespace config {

// The shared columns of every product row of the shop, the packages and the
// event packs. A row class derives from it, adds its own columns and lists
// all its keys in its own declared order.
struct IProductInfo {
    virtual ~IProductInfo() = default;

    // Unique within its table.
    int32_t productId = 0;
    // In the row's currency; for store products the US-dollar price shown
    // when the store reports no local one.
    double price = 0;
    // A Currency member name.
    std::string currency;
    std::string icon;
    // Discount in percent.
    int32_t sale = 0;
    bool enable = false;
    // The store product id without the shared prefix.
    std::string sku;
    // Text key of the product's title.
    std::string name;

    // The store product id: Sku::PREFIX() followed directly by `sku`.
    std::string GetFinalSku() const;

protected:
    IProductInfo() = default;
    IProductInfo(const IProductInfo&) = default;
    IProductInfo& operator=(const IProductInfo&) = default;
    IProductInfo(IProductInfo&&) = default;
    IProductInfo& operator=(IProductInfo&&) = default;
};

}  // namespace config
