#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/inject/InjectionBinder.h"

namespace platform::ads {
class AdsMediation;
}
namespace platform::engine {
class Scene;
class SceneObject;
}  // namespace platform::engine
namespace platform::inject {
class CommandBinder;
}
namespace platform::ui {
class TestDriver;
}
namespace userdata {
class MainCharacterData;
}

namespace ui_test {

// The game's application context (EntryContext) started over the shipped
// data, with what the game binds beside it (the scene, the interface's
// touches, the fonts, the play state and the dialogs' services), run one
// 20 ms frame at a time in the order of the game's main loop.
class ShellWorld {
public:
    ShellWorld();
    ~ShellWorld();
    ShellWorld(const ShellWorld&) = delete;
    ShellWorld& operator=(const ShellWorld&) = delete;

    platform::inject::InjectionBinder& Binder();
    // The context's command bindings, for a test to take a command away.
    platform::inject::CommandBinder& Commands();
    template <class S>
    S& Get() {
        return *Binder().Get<S>();
    }
    platform::engine::Scene& Scene();
    platform::ui::TestDriver& Driver();
    // The current hero the menus read (group 1, sub 1; no records until a
    // test gives them).
    userdata::MainCharacterData& Hero();

    // The game's videos come from this network from now on.
    void UseAdsNetwork(std::shared_ptr<platform::ads::AdsMediation> network);
    void Frames(int count = 1);
    // Frames until that many seconds of game time have passed.
    void Seconds(float seconds);
    // Frames until a popup shown now has scaled in, so its buttons take taps.
    void Opened() { Seconds(0.3f); }
    // The device's back key (Escape), then one frame.
    void PressBack();
    // The object at the path, shown in the hierarchy.
    bool IsShown(std::string_view path);
    // Draws the scene as the game does and writes it as a PNG.
    void SavePng(const std::filesystem::path& file);
    // Draws the scene and tells whether the part of the frame from (left,
    // top) to (right, bottom) shows the magenta of a sprite missing from its
    // atlas; throws when the frame cannot be drawn or read back.
    bool DrawsMissingSprite(int left, int top, int right, int bottom);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace ui_test
