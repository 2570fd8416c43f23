#pragma once

#include <memory>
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
// win (a raid's too) or the lose popup (past the new shard popup a won node's shard opens;
// through the button a lesson's pointer holds the win popup at, the
// inventory, skills or mastery, for the hub),
// closing the node popup such an exit opens and going
// back to the hub from the world map that popup closes for, past the notices
// shown over that map. A
// player reads a popup before answering it, so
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
    ~DecliningPlayer();
    DecliningPlayer(const DecliningPlayer&) = delete;
    DecliningPlayer& operator=(const DecliningPlayer&) = delete;

    // Looks at the popups of the battle whose popups the binder holds (the
    // battle board's binder) and at the menus' popups `menus` holds (the
    // application's binder: the confirmation, the new shard popup, the
    // raid's win popup) once a frame has run, and answers one when its time
    // has come.
    void AfterFrame(platform::inject::InjectionBinder& popups, platform::inject::InjectionBinder& menus);
    // Once the battle it left has gone: the world map a lost node's popup
    // closed for (in the menus of the application's binder) is left by its
    // resource bar's back button, for the hub, once a notice over it (an
    // unlocked mode, a received item) has been tapped away.
    void AfterTheBattle(platform::inject::InjectionBinder& menus);
    // The player tapped the exit of a result popup.
    bool HasLeft() const { return left; }
    // The popup whose button never became tappable, or that stayed open
    // after its tap; empty otherwise.
    const std::string& Error() const { return error; }

private:
    // What the player saw of one popup while it has been open: for how many
    // frames, and the frame it was tapped on (0: not yet).
    struct Sight {
        int frames = 0;
        int tapped = 0;
    };

    // Counts the frames while the popup is open; once the player has read it
    // and the button can be pressed, taps the button, which `leaves` the
    // battle or not, and waits for the popup to close. True when it tapped.
    bool Answer(Sight& sight, const platform::engine::SceneObject* popup, const platform::engine::SceneObject* button,
                std::string_view what, bool leaves);

    // The button shows and a press at its middle reaches it, not what covers it.
    bool TakesItsOwnPress(const platform::engine::SceneObject* button) const;

    // The look-ups of the popups, made every frame, kept while the bindings
    // stand.
    struct KeptPopups;

    platform::engine::Scene& scene;
    platform::ui::UiEventSystem& events;
    std::unique_ptr<KeptPopups> kept;
    Sight resurrection;
    Sight question;
    Sight lose;
    Sight newShard;
    Sight win;
    Sight raidWin;
    Sight nodeInfo;
    Sight notice;
    Sight worldMap;
    bool left = false;
    std::string error;
};

}  // namespace app
