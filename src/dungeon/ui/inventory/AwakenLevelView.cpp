/*
 * Switches the badge's object on and off and writes its label; level 0 still leaves the badge
 * itself active, just without text.
 */
#include "dungeon/ui/inventory/AwakenLevelView.h"

#include <string>

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"

namespace dungeon {

void AwakenLevelView::Show(int32_t level) {
    Owner().SetActive(true);
    platform::ui::parts::SetText(lb_awaken, level == 0 ? std::string() : "+" + std::to_string(level));
}

void AwakenLevelView::Hide() { Owner().SetActive(false); }

void AwakenLevelView::UpdatePosition(float x, float y, float z) { GetTransform().SetLocalPosition({x, y, z}); }

}  // namespace dungeon
