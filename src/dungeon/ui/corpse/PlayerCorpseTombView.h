#pragma once

#include <functional>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/ui/UiEventHandler.h"

namespace dungeon {

// The touch receiver of a player corpse's tomb: a tap on the tomb's touch
// area runs every action added to onClick, in the order they were added.
class PlayerCorpseTombView final : public platform::engine::Component, public platform::ui::UiEventHandler {
public:
    std::vector<std::function<void()>> onClick;

    void OnUiClick() override;
};

}  // namespace dungeon
