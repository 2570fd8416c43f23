/*
 * Turns the sign of the horizontal offset it is handed into the look of one edge arrow: which side
 * the sprite hangs from and whether it is mirrored.
 */
#include "dungeon/ui/navigation/MonsterNavigatorView.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Sprite.h"

namespace dungeon {

void MonsterNavigatorView::Show() { Owner().SetActive(true); }

void MonsterNavigatorView::Hide() { Owner().SetActive(false); }

void MonsterNavigatorView::UpdatePosition(float outOfViewX) {
    platform::ui::Sprite* arrow = Sprite();
    if (arrow == nullptr) return;
    // Zero counts as right: -0.2 gives the left pivot and a flip, 0 and 0.2 the right pivot and
    // none.
    const bool left = outOfViewX < 0.0f;
    arrow->pivot = left ? platform::ui::Pivot::Left : platform::ui::Pivot::Right;
    arrow->flip = left ? platform::ui::Sprite::Flip::Horizontally : platform::ui::Sprite::Flip::Nothing;
    arrow->Owner().GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

platform::ui::Sprite* MonsterNavigatorView::Sprite() const {
    platform::engine::SceneObject* object = sprite.Get();
    return object != nullptr ? object->GetComponent<platform::ui::Sprite>() : nullptr;
}

}  // namespace dungeon
