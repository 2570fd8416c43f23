#pragma once

#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::tween {
class TweenAlpha;
}
namespace platform::ui {
class Label;
}

namespace dungeon {

// The banner shown when a run starts (the map and node names in the
// adventure): Show fades it in with tweenShow, whose end plays tweenHide,
// whose end hides the banner again. Its template names the labels and the
// objects holding the two fades by path below the banner.
class DungeonStartWarningContainer final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DungeonStartWarningContainer";

    platform::engine::ObjectHandle lb_mainText;
    platform::engine::ObjectHandle lb_subText;
    platform::engine::ObjectHandle tweenShow;
    platform::engine::ObjectHandle tweenHide;
    ControlLinks links;

    void Show(const std::string& mainText, const std::string& subText);
    void Hide();

private:
    void Awake() override;

    platform::tween::TweenAlpha* ShowTween() const;
    platform::tween::TweenAlpha* HideTween() const;
};

}  // namespace dungeon
