#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/registry/TableMaps.h"
#include "config/shop/IProductInfo.h"
#include "helpers/DateTime.h"

namespace config {

// A bundle of the shop: a store or crystal product whose rewards are the
// reward group of its productId, listed in the bundle categories it names
// and, with both window texts, sold only inside its window.
struct BundlePackageProductInfo : IProductInfo {
    // Purchase limit: reached when the bought count is at least this.
    int32_t buyCount = 0;
    // Kept with the row; the rewards are the group of `productId`.
    int32_t bundleRewardId = 0;
    std::string mapTriggerFrom;
    std::string mapTriggerTo;
    std::string description;
    // The product's name in analytics and in the themed lists.
    std::string goodName;
    // Names of the bundle categories it belongs to.
    std::vector<std::string> category;
    bool isHot = false;
    int32_t orderInShopPack = 0;
    bool appendPostfixForMetric = false;
    int32_t height = 0;
    int32_t positionY = 0;
    bool showIconInDetailPopup = false;
    int32_t heightDetail = 0;
    int32_t positionYDetail = 0;
    bool enableBuy = false;
    // The sale window (UTC date-and-time texts); both must be present for
    // it to apply.
    std::string startTime;
    std::string endTime;

    static const FieldTable<BundlePackageProductInfo>& JsonFields();

    bool IsValidStartTime() const { return !startTime.empty(); }
    bool IsValidEndTime() const { return !endTime.empty(); }
    // The window texts by the general date-and-time reader; a text that does
    // not read gives DateTime::MinValue().
    helpers::DateTime GetStartTime() const;
    helpers::DateTime GetEndTime() const;
};

// A seasonal-sale pack: a bundle of the shop table whose sku contains
// "shopblackfriday".
struct ShopBlackFridayPackProductInfo : BundlePackageProductInfo {};

}  // namespace config
