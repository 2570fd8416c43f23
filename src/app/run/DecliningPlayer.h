#pragma once

#include <string>
#include <string_view>

namespace platform::engine {
class Scene;
class SceneObject;
}  // namespace platform::engine
namespace platform::inject {
class InjectionBinder;
}
namespace platform::ui {
class UiEventSystem;
}

namespace app {

// The player of a run nobody watches, who declines what the battle offers:
// it gives up at the resurrection offer and leaves through the exit of the
// win or the lose popup. A player reads a popup before answering it, so
// each answer comes kThinkingFrames after the popup opened, once its button
// shows; the answer is a tap through the interface's touch handling, so a
// covered or hidden button is not pressed.
class DecliningPlayer {
public:
    // Two seconds to read a popup.
    static constexpr int kThinkingFrames = 100;
    // Half a minute for a popup's button to become tappable.
    static constexpr int kAnswerFrameLimit = 1500;

    // Both outlive the player.
    DecliningPlayer(platform::engine::Scene& scene, platform::ui::UiEventSystem& events);

    // Looks at the popups of the battle whose popups the binder holds (the
    // battle board's binder) once a frame has run, and answers one when its
    // time has come.
    void AfterFrame(platform::inject::InjectionBinder& popups);
    // The player tapped the exit of a result popup.
    bool HasLeft() const { return left; }
    // The popup whose button never became tappable; empty otherwise.
    const std::string& Error() const { return error; }

private:
    // Counts the frames the popup has been open (`shownFor`); once the
    // player has read it and the button can be pressed, taps the button,
    // which `leaves` the battle or not. True when it tapped.
    bool Answer(int& shownFor, const platform::engine::SceneObject* popup, const platform::engine::SceneObject* button,
                std::string_view what, bool leaves);

    platform::engine::Scene& scene;
    platform::ui::UiEventSystem& events;
    // The frames each popup has been open.
    int resurrectionShown = 0;
    int loseShown = 0;
    int winShown = 0;
    bool left = false;
    std::string error;
};

}  // namespace app
