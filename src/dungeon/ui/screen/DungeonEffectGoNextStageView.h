#pragma once

#include "platform/inject/View.h"

namespace platform::tween {
class PlayTween;
}

namespace dungeon {

// The go-to-next-stage effect on the screen, shown while a cleared stage
// waits for the hero: its object, with the tween player that animates it.
class DungeonEffectGoNextStageView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIAssets/Dungeon/DungeonEffectGoNextStageView";

    // Activates the effect and plays its tweens forward.
    void Show();
    // Deactivates the effect.
    void Hide();
    void SetActive(bool show);

    // The tween player on the view's object; null without one.
    platform::tween::PlayTween* PlayTween() const;
};

}  // namespace dungeon
