/*
 * Turns the loaded look tables into two indexes, one from type and rarity to the looks on offer,
 * the other from type and visual id to a single look. OnMapValue builds both, and the look queries
 * read only these indexes, so they find nothing before it has run. The indexes hold pointers into
 * the tables, which ties them to the tables' current contents. Default visuals and sets are read
 * from their own tables without an index.
 */
#include "config/economy/equipment/EquipmentVisualConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "config/economy/equipment/EquipmentTypeMethods.h"
#include "config/registry/MakeTableType.h"
#include "helpers/EnumNameText.h"
#include "helpers/EnumNames.h"

namespace config {
namespace {

// "WEAPON_RARE", written on the stack.
fmt::memory_buffer TypeRarityKey(EquipmentType type, Rarity rarity) {
    fmt::memory_buffer key;
    helpers::AppendEnumName(key, type);
    key.push_back('_');
    helpers::AppendEnumName(key, rarity);
    return key;
}

// The view does not own its text, so the buffer must outlive it. Passing a temporary buffer inside
// a lookup call works because it lives until the end of that full expression.
std::string_view Text(const fmt::memory_buffer& key) { return {key.data(), key.size()}; }

// Id 12 of WEAPON gives "WEAPON_12". The type has to be in the key because looks of different
// types may share an id.
std::string TypeVisualKey(EquipmentType type, int32_t visualId) {
    return helpers::EnumToString(type) + "_" + std::to_string(visualId);
}

}  // namespace

const TableType& EquipmentVisualConfig::Type() {
    static const TableType type = MakeTableType<EquipmentVisualConfig>("EquipmentVisualConfig");
    return type;
}

// Binds each JSON name to its member. The names must match the data's keys exactly, and a new look
// table also needs a place in the list in OnMapValue to be found by the queries.
const FieldTable<EquipmentVisualConfig>& EquipmentVisualConfig::JsonFields() {
    static const auto fields =
        FieldTable<EquipmentVisualConfig>("EquipmentVisualConfig")
            .Field("defaults", &EquipmentVisualConfig::defaults)
            .Field("helmetAvailables", &EquipmentVisualConfig::helmetAvailables)
            .Field("weaponAvailables", &EquipmentVisualConfig::weaponAvailables)
            .Field("chestArmorAvailables", &EquipmentVisualConfig::chestArmorAvailables)
            .Field("pantAvailables", &EquipmentVisualConfig::pantAvailables)
            .Field("amuletAvailables", &EquipmentVisualConfig::amuletAvailables)
            .Field("ringAvailables", &EquipmentVisualConfig::ringAvailables)
            .Field("cosmeticHelmetAvailables", &EquipmentVisualConfig::cosmeticHelmetAvailables)
            .Field("cosmeticWeaponAvailables", &EquipmentVisualConfig::cosmeticWeaponAvailables)
            .Field("cosmeticChestArmorAvailables", &EquipmentVisualConfig::cosmeticChestArmorAvailables)
            .Field("cosmeticWingAvailables", &EquipmentVisualConfig::cosmeticWingAvailables)
            .Field("ancientAvailables", &EquipmentVisualConfig::ancientAvailables)
            .Field("sets", &EquipmentVisualConfig::sets);
    return fields;
}

void EquipmentVisualConfig::OnMapValue(const std::string&) {
    // Old entries point at looks from the previous load, so both indexes are emptied before they
    // are refilled.
    dictVisualIdAvailable.Clear();
    dictEquipmentVisualInfos.Clear();
    for (const auto* looks : {&helmetAvailables, &chestArmorAvailables, &weaponAvailables, &pantAvailables,
                              &amuletAvailables, &ringAvailables, &ancientAvailables, &cosmeticHelmetAvailables,
                              &cosmeticChestArmorAvailables, &cosmeticWeaponAvailables, &cosmeticWingAvailables}) {
        for (const auto& [key, look] : *looks) {
            // The type comes from the look itself, not from the table that holds it.
            const EquipmentType type = look.GetEquipmentType();
            const auto lowest = static_cast<int32_t>(look.MinRarity());
            const auto highest = static_cast<int32_t>(look.MaxRarity());
            // Both ends count: a look from rarity 1 to 3 is listed under 1, 2 and 3. One whose
            // lowest rarity is above its highest is listed under none, yet can still be found by
            // id.
            for (int32_t rarity = lowest; rarity <= highest; ++rarity) {
                auto& available = dictVisualIdAvailable.GetOrAdd(Text(TypeRarityKey(type, static_cast<Rarity>(rarity))));
                // Compares addresses, so two separate entries with equal contents both stay in the
                // list.
                if (std::find(available.begin(), available.end(), &look) == available.end()) {
                    available.push_back(&look);
                }
            }
            // Outside the rarity loop because this key has no rarity in it.
            dictEquipmentVisualInfos.TryAdd(TypeVisualKey(type, look.visualId), &look);
        }
    }
}

// The span views the index's own storage without copying, so it must not be kept across another
// OnMapValue. A type and rarity without looks gives an empty span.
std::span<const EquipmentVisualAvailableInfo* const> EquipmentVisualConfig::LooksAvailable(EquipmentType equipmentType,
                                                                                           Rarity rarity) const {
    const auto* looks = dictVisualIdAvailable.Find(Text(TypeRarityKey(equipmentType, rarity)));
    if (looks == nullptr) return {};
    return *looks;
}

std::vector<int32_t> EquipmentVisualConfig::GetListEquipmentVisualVailable(EquipmentType equipmentType, Rarity rarity,
                                                                           const std::string& visualCategory) const {
    std::vector<int32_t> ids;
    for (const auto* look : LooksAvailable(equipmentType, rarity)) {
        // The category goes to the look as it is, even when empty; the overload without a category
        // is the one that skips this filter.
        if (look->IsContainVisualCategory(visualCategory)) ids.push_back(look->visualId);
    }
    return ids;
}

std::vector<int32_t> EquipmentVisualConfig::GetListEquipmentVisualVailable(EquipmentType equipmentType,
                                                                           Rarity rarity) const {
    std::vector<int32_t> ids;
    for (const auto* look : LooksAvailable(equipmentType, rarity)) ids.push_back(look->visualId);
    return ids;
}

// An unknown id gives a default-built look, which the caller cannot tell from a real one by a
// flag; the bool overload reports the miss.
EquipmentVisualAvailableInfo EquipmentVisualConfig::GetEquipmentVisualInfo(EquipmentType equipmentType,
                                                                           int32_t visualId) const {
    EquipmentVisualAvailableInfo look;
    GetEquipmentVisualInfo(equipmentType, visualId, look);
    return look;
}

bool EquipmentVisualConfig::GetEquipmentVisualInfo(EquipmentType equipmentType, int32_t visualId,
                                                   EquipmentVisualAvailableInfo& equipmentVisualAvailableInfo) const {
    const auto* found = dictEquipmentVisualInfos.Find(TypeVisualKey(equipmentType, visualId));
    // The index stores pointers, so found is a pointer to a pointer and is followed twice. On a
    // miss the caller's object keeps its old contents.
    if (found) equipmentVisualAvailableInfo = **found;
    return found != nullptr;
}

EquipmentDefaultVisualInfo EquipmentVisualConfig::GetEquipmentDefaultVisualInfo(EquipmentType equipmentType) const {
    // Defaults are keyed by the type name alone, such as "WEAPON". A type without an entry gets a
    // default-built value.
    const auto* found = defaults.Find(helpers::EnumToString(equipmentType));
    return found ? *found : EquipmentDefaultVisualInfo{};
}

bool EquipmentVisualConfig::GetEquipmentSetInfo(int32_t setId, EquipmentSetInfo& setInfo) const {
    // Searches by the id inside each set, not by the table key, and leaves setInfo as it was when
    // none matches.
    if (const auto* found = FindFirst(sets, [&](const auto& set) { return set.id == setId; })) {
        setInfo = *found;
        return true;
    }
    return false;
}

bool EquipmentVisualConfig::IsInSet(EquipmentType equipmentType, int32_t visualId,
                                    EquipmentSetInfo& equipmentSetInfo) const {
    // Only cosmetic types can belong to a set here; others are refused before any set is read.
    if (!EquipmentTypeMethods::IsCosmetic(equipmentType)) return false;
    for (const auto& [key, set] : sets) {
        const int32_t setVisualId = set.GetVisualId(equipmentType);
        // A set's id of 0 or less never counts as a match, so asking for visual id 0 finds no set.
        // If several sets share a look, the first in table order is returned.
        if (setVisualId > 0 && setVisualId == visualId) {
            equipmentSetInfo = set;
            return true;
        }
    }
    return false;
}

}  // namespace config
