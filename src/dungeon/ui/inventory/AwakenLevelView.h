#pragma once

#include <cstdint>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {

// The awaken badge of an item picture: "+" and the awaken level on a small
// plate placed inside the cell.
class AwakenLevelView final : public platform::engine::Component {
public:
    // Cells place their badge here, in the cell's space.
    static constexpr float kCellX = -56.0f;
    static constexpr float kCellY = 40.0f;

    platform::engine::ObjectHandle lb_awaken;
    // The template's path for lb_awaken, tied when the badge wakes.
    ControlLinks links;

    // Shows the badge: "+N", or empty for level 0.
    void Show(int32_t level);
    void Hide();
    void UpdatePosition(float x, float y, float z);

protected:
    void Awake() override { links.Resolve(Owner()); }
};

}  // namespace dungeon
