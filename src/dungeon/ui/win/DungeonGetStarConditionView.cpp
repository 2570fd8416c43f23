#include "dungeon/ui/win/DungeonGetStarConditionView.h"

#include "dungeon/stars/StarRules.h"
#include "dungeon/ui/win/WinWidgets.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

void DungeonGetStarConditionView::Show(const IDungeonGetStarRule& rule, bool complete) {
    Owner().SetActive(true);
    win_widgets::SetText(lb_desc, rule.Description());
    win_widgets::SetSprite(sp_star, complete ? kStarSprite : kDarkStarSprite);
    win_widgets::SetTextColor(lb_desc, complete ? colorComplete : colorUnComplete);
}

}  // namespace dungeon
