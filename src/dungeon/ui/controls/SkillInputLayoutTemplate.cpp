/*
 * Copies the placement of a layout template's part onto a pad container, while round touch areas
 * keep their reach on screen.
 */
#include "dungeon/ui/controls/SkillInputLayoutTemplate.h"

#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/Transform.h"
#include "platform/ui/TouchArea.h"

namespace dungeon {

std::array<platform::engine::ObjectHandle*, 9> SkillInputLayoutTemplate::Parts() {
    return {&btn_jump,         &btn_dash,         &btn_attack,         &container_skill1,  &container_skill2,
            &container_skill3, &container_skill_ultimate, &container_ancient1, &container_ancient2};
}

void PlaceLikeLayoutPart(platform::engine::SceneObject& container, const platform::engine::SceneObject& part) {
    platform::engine::Transform& placed = container.GetTransform();
    const platform::engine::Vector3 scale = part.GetTransform().LocalScale();
    const float current = placed.LocalScale().x;
    placed.SetLocalPosition(part.GetTransform().LocalPosition());
    // A zero scale leaves the touch areas alone, because it is the divisor below.
    if (scale.x != 0.0f) {
        for (const auto& area : platform::engine::ComponentsInChildren<platform::ui::TouchArea>(container)) {
            if (area->shape != platform::ui::TouchArea::Shape::Sphere) continue;
            // The area keeps the size it has now rather than follow its widget's.
            if (area->ResizesToWidget()) area->ResizeToWidget();
            area->SetResizeToWidget(false);
            // With an old scale of 1 and a part scale of 0.5, a size of 100 becomes 200, which
            // covers 100 again once the container is halved. This is why the old scale is read
            // before it is overwritten.
            area->size = area->size * (current / scale.x);
        }
    }
    placed.SetLocalScale(scale);
}

}  // namespace dungeon
