#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "helpers/Reason.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {
class VideoPointPurchases;
}
namespace platform::engine {
class SceneObject;
}
namespace platform::inject {
class InjectionBinder;
}

namespace ui {

// A button that names an action and its price in video points; a tap pays
// the price through the video-point payments (a rewarded video, or video
// tickets) and runs the action only when it was paid.
class ButtonWatchAds final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Misc/ButtonWatchAds";

    platform::engine::ObjectHandle lb_title, lb_quantity, btn_click;
    dungeon::ControlLinks links;
    int32_t vodRequire = 0;
    std::function<void()> onSuccess;
    helpers::Reason reason = helpers::Reason::Resurrection;

    void Init(const std::string& buttonName, int32_t vodRequire, helpers::Reason reason, std::function<void()> onSuccess);
    // The payments a tap goes through; without them a tap pays nothing and
    // runs nothing.
    void SetPayments(std::shared_ptr<dungeon::VideoPointPurchases> payments) { this->payments = std::move(payments); }
    void Show();
    void Hide();
    void ClickButton(platform::engine::SceneObject* clicked);

protected:
    void Awake() override;

private:
    std::shared_ptr<dungeon::VideoPointPurchases> payments;
};

// Makes the button's template under the parent, with the binder's
// video-point payments, and initialises it. Throws platform::Error when the
// template cannot be made or has no ButtonWatchAds.
ButtonWatchAds& InstantiateButtonWatchAds(const platform::inject::InjectionBinder& binder,
                                          platform::engine::SceneObject& parent, const std::string& buttonName,
                                          int32_t vodRequire, helpers::Reason reason, std::function<void()> onSuccess);

}  // namespace ui
