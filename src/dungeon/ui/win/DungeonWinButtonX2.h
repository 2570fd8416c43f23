#pragma once

#include <cstdint>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {

// The multiplier on a watch-video offer of the win popup.
class DungeonWinButtonX2 final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle lb_multiple;
    ControlLinks links;

    // "X" and the number.
    void Multiple(int32_t multiple);

private:
    void Awake() override { links.Resolve(Owner()); }
};

}  // namespace dungeon
