#pragma once

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace features {

// The developer start scene's view: one button per test scene and one that
// goes on to the normal game (with the player's own account again). Two
// more open the scenes of small test behaviours: the movement test and the
// cloud harnesses, which play on a fresh test account.
class DevSceneView final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle btn_main;
    platform::engine::ObjectHandle btn_dungeon;
    platform::engine::ObjectHandle btn_AI;
    platform::engine::ObjectHandle btn_pvp;
    platform::engine::ObjectHandle btn_raid;
    platform::engine::ObjectHandle btn_daily;
    platform::engine::ObjectHandle btn_preview;
    platform::engine::ObjectHandle btn_movement;
    platform::engine::ObjectHandle btn_cloud;
    platform::engine::ObjectHandle btn_restart;
    dungeon::ControlLinks links;

private:
    void Start() override;
};

}  // namespace features
