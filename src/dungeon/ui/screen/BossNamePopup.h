#pragma once

#include <string>

#include "dungeon/ui/DungeonPopups.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::tween {
class TweenPosition;
}

namespace dungeon {

// The banner that slides the boss's name in during the boss's entrance:
// shown hidden, it waits its delay, then the background and the name appear
// and the name slides from the start to the end mark after a short pause.
// It stays until the entrance hides it; the back key leaves it alone.
class BossNamePopup final : public DungeonPopupView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/BossNamePopup";
    // Seconds between the banner appearing and the name starting to slide.
    static constexpr float kSlideDelay = 0.2f;

    // Designer values: the marks whose local positions start and end the
    // slide, the name's label (which carries the slide's TweenPosition) and
    // the background.
    platform::engine::ObjectHandle startPos;
    platform::engine::ObjectHandle endPos;
    platform::engine::ObjectHandle lb_name;
    platform::engine::ObjectHandle bg;
    // Template paths of the handles above.
    ControlLinks links;

    void Show(std::string name, float delay);

    const std::string& BossName() const { return bossName; }
    // Seconds left before the slide; below 0 once it started.
    float TimeLeft() const { return time; }

private:
    void OnPopupAwake() override { links.Resolve(Owner()); }
    void Update(float deltaTime) override;
    void StartSlide();
    void SetShown(bool shown);
    platform::tween::TweenPosition* TweenPosition() const;

    std::string bossName;
    float time = -1.0f;
};

}  // namespace dungeon
