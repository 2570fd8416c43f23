#pragma once

#ifdef GAME_DEVELOPER_TOOLS

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "platform/ui/UiEventHandler.h"

namespace dungeon {

// A developer's button of the battle screen: a click lays a tomb of the
// running hero (as a corpse of it would carry it) where the hero stands,
// so the corpse popup, prayer and curse can be tried without another
// player's corpse. It does nothing, and says so in the log, in a battle
// without the player-corpse system or without the hero. The battle
// interface keeps the button hidden; only developer builds carry it.
class ButtonAutoSkillView final : public platform::inject::View, public platform::ui::UiEventHandler {
public:
    static constexpr const char* kNoCorpseSystem =
        "The corpse test button does nothing: the battle has no player-corpse system or no hero";

    // Designer value: the button's picture.
    platform::engine::ObjectHandle sp_bg;
    // Template paths of the handles above.
    ControlLinks links;

    void OnUiClick() override;

private:
    void OnViewAwake() override { links.Resolve(Owner()); }
};

}  // namespace dungeon

#endif
