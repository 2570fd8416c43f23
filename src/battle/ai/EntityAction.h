#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace battle {

// What a fighter did that the AI of other fighters may react to.
enum class EntityAction : int32_t {
    CastSkill = 0,
};

constexpr auto EnumNames(EntityAction) {
    return helpers::MakeEnumNames<EntityAction>("EntityAction", {{EntityAction::CastSkill, "CastSkill"}});
}

}  // namespace battle
