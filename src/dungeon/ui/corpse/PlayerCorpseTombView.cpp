#include "dungeon/ui/corpse/PlayerCorpseTombView.h"

namespace dungeon {

void PlayerCorpseTombView::OnUiClick() {
    // An action may add another; it runs from the next tap on.
    const auto actions = onClick;
    for (const auto& action : actions)
        if (action) action();
}

}  // namespace dungeon
