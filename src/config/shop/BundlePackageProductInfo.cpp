/*
 * Describes how a bundle package row is read from JSON and turns its two window texts into times.
 * The row keeps startTime and endTime as plain text, so a badly written date does not fail the
 * table's read; it shows only when a getter parses it. Each getter call parses again, so a changed
 * text takes effect at once.
 */
#include "config/shop/BundlePackageProductInfo.h"

#include "helpers/DateTimeText.h"
#include "platform/json/Mapper.h"

namespace config {
namespace {

// A text that cannot be parsed gives DateTime::MinValue instead of an error, so callers cannot
// tell it from a text that really names that earliest time.
helpers::DateTime WindowTextOrEarliest(const std::string& text) {
    return helpers::DateTimeText::TryParseGeneral(text).value_or(helpers::DateTime::MinValue());
}

}  // namespace

const FieldTable<BundlePackageProductInfo>& BundlePackageProductInfo::JsonFields() {
    using S = BundlePackageProductInfo;
    // The list is built on the first call and shared by later ones. Each entry ties a JSON key to
    // a member, so a new member stays at its default until it is listed here, and renaming a key
    // stops existing table texts from filling that member.
    static const auto fields = FieldTable<S>("BundlePackageProductInfo")
                                   .Field("productId", &S::productId)
                                   .Field("price", &S::price)
                                   .Field("currency", &S::currency)
                                   .Field("icon", &S::icon)
                                   .Field("enable", &S::enable)
                                   .Field("buyCount", &S::buyCount)
                                   .Field("bundleRewardId", &S::bundleRewardId)
                                   .Field("sale", &S::sale)
                                   .Field("mapTriggerFrom", &S::mapTriggerFrom)
                                   .Field("mapTriggerTo", &S::mapTriggerTo)
                                   .Field("name", &S::name)
                                   .Field("description", &S::description)
                                   .Field("sku", &S::sku)
                                   .Field("goodName", &S::goodName)
                                   .Field("category", &S::category)
                                   .Field("isHot", &S::isHot)
                                   .Field("orderInShopPack", &S::orderInShopPack)
                                   .Field("appendPostfixForMetric", &S::appendPostfixForMetric)
                                   .Field("height", &S::height)
                                   .Field("positionY", &S::positionY)
                                   .Field("showIconInDetailPopup", &S::showIconInDetailPopup)
                                   .Field("heightDetail", &S::heightDetail)
                                   .Field("positionYDetail", &S::positionYDetail)
                                   .Field("enableBuy", &S::enableBuy)
                                   .Field("startTime", &S::startTime)
                                   .Field("endTime", &S::endTime);
    return fields;
}

helpers::DateTime BundlePackageProductInfo::GetStartTime() const { return WindowTextOrEarliest(startTime); }

// An unreadable end falls back to the earliest time just as a start does, not to an open end:
// compared with the current time, it lies in the past.
helpers::DateTime BundlePackageProductInfo::GetEndTime() const { return WindowTextOrEarliest(endTime); }

}  // namespace config
