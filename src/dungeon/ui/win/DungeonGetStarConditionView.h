#pragma once

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {

class IDungeonGetStarRule;

// One star rule of the win popup: its description, with a lit star and the
// complete colour once the rule is counted, else a dark star and the
// incomplete colour.
class DungeonGetStarConditionView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DungeonGetStarConditionView";
    static constexpr const char* kStarSprite = "icon_star";
    static constexpr const char* kDarkStarSprite = "icon_star_dark";

    platform::engine::ObjectHandle sp_star;
    platform::engine::ObjectHandle lb_desc;
    platform::engine::Color colorUnComplete{0.6f, 0.6f, 0.6f, 1.0f};
    platform::engine::Color colorComplete{1.0f, 0.85f, 0.3f, 1.0f};
    ControlLinks links;

    void Show(const IDungeonGetStarRule& rule, bool complete);

private:
    void Awake() override { links.Resolve(Owner()); }
};

}  // namespace dungeon
