#pragma once

#include <string>

#include "dungeon/ui/popup/BaseShowPopupCmd.h"

namespace platform::engine {
class SceneObject;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

class ArenaInterfaceView;

// Shows the duel's interface on the default popup camera and makes its
// controls.
class InitArenaInterfaceCmd final : public dungeon::BaseShowPopupCmd<> {
public:
    explicit InitArenaInterfaceCmd(const platform::inject::InjectionBinder& binder);

    std::string_view GetAssetPath() const override;
    std::string GetInjectName() const override { return {}; }
    void Execute() override;

    // The battle's duel interface; null before it was shown or once gone.
    static ArenaInterfaceView* Find(const platform::inject::InjectionBinder& battle);
};

// A replay's interface: the on-screen controls and their joystick hidden
// (the record's inputs are the only ones) and the replay's banner
// ("GUIPrefabs/Dungeon/ReplayContainer") over the interface. Nothing for a
// live duel, or before the interface is shown.
void InitArenaReplayUI(const platform::inject::InjectionBinder& battle);

}  // namespace features
