/*
 * Ties JSON field names to the members of two record types, one table for each type.
 */
#include "skills/kinds/WeaponVfxInfo.h"

#include "platform/json/FieldTable.h"

namespace skills {

using platform::json::FieldTable;

const FieldTable<WeaponVfxInfo>& WeaponVfxInfo::JsonFields() {
    // The static local is built on the first call and then shared, so the returned reference stays
    // valid. The member pointers belong to one struct, so the second type needs its own table
    // despite the equal field names.
    static const auto table = FieldTable<WeaponVfxInfo>("WeaponVfxInfo")
                                  .Field("visualId", &WeaponVfxInfo::visualId)
                                  .Field("vfxPrefabPath", &WeaponVfxInfo::vfxPrefabPath);
    return table;
}

const FieldTable<WeaponVfxInfo2>& WeaponVfxInfo2::JsonFields() {
    static const auto table = FieldTable<WeaponVfxInfo2>("WeaponVfxInfo2")
                                  .Field("visualId", &WeaponVfxInfo2::visualId)
                                  .Field("vfxPrefabPath", &WeaponVfxInfo2::vfxPrefabPath);
    return table;
}

}  // namespace skills
