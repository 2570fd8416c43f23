#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ui {

// One thing a screen may have to tell the player when it opens: registered
// under the scene keys of SceneActive, asked IsNotify at the start of each
// sequence of such a key, and, when it applies, asked to Process: to open its
// popup and, when the player is done with it, call onContinue (the next
// notice follows) or onBreak (the sequence ends now).
class AbsPopupNotify {
public:
    virtual ~AbsPopupNotify() = default;

    virtual void Process(std::function<void()> onContinue, std::function<void()> onBreak) = 0;
    virtual bool IsNotify(const std::string& sceneName) = 0;
    // None: the notice is not registered.
    virtual std::vector<std::string> SceneActive() const = 0;
    // Bookkeeping right after Process returns.
    virtual void OnShow() = 0;
    // Whether the notice also runs while the scene's tutorial runs.
    virtual bool IsByPassCheckTutorial() const { return false; }

    void Show() { OnShow(); }
};

}  // namespace ui
