#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/input/RunInputScript.h"
#include "main/game/GameOptions.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/MainLoop.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/render/WorldDrawPass.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/DevGui.h"
#include "platform/ui/KeyboardPad.h"
#include "platform/ui/SceneScriptScreen.h"
#include "platform/ui/UiDrawPass.h"
#include "platform/ui/UiEventSystem.h"

namespace platform::engine {
class Platform;
}
namespace platform::render {
class ArtLibrary;
}

namespace app_main {

struct GamePlatform;

// The engine one run of the game plays on: its clock, the scene with its
// physics, the loop of fixed ticks, the drawing of each frame a window
// shows, the touches and bound keys that reach the interface, and what the
// script reads of the screen; with the seed and entry the run plays.
class GameEngine {
public:
    // Loads the layers and the key bindings and starts the run's input on the
    // scene (the seed and entry of the options, else of the script, a
    // record). Null, with the reason logged, when the game cannot start.
    static std::unique_ptr<GameEngine> Start(const GameOptions& options, const std::filesystem::path& contentFolder,
                                             GamePlatform& platform);

    ~GameEngine();
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

    // The scene as it stands, drawn by the software renderer at the size of
    // the frames and written as a PNG; answers why that failed, empty when
    // written.
    std::string SaveScreenshot(const std::filesystem::path& file);

    platform::engine::ManualTimeSource time;
    platform::ui::AtlasLibrary atlases;  // the registry's sprites read them
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene;
    platform::physics::PhysicsWorld2D physics;
    platform::engine::MainLoop loop;

private:
    // The seed and entry the options or the script ask for.
    const app::RunIdentity asked_;

public:
    // The seed and entry played: those asked, the seed drawn now when none
    // was.
    const app::RunIdentity played;
    // A node or floor is entered straight from the title: the options ask
    // for one, or a record names one it entered so. Else the player (or the
    // script, a record's taps) walks from the hub.
    const bool entersDirectly;
    // The art the frames are drawn with (data/art/), rasterised when first drawn.
    std::unique_ptr<platform::render::ArtLibrary> art;
    platform::render::WorldDrawPass drawPass;
    platform::ui::UiDrawPass interfacePass;
    platform::ui::UiEventSystem interfaceEvents;
    // The developer controls, drawn over the interface (a pass a frame in
    // developer builds only).
    platform::ui::DevGui devGui;
    platform::ui::SceneScriptScreen scriptScreen;
    platform::ui::KeyboardPad keyboardPad;

private:
    // Throws when the run's input cannot start.
    GameEngine(const GameOptions& options, const std::filesystem::path& contentFolder, GamePlatform& platform,
               platform::ui::KeyBindings keyBindings);

    // Whether the window shows a frame drawn now: each tick's in a paced run;
    // in a fast run, whose ticks come far quicker than a display shows them,
    // one once a display's refresh has passed since the last one was drawn.
    // The ticks between lay the interface out only, as a headless run's do,
    // so the game logic is the same whichever frames are drawn.
    bool WindowShowsAFrameNow() const;

    platform::engine::Platform& device_;
    const bool fast_;
    platform::engine::SystemMonotonicClock realTime_;
    double lastFrameDrawnAt_ = 0;
};

}  // namespace app_main
