/*
 * Maps the gallery rows from JSON and answers which categories a row is listed under. The category
 * names are compared once and kept as one flag per category, so later queries read a flag instead
 * of searching strings. Rows without flags fall back to the search.
 */
#include "config/economy/collection/CosmeticGalleryRows.h"

#include <algorithm>

#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {

namespace {

// The match is exact, including case: "new" does not count as NEW.
bool Lists(const std::vector<std::string>& category, CosmeticGalleryCategory wanted) {
    const std::string name = helpers::EnumToString(wanted);
    return std::find(category.begin(), category.end(), name) != category.end();
}

}  // namespace

void CosmeticGalleryRowBase::SetCategory(std::vector<std::string> value) {
    category = std::move(value);
    NoteCategories();
}

bool CosmeticGalleryRowBase::HasCategory(CosmeticGalleryCategory wanted) const {
    const auto slot = static_cast<std::size_t>(wanted);
    // A category value outside the noted flags, including a negative one that becomes a huge slot,
    // is looked up in the list instead of reading past the array.
    if (notedCategories && slot < notedCategories->size()) return (*notedCategories)[slot];
    return Lists(category, wanted);
}

void CosmeticGalleryRowBase::NoteCategories() {
    std::array<bool, 3> noted{};
    // The slot number is the enum value, so the categories must stay numbered from 0 without gaps.
    // A list of "NEW" and "EVENT" gives true, false, true. Code that writes the public list
    // directly must call this again, or HasCategory keeps answering from the old flags.
    for (std::size_t slot = 0; slot < noted.size(); ++slot) {
        noted[slot] = Lists(category, static_cast<CosmeticGalleryCategory>(slot));
    }
    notedCategories = noted;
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
