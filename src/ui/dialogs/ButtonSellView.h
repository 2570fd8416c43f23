#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/ui/UiEvent.h"

namespace platform::engine {
class AssetStore;
class SceneObject;
}  // namespace platform::engine

namespace ui {

// The price button of the sell and combine screens and of the confirmation
// that costs souls: a title over the price, laid out by its table. A click
// on the button's own object runs the click listeners.
class ButtonSellView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/ButtonSellView";

    platform::engine::ObjectHandle lb_title;
    platform::engine::ObjectHandle lb_value;
    platform::engine::ObjectHandle table;
    dungeon::ControlLinks links;

    // Makes the button's template under the parent. Throws platform::Error
    // when it cannot be made or has no ButtonSellView.
    static ButtonSellView& InstantiateUnder(platform::engine::AssetStore& assets, platform::engine::SceneObject& parent);

    void ListenerOnClick(std::function<void(platform::engine::SceneObject*)> listener);
    void UpdateTitle(const std::string& text);
    // "[b]" + prefix + the value with its thousands grouped + "[/b]".
    void UpdateValue(int32_t value, std::string_view prefix);
    void ClickObj(platform::engine::SceneObject* clicked);

protected:
    void Awake() override;

private:
    platform::ui::UiEvent<platform::engine::SceneObject*> onC;
};

}  // namespace ui
