#pragma once

#include "config/heroes/HeroLevelStats.h"

namespace config {

// A monster's level row in the battle modes' own stat sheets.
class MonsterLevelStats : public HeroLevelStats {
public:
    static const FieldTable<MonsterLevelStats>& JsonFields();
};

}  // namespace config
