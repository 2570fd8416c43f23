/*
 * Binds the reward and category rows to their columns and converts reward rows into ItemInfo
 * values. The row kinds treat an unknown item kind differently: a bundle reward falls back to
 * Soul, a level-up reward throws, and a subscription reward leaves the text to ParseItemInfo2.
 * Code that handles several kinds of row therefore can't rely on one error behaviour.
 */
#include "config/shop/ShopRewardRows.h"

#include "config/economy/rewards/ItemInfoUtils.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {

using helpers::EnumParseUtils;

// `order` is needed for more than sorting: GetItemInfo() reads it as the material id, so
// renumbering crafting material rows changes what they grant.
const FieldTable<BundlePackageRewardInfo>& BundlePackageRewardInfo::JsonFields() {
    using S = BundlePackageRewardInfo;
    static const auto fields = FieldTable<S>("BundlePackageRewardInfo")
                                   .Field("bundleRewardId", &S::bundleRewardId)
                                   .Field("rewardType", &S::rewardType)
                                   .Field("rewardValue", &S::rewardValue)
                                   .Field("order", &S::order);
    return fields;
}

// Wraps the strict parser so that one bad row does not stop the caller. Only FormatError is
// caught; any other exception still passes through.
userdata::ItemType ItemTypeOrSoul(std::string_view text) {
    try {
        return EnumParseUtils::ParseStrict<userdata::ItemType>(text);
    } catch (const core::FormatError& error) {
        core::DLog::LogError(error.what());
        return userdata::ItemType::Soul;
    }
}

userdata::ItemType BundlePackageRewardInfo::GetItemType() const { return ItemTypeOrSoul(rewardType); }

// The kind is resolved once, so a bad text is logged once per call. With `order` 3 and
// `rewardValue` 20, a crafting material becomes 20 pieces of material 3, while a Soul row becomes
// value 20, quantity 1, and its `order` plays no part.
userdata::ItemInfo BundlePackageRewardInfo::GetItemInfo() const {
    const userdata::ItemType type = GetItemType();
    if (type == userdata::ItemType::CraftingMaterial) return ParseItemInfo2(type, order, rewardValue);
    return ParseItemInfo2(type, rewardValue, 1);
}

const FieldTable<LevelUpPackageRewardInfo>& LevelUpPackageRewardInfo::JsonFields() {
    using S = LevelUpPackageRewardInfo;
    static const auto fields = FieldTable<S>("LevelUpPackageRewardInfo")
                                   .Field("level", &S::level)
                                   .Field("rewardType", &S::rewardType)
                                   .Field("value", &S::value);
    return fields;
}

// Lists the same members under the same names as JsonFields(). The two tables are separate, so a
// new column has to be added to both.
const helpers::PropertyTable<LevelUpPackageRewardInfo>& LevelUpPackageRewardInfo::MappedProperties() {
    using S = LevelUpPackageRewardInfo;
    static const auto properties = helpers::PropertyTable<S>("LevelUpPackageRewardInfo")
                                       .Add("level", &S::level)
                                       .Add("rewardType", &S::rewardType)
                                       .Add("value", &S::value);
    return properties;
}

userdata::ItemType LevelUpPackageRewardInfo::RewardType() const {
    return EnumParseUtils::ParseStrict<userdata::ItemType>(rewardType);
}

// The throw of RewardType() passes through, so a bad kind yields no item at all.
userdata::ItemInfo LevelUpPackageRewardInfo::GetReward() const { return ParseItemInfo2(RewardType(), value, 1); }

const FieldTable<SubscribePackageRewardInfo>& SubscribePackageRewardInfo::JsonFields() {
    using S = SubscribePackageRewardInfo;
    static const auto fields = FieldTable<S>("SubscribePackageRewardInfo")
                                   .Field("productId", &S::productId)
                                   .Field("rewardType", &S::rewardType)
                                   .Field("instantly", &S::instantly)
                                   .Field("perDay", &S::perDay)
                                   .Field("dayCount", &S::dayCount);
    return fields;
}

// Must be kept in step with JsonFields() by hand, like the level-up table.
const helpers::PropertyTable<SubscribePackageRewardInfo>& SubscribePackageRewardInfo::MappedProperties() {
    using S = SubscribePackageRewardInfo;
    static const auto properties = helpers::PropertyTable<S>("SubscribePackageRewardInfo")
                                       .Add("productId", &S::productId)
                                       .Add("rewardType", &S::rewardType)
                                       .Add("instantly", &S::instantly)
                                       .Add("perDay", &S::perDay)
                                       .Add("dayCount", &S::dayCount);
    return properties;
}

// Hands over the raw text instead of a parsed ItemType, which selects another ParseItemInfo2
// overload and avoids the strict parse.
userdata::ItemInfo SubscribePackageRewardInfo::GetInstantlyReward() const {
    return ParseItemInfo2(rewardType, instantly, 1);
}

// One day's amount, not the total: `perDay` 50 with `dayCount` 7 gives value 50, not 350.
userdata::ItemInfo SubscribePackageRewardInfo::GetDailyReward() const { return ParseItemInfo2(rewardType, perDay, 1); }

const FieldTable<BundlePackageCategoryInfo>& BundlePackageCategoryInfo::JsonFields() {
    using S = BundlePackageCategoryInfo;
    static const auto fields = FieldTable<S>("BundlePackageCategoryInfo")
                                   .Field("category", &S::category)
                                   .Field("localizeName", &S::localizeName)
                                   .Field("triggers", &S::triggers)
                                   .Field("triggers2", &S::triggers2)
                                   .Field("triggers3", &S::triggers3)
                                   .Field("showType", &S::showType);
    return fields;
}

// The empty text is answered before parsing, so a category without a show type causes no log line.
BundleCategoryType BundlePackageCategoryInfo::GetBundleCategoryType() const {
    if (showType.empty()) return BundleCategoryType::OneProduct;
    return EnumParseUtils::Parse(showType, BundleCategoryType::OneProduct);
}

}  // namespace config
