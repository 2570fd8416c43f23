#pragma once

#include "core/ListenerHandle.h"
#include "dungeon/ui/screen/ScreenServices.h"

namespace core {
class ApplicationHandler;
}
namespace platform::engine {
class SceneObject;
}
namespace platform::inject {
class InjectionBinder;
}
namespace platform::ui {
class UiCamera;
}

namespace dungeon {

struct ShowConfirmPopupSignal;
struct QuitApplicationSignal;

// The interface camera of the object's layer: the nearest up its parents,
// else the first in the scene; null when none draws it.
const platform::ui::UiCamera* InterfaceCameraOf(const platform::engine::SceneObject& object);

// The pause and back-key rules every battle interface follows, for the
// interface whose root object is given:
// - the pause button opens the battle's pause popup;
// - the application going to the background opens it too, except while a
//   scene loads, while paused, while the interface is not on screen, after
//   the run's end and in the tutorial's dungeon;
// - the back key does nothing while the interface is not on screen; it
//   follows the rule above, and while a scene loads asks whether to close
//   the application.
// Listen registers the two listeners with the application handler, Stop
// removes them (also when the handler has gone first).
class BattleInterfacePause {
public:
    // What the rules use; any may be missing, and then what needs it does
    // nothing. The application's confirm popup asks before closing the
    // application.
    struct Services {
        ScreenServices screen;
        ShowConfirmPopupSignal* showConfirmPopup = nullptr;
        QuitApplicationSignal* quitApplication = nullptr;

        static Services Of(const platform::inject::InjectionBinder& binder);
    };

    // The root must outlive the listening.
    void Listen(const platform::engine::SceneObject& interfaceRoot, const Services* services);
    void Stop();

    static void Pause(const ScreenServices& screen);
    static void OnApplicationPause(const platform::engine::SceneObject& interfaceRoot, const Services& services);
    static void OnBack(const platform::engine::SceneObject& interfaceRoot, const Services& services);
    // Its UI camera draws it and its panel is not faded out.
    static bool IsOnScreen(const platform::engine::SceneObject& interfaceRoot);

private:
    core::ApplicationHandler* application = nullptr;
    core::ListenerHandle pauseListener{};
    core::ListenerHandle backListener{};
};

}  // namespace dungeon
