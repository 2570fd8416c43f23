/*
 * Binds each member of a hero's starting data to the JSON key it is loaded from, through one table
 * built on first use and shared by later callers.
 */
#include "config/heroes/CharacterInitData.h"

#include "config/registry/TableMaps.h"
#include "platform/json/Mapper.h"

namespace config {

// The quoted text, not the member's name, is what ties a value to the data: renaming a member is
// harmless while its text stays, but a changed text no longer matches existing data.
const FieldTable<CharacterInitData>& CharacterInitData::JsonFields() {
    using S = CharacterInitData;
    // A function-local static is built once, even when several threads make the first call.
    static const auto fields = FieldTable<S>("CharacterInitData")
                                   .Field("groupId", &S::groupId)
                                   .Field("id", &S::id)
                                   .Field("soul", &S::soul)
                                   .Field("crystal", &S::crystal)
                                   .Field("weapon", &S::weapon)
                                   .Field("helmet", &S::helmet)
                                   .Field("chestArmor", &S::chestArmor)
                                   .Field("pant", &S::pant)
                                   .Field("amulet", &S::amulet)
                                   .Field("ring", &S::ring)
                                   .Field("skillPointBonus", &S::skillPointBonus)
                                   .Field("cosmeticWeapon", &S::cosmeticWeapon)
                                   .Field("cosmeticHelmet", &S::cosmeticHelmet)
                                   .Field("cosmeticChestArmor", &S::cosmeticChestArmor)
                                   .Field("cosmeticWing", &S::cosmeticWing)
                                   .Field("level", &S::level)
                                   .Field("productIdsFromShopBundle", &S::productIdsFromShopBundle);
    return fields;
}

}  // namespace config
