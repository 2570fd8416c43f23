#include "config/economy/collection/CosmeticGalleryRows.h"

#include <algorithm>

#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {

void CosmeticGalleryRowBase::SetCategory(std::vector<std::string> value) {
    category = std::move(value);
    categoryCache.fill(std::nullopt);
}

bool CosmeticGalleryRowBase::HasCategory(CosmeticGalleryCategory wanted) const {
    const auto slot = static_cast<std::size_t>(wanted);
    const std::string name = helpers::EnumToString(wanted);
    const auto contains = [&] { return std::find(category.begin(), category.end(), name) != category.end(); };
    if (slot >= categoryCache.size()) return contains();
    if (!categoryCache[slot]) categoryCache[slot] = contains();
    return *categoryCache[slot];
}

const FieldTable<CosmeticGalleryItemInfo>& CosmeticGalleryItemInfo::JsonFields() {
    using S = CosmeticGalleryItemInfo;
    static const auto fields = FieldTable<S>("CosmeticGalleryItemInfo")
                                   .Field("visualId", &S::visualId)
                                   .Field("equipmentType", &S::equipmentType)
                                   .Field("enable", &S::enable)
                                   .Field("bundleProductId", &S::bundleProductId)
                                   .Field("order", &S::order)
                                   .Field("category", &S::category);
    return fields;
}

EquipmentType CosmeticGalleryItemInfo::GetEquipmentType() const {
    return helpers::EnumParseUtils::Parse(equipmentType, EquipmentType::COSMETIC_WEAPON);
}

const FieldTable<CosmeticGallerySetInfo>& CosmeticGallerySetInfo::JsonFields() {
    using S = CosmeticGallerySetInfo;
    static const auto fields = FieldTable<S>("CosmeticGallerySetInfo")
                                   .Field("name", &S::name)
                                   .Field("setId", &S::setId)
                                   .Field("enable", &S::enable)
                                   .Field("bundleProductId", &S::bundleProductId)
                                   .Field("order", &S::order)
                                   .Field("category", &S::category);
    return fields;
}

}  // namespace config
