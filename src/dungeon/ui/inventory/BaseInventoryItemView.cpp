/*
 * Fills one cell and settles its overlay. Show stores the item before OnShow and CheckOverLay run,
 * so both can rely on the getters.
 */
#include "dungeon/ui/inventory/BaseInventoryItemView.h"

#include <algorithm>

#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

void BaseInventoryItemView::Show(const std::optional<userdata::ICollectData>& item) {
    if (!item) {
        Hide();
        return;
    }
    collectData = item;
    collectType = item->collectType();
    Owner().SetActive(true);
    OnShow(*item);
    CheckOverLay();
}

void BaseInventoryItemView::Hide() { Owner().SetActive(false); }

void BaseInventoryItemView::CheckOverLay() {
    // The old list is hidden before it is replaced, or an overlay missing from the new one could
    // stay up.
    for (const auto& overlay : overLayConfig) overlay->OnDisable();
    overLayConfig = Overlay();
    // The sort and the loop dereference every entry.
    std::erase(overLayConfig, nullptr);
    std::stable_sort(overLayConfig.begin(), overLayConfig.end(),
                     [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
    IOverlay* candidate = nullptr;
    for (const auto& overlay : overLayConfig) {
        // Ascending order lets the last match win: with priorities 1, 2, 2 all enabled, the second
        // 2 shows.
        if (overlay->IsEnable()) candidate = overlay.get();
        overlay->OnDisable();
    }
    if (candidate != nullptr) candidate->OnEnable();
}

}  // namespace dungeon
