#pragma once

#include "platform/inject/View.h"

namespace dungeon {

// The health-potion button of the battle screen (a mediated view), made from
// "GUIPrefabs/Dungeon/HpPotionView" under the interface's controls. Its
// press and cooldown come with the hero's status views.
class HpPotionView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/HpPotionView";
};

}  // namespace dungeon
