/*
 * Fills a reward cell from an item record: the cell is switched on, the amount is written and the
 * icon is scaled to its box. Awake resolves the linked handles that Show then writes through.
 */
#include "ui/rewards/CharacterLevelUpRewardView.h"

#include <algorithm>

#include "dungeon/ui/win/RewardCell.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "userdata/records/ItemInfo.h"

namespace ui {

namespace {

// Scales the icon to fit the box, keeping its proportions.
void FitRewardIcon(const platform::engine::ObjectHandle& icon, float box) {
    platform::ui::Widget* widget = platform::ui::parts::WidgetOf(icon);
    if (widget == nullptr) return;
    // Scaling starts from the pixel-perfect size, so the result does not build on the size left by
    // an earlier item.
    widget->MakePixelPerfect();
    const float longest = std::max(widget->width, widget->height);
    if (longest <= 0.0f) return;
    // Both sides take the same factor: 76 by 50 in a box of 38 is halved to 38 by 25, and 19 by 10
    // grows to 38 by 20.
    widget->width *= box / longest;
    widget->height *= box / longest;
}

}  // namespace

void CharacterLevelUpRewardView::Show(const userdata::ItemInfo& itemInfo) {
    Owner().SetActive(true);
    // The amount shown is the item's value; its quantity is not read here.
    platform::ui::parts::SetText(lb_quantity, "[b]x" + helpers::Utils::NumberQuantityFormat(itemInfo.value));
    platform::ui::parts::SetSprite(sp_icon, dungeon::reward_cell::ItemIconSprite(itemInfo));
    FitRewardIcon(sp_icon, kIconBox);
}

void CharacterLevelUpRewardView::Hide() { Owner().SetActive(false); }

}  // namespace ui
