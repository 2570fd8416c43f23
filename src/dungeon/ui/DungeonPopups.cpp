/*
 * Counts each opening, even when the popup has no owner to switch on.
 */
#include "dungeon/ui/DungeonPopups.h"

#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

void DungeonPopupView::Open() {
    ++showCount;
    if (HasOwner()) Owner().SetActive(true);
}

}  // namespace dungeon
