#pragma once

#include "battle/camera/MonsterNavigatorComponent.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::ui {
class Sprite;
}

namespace dungeon {

// The arrow of one navigator, on the arrow's own object: a sprite that
// points at the screen's edge its monster or drop is beyond.
class MonsterNavigatorView final : public platform::engine::Component, public battle::MonsterNavigatorComponent::View {
public:
    static constexpr const char* kTemplatePath = "GUIAssets/Dungeon/MonsterNavigatorView";

    // The object of the arrow's sprite, and its template path below the view.
    platform::engine::ObjectHandle sprite;
    ControlLinks links;

    void Show() override;
    void Hide() override;
    // Left of the view (outOfViewX < 0) the sprite hangs from its left edge,
    // flipped to point left; else from its right edge, pointing right.
    void UpdatePosition(float outOfViewX) override;

    // Null without a sprite.
    platform::ui::Sprite* Sprite() const;

protected:
    void Awake() override { links.Resolve(Owner()); }
};

}  // namespace dungeon
