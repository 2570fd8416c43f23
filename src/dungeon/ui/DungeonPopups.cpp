#include "dungeon/ui/DungeonPopups.h"

#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

void DungeonPopupView::Open() {
    ++showCount;
    if (HasOwner()) Owner().SetActive(true);
}

void DungeonWinBonusRewardPopup::Show(ItemInfoList shown) {
    reward = std::move(shown);
    Open();
}

void DungeonWinPopup::Show(std::shared_ptr<DungeonWinParameter> shown) {
    parameter = std::move(shown);
    Open();
}

}  // namespace dungeon
