#pragma once

#include <string_view>

#include "battle/view/HUDConfig.h"

namespace dungeon {

// The labels the style editor shows for the text types and their groups;
// every value has one, an unknown value the empty label.
struct HUDTextEditorNameMapping {
    static std::string_view GetNameFromType(battle::HUDTextType type);
    static std::string_view GetGroupNameFromType(battle::HUDTextGroupType group);
};

}  // namespace dungeon
