#pragma once

#include "core/ecs/IComponent.h"

namespace battle {

// Marks a monster or a dropped item whose off-screen arrow the navigation
// shows at the screen's edge. Monsters' arrows hide once their stage is
// cleared; drops' stay.
class MonsterNavigatorComponent final : public core::IComponent {
public:
    explicit MonsterNavigatorComponent(bool disableWhenClearStage) : disableWhenClearStage(disableWhenClearStage) {}

    bool DisableWhenClearStage() const { return disableWhenClearStage; }

private:
    bool disableWhenClearStage;
};

}  // namespace battle
