/*
 * Fills one star condition row; each call sets text, sprite and colour anew from the rule and the
 * flag, so a row can be reused.
 */
#include "dungeon/ui/win/DungeonGetStarConditionView.h"

#include "dungeon/stars/StarRules.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"

namespace dungeon {

void DungeonGetStarConditionView::Show(const IDungeonGetStarRule& rule, bool complete) {
    Owner().SetActive(true);
    platform::ui::parts::SetText(lb_desc, rule.Description());
    platform::ui::parts::SetSprite(sp_star, complete ? kStarSprite : kDarkStarSprite);
    platform::ui::parts::SetTextColor(lb_desc, complete ? colorComplete : colorUnComplete);
}

}  // namespace dungeon
