/*
 * Adjusts the widgets of a shared package row for the popups that offer packages side by side.
 * Both functions work directly on the pack they are given and keep no state, and a missing price
 * object, icon widget or reward label is skipped.
 */
#include "features/shop/packages/PackageCategoryRows.h"

#include "config/shop/IProductInfo.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace features {

namespace {

constexpr float kIconMaxWidth = 280.0f;

}  // namespace

void ShowCategoryPack(BasePackView& pack, const config::IProductInfo& product) {
    namespace parts = platform::ui::parts;
    parts::SetShown(pack.lb_available, false);
    if (platform::engine::SceneObject* price = pack.lb_price.Get()) price->GetTransform().SetLocalPosition({});
    // The icon takes its picture's size first, so the limit is tested against that width. Height
    // is scaled before width is overwritten, because the ratio needs the old width: 350 by 200
    // gives a factor of 0.8, so 280 by 160.
    if (auto* icon = parts::WidgetOf(pack.sp_icon)) {
        icon->MakePixelPerfect();
        if (icon->width > kIconMaxWidth) {
            icon->height *= kIconMaxWidth / icon->width;
            icon->width = kIconMaxWidth;
        }
    }
    parts::SetShown(pack.wg_sale, product.sale > 0);
    parts::SetShown(pack.lb_priceBase, product.sale > 0);
    parts::SetShown(pack.wg_x2, false);
}

void LetRewardGrow(BasePackView& pack) {
    if (auto* reward = platform::ui::parts::ComponentOf<platform::ui::Label>(pack.lb_reward)) {
        reward->pivot = platform::ui::Pivot::Bottom;
        reward->overflow = platform::ui::Label::Overflow::ResizeHeight;
    }
}

}  // namespace features
