/*
 * Decides which collected items an equipment grid lists and in what order. Each filter first asks
 * the item for its equipment record, which is null for other kinds, then tests type, wear and, for
 * awakening and selling, the lock. The tab filters share IsSameType, while the sell filter goes by
 * category and rarity. The rules keep references to the lock and character data they are given, so
 * that data must outlive them.
 */
#include "config/economy/equipment/EquipmentInventoryRules.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "config/economy/equipment/EquipmentTools.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"

namespace config {
namespace {

using E = EquipmentType;

// Serves lists written in braces at the call; the template overload serves the named arrays, which
// do not convert to an initializer_list.
bool OneOf(EquipmentType type, std::initializer_list<EquipmentType> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

template <std::size_t N>
bool OneOf(EquipmentType type, const EquipmentType (&types)[N]) {
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

// Whether the candidate is of the main piece's awaken family; a main type
// without a family (ANCIENT_2, UNDIFINED) takes any.
bool SameAwakenFamily(EquipmentType main, EquipmentType candidate) {
    static constexpr EquipmentType kArmor[] = {E::CHEST_ARMOR, E::HELMET, E::PANT};
    static constexpr EquipmentType kAccessories[] = {E::AMULET, E::RING};
    static constexpr EquipmentType kCosmetics[] = {E::COSMETIC_WEAPON, E::COSMETIC_CHEST_ARMOR, E::COSMETIC_HELMET,
                                                   E::COSMETIC_WING};
    // The first matching family decides. A HELMET main takes CHEST_ARMOR, HELMET and PANT, and
    // refuses a RING.
    if (main == E::WEAPON) return candidate == E::WEAPON;
    if (OneOf(main, kArmor)) return OneOf(candidate, kArmor);
    if (OneOf(main, kAccessories)) return OneOf(candidate, kAccessories);
    if (OneOf(main, kCosmetics)) return OneOf(candidate, kCosmetics);
    if (main == E::ANCIENT) return candidate == E::ANCIENT;
    return true;
}

}  // namespace

bool IsSameType(InventoryType tab, EquipmentType type) {
    switch (tab) {
        case InventoryType::WEAPON: return type == E::WEAPON;
        // The armour, accessory and cosmetic lists repeat the families in SameAwakenFamily. A new
        // type must go into both, or the awaken rule turns it down as material for the older types
        // of its family.
        case InventoryType::ARMOR: return OneOf(type, {E::CHEST_ARMOR, E::HELMET, E::PANT});
        case InventoryType::ACCESORIES: return OneOf(type, {E::RING, E::AMULET});
        case InventoryType::COSMETIC:
            return OneOf(type, {E::COSMETIC_WEAPON, E::COSMETIC_CHEST_ARMOR, E::COSMETIC_HELMET, E::COSMETIC_WING});
        case InventoryType::ANCIENT: return type == E::ANCIENT;
        default: return false;
    }
}

bool GetEquipmentWithTypeRule::IsSuitableConditions(const userdata::ICollectData& item) const {
    const userdata::EquipmentCollectData* collectData = item.AsEquipment();
    // The null test has to stay first, since the later tests read through the pointer.
    return collectData != nullptr && IsSameType(type, collectData->configId.EquipmentType) &&
           !EquipmentTools::IsEquippedEquipment(mainCharacterData, collectData->collectID);
}

bool GetAwakenEquipmentWithTypeRule::IsSuitableConditions(const userdata::ICollectData& item) const {
    const userdata::EquipmentCollectData* collectData = item.AsEquipment();
    // A piece cannot feed its own awakening, so the main piece is left out by its collect id.
    if (collectData == nullptr || collectData->collectID == mainCollectId) return false;
    const EquipmentType candidate = collectData->configId.EquipmentType;
    // Both tests must pass: a HELMET main with the WEAPON tab lists nothing. For an ANCIENT_2 main
    // the family test lets everything through and the tab alone decides.
    if (!SameAwakenFamily(mainType, candidate) || !IsSameType(type, candidate)) return false;
    // An empty std::function throws when called, hence the test. The hero is fetched anew for each
    // item, so a change of hero is seen without building a new rule.
    const userdata::MainCharacterData* current = hero ? hero() : nullptr;
    if (current != nullptr && EquipmentTools::IsEquippedEquipment(*current, collectData->collectID)) return false;
    return !_inventoryData.IsLocked(collectData->collectID);
}

bool GetAllEquipmentCanSellRule::IsSuitableConditions(const userdata::ICollectData& item) const {
    const userdata::EquipmentCollectData* collectData = item.AsEquipment();
    if (collectData == nullptr || lockData.IsLocked(collectData->collectID)) return false;
    if (EquipmentTools::IsEquippedEquipment(mainCharacterData, collectData->collectID)) return false;
    const EquipmentCombinedType category = EquipmentTools::GetEquipmentCombinedType(collectData->configId.EquipmentType);
    // An empty category or rarity list matches nothing, so with no box ticked in either group no
    // piece is offered for sale.
    return std::find(categories.begin(), categories.end(), category) != categories.end() &&
           std::find(rarities.begin(), rarities.end(), collectData->Rarity()) != rarities.end();
}

int EquipmentPowerComparer::onCompare(const userdata::ICollectData& x, const userdata::ICollectData& y) const {
    // The comparison below dereferences both tables. If either is absent, the answer is −1 for any
    // pair, so the result says nothing about strength.
    if (!equipmentConfig || !awakenConfig) return -1;
    return EquipmentTools::IsEquipmentStronger(x.AsEquipment(), y.AsEquipment(), *equipmentConfig, *awakenConfig) ? 1
                                                                                                                  : -1;
}

}  // namespace config
