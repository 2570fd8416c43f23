#pragma once

#ifdef GAME_DEVELOPER_TOOLS

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/ui/UiEventHandler.h"

namespace dungeon {

// A developer's button of the battle screen that would drop a player corpse
// of the current hero where the hero stands. The game has no player-corpse
// system yet, so a click only says so in the log. The battle interface
// keeps the button hidden; only developer builds carry it.
class ButtonAutoSkillView final : public platform::engine::Component, public platform::ui::UiEventHandler {
public:
    static constexpr const char* kNoCorpseSystem =
        "The corpse test button does nothing: the battle has no player-corpse system";

    // Designer value: the button's picture.
    platform::engine::ObjectHandle sp_bg;
    // Template paths of the handles above.
    ControlLinks links;

    void OnUiClick() override;

private:
    void Awake() override { links.Resolve(Owner()); }
};

}  // namespace dungeon

#endif
