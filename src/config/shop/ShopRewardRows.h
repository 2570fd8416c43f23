#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums/ShopEnums.h"
#include "config/registry/TableMaps.h"
#include "helpers/PropertyTable.h"
#include "userdata/records/ItemInfo.h"

// The reward and category rows of the shop table, shared with the package
// tables. Item kinds are ItemType member names.
namespace config {

// The ItemType of an exact member name; any other text is logged and gives
// Soul. The fallback of the bundle and first top-up reward rows.
userdata::ItemType ItemTypeOrSoul(std::string_view text);

// One reward of a bundle; a bundle's rewards are the group whose id is its
// productId.
struct BundlePackageRewardInfo {
    int32_t bundleRewardId = 0;
    std::string rewardType;
    int32_t rewardValue = 0;
    // The order within the group, and the material id of a crafting material.
    int32_t order = 0;

    static const FieldTable<BundlePackageRewardInfo>& JsonFields();

    // A text that names no member is logged and gives Soul.
    userdata::ItemType GetItemType() const;
    // A crafting material is material `order` times `rewardValue`; every
    // other kind is value `rewardValue`, quantity 1.
    userdata::ItemInfo GetItemInfo() const;
};

// A reward of a level-up package, claimable from a hero level.
struct LevelUpPackageRewardInfo {
    int32_t level = 0;
    std::string rewardType;
    int32_t value = 0;

    static const FieldTable<LevelUpPackageRewardInfo>& JsonFields();
    static const helpers::PropertyTable<LevelUpPackageRewardInfo>& MappedProperties();

    // Throws core::FormatError for a text that names no member.
    userdata::ItemType RewardType() const;
    // Of RewardType(), value `value`, quantity 1.
    userdata::ItemInfo GetReward() const;
};

// A subscription's reward: an amount at purchase and an amount each day.
struct SubscribePackageRewardInfo {
    int32_t productId = 0;
    std::string rewardType;
    int32_t instantly = 0;
    int32_t perDay = 0;
    int32_t dayCount = 0;

    static const FieldTable<SubscribePackageRewardInfo>& JsonFields();
    static const helpers::PropertyTable<SubscribePackageRewardInfo>& MappedProperties();

    // Quantity 1; a kind that names no member is logged and gives Invalid.
    userdata::ItemInfo GetInstantlyReward() const;
    userdata::ItemInfo GetDailyReward() const;
};

// A bundle category: its name, title, automatic-offer triggers and how the
// shop shows its bundles.
struct BundlePackageCategoryInfo {
    std::string category;
    std::string localizeName = "empty";
    std::vector<std::string> triggers;
    std::vector<std::string> triggers2;
    std::vector<std::string> triggers3;
    // A BundleCategoryType member name.
    std::string showType;

    static const FieldTable<BundlePackageCategoryInfo>& JsonFields();

    // OneProduct when `showType` is empty or, logged, names no member.
    BundleCategoryType GetBundleCategoryType() const;
};

}  // namespace config
