#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonFwd.h"

namespace skills {

// The effect a skill plays for one weapon look: the visual id of the
// equipped weapon's equipment configuration and the effect's template path.
class WeaponVfxInfo {
public:
    int32_t visualId = 0;
    std::string vfxPrefabPath;

    static const platform::json::FieldTable<WeaponVfxInfo>& JsonFields();
};

// The same pairing for the second variant of the skill that reads it.
class WeaponVfxInfo2 {
public:
    int32_t visualId = 0;
    std::string vfxPrefabPath;

    static const platform::json::FieldTable<WeaponVfxInfo2>& JsonFields();
};

}  // namespace skills
