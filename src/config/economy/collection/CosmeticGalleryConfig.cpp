/*
 * Turns the gallery's loaded rows into the entries a hero can browse. Loading ends with a pass
 * that notes each row's categories. SetupTable then builds and keeps the valid entries for one
 * hero, and GetItemInfos filters and sorts pointers to them. Entries refer to their rows instead
 * of copying them, so the row maps must stay in place while entries exist.
 */
#include "config/economy/collection/CosmeticGalleryConfig.h"

#include <algorithm>

#include "config/registry/MakeTableType.h"

namespace config {

const TableType& CosmeticGalleryConfig::Type() {
    static const TableType type = MakeTableType<CosmeticGalleryConfig>("CosmeticGalleryConfig");
    return type;
}

const FieldTable<CosmeticGalleryConfig>& CosmeticGalleryConfig::JsonFields() {
    static const auto fields = FieldTable<CosmeticGalleryConfig>("CosmeticGalleryConfig")
                                   .Field("sets", &CosmeticGalleryConfig::sets)
                                   .Field("cosmeticWeapons", &CosmeticGalleryConfig::cosmeticWeapons)
                                   .Field("cosmeticHelmets", &CosmeticGalleryConfig::cosmeticHelmets)
                                   .Field("cosmeticChestArmors", &CosmeticGalleryConfig::cosmeticChestArmors)
                                   .Field("cosmeticWings", &CosmeticGalleryConfig::cosmeticWings);
    return fields;
}

void CosmeticGalleryConfig::OnMapValue(const std::string&) {
    // Disabled rows are noted too, because this pass doesn't look at the enable flag.
    for (auto&& [key, row] : sets) row.NoteCategories();
    for (auto* rows : {&cosmeticWeapons, &cosmeticHelmets, &cosmeticChestArmors, &cosmeticWings}) {
        for (auto&& [key, row] : *rows) row.NoteCategories();
    }
}

void CosmeticGalleryConfig::SetupTable(const EquipmentVisualConfig& visuals, const ICosmeticBundleCatalog& bundles,
                                       int32_t groupId, int32_t subId) const {
    // Destroys the previous entries, so pointers handed out earlier by GetItemInfos must not be
    // used after this call.
    itemDatas.clear();
    // Validity is known only once an entry is constructed, so each one is built first and dropped
    // here if its look-ups failed.
    const auto keepValid = [&](std::unique_ptr<ICosmeticGalleryItemData> entry) {
        if (entry->AllConfigIsValid()) itemDatas.push_back(std::move(entry));
    };
    for (const auto& [key, set] : sets) {
        if (set.enable) keepValid(std::make_unique<CosmeticGallerySetData>(set, visuals, bundles, groupId, subId));
    }
    const std::pair<const OrderedMap<CosmeticGalleryItemInfo>*, CosmeticGalleryItemType> singles[] = {
        {&cosmeticWeapons, CosmeticGalleryItemType::WEAPON},
        {&cosmeticHelmets, CosmeticGalleryItemType::HELMET},
        {&cosmeticChestArmors, CosmeticGalleryItemType::CHEST_ARMOR},
        {&cosmeticWings, CosmeticGalleryItemType::WING}};
    for (const auto& [rows, type] : singles) {
        for (const auto& [key, row] : *rows) {
            if (row.enable) {
                keepValid(std::make_unique<CosmeticGalleryItemData>(type, row, visuals, bundles, groupId, subId));
            }
        }
    }
}

std::vector<const ICosmeticGalleryItemData*> CosmeticGalleryConfig::GetItemInfos(
    const ICosmeticGalleryValidator& validator, const ICosmeticGalleryComparer& comparer) const {
    std::vector<const ICosmeticGalleryItemData*> shown;
    for (const auto& entry : itemDatas) {
        if (validator.IsValid(*entry)) shown.push_back(entry.get());
    }
    // The comparer must order entries consistently, as the sort requires. A result of 0 counts as
    // not less, which leaves the two entries in built order.
    std::stable_sort(shown.begin(), shown.end(), [&](const auto* a, const auto* b) { return comparer.Comparer(*a, *b) < 0; });
    return shown;
}

}  // namespace config
