#include "dungeon/ui/DungeonPopups.h"

#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

void DungeonPopupView::Open() {
    ++showCount;
    if (HasOwner()) Owner().SetActive(true);
}

void DungeonLosePopup::Show(ShowDungeonLosePopupParameters shown) {
    parameters = shown;
    Open();
}

std::string DungeonLosePopup::TitleKey() const {
    return parameters.Reason == battle::DungeonLoseReason::OutOfTime ? "MISSION_FAILED" : "YOU_DIED";
}

void DungeonPickupPopup::Show(DungeonPickupParameters shown) {
    parameters = std::move(shown);
    Open();
}

}  // namespace dungeon
