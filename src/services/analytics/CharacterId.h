#pragma once

#include "config/dungeon/raw/MonsterId.h"

namespace services {

// A hero as analytics names it: group, sub-id and the hero record's id,
// written as the monster ids are ("1_1_7").
class CharacterId final : public config::MonsterId {
public:
    using MonsterId::MonsterId;
};

}  // namespace services
