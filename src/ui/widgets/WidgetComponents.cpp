/*
 * Teaches the component registry how to build three widgets from template fields. Each
 * registration stores a factory that receives the object and its fields, adds the component and
 * fills it. Plain values are read and checked first and fall back to the component's own defaults,
 * while references to other parts of the interface go through the component's links. A malformed
 * value throws an error that names the field.
 */
#include "ui/widgets/WidgetComponents.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "dungeon/ui/TemplateFields.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "ui/widgets/CurrencyModifierContainer.h"
#include "ui/widgets/MainSceneButton.h"
#include "ui/widgets/SafeAreaController.h"

namespace ui {

namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

// A list of N numbers, or the fallback without the field.
template <std::size_t N>
std::array<float, N> NumbersField(const ComponentFields& fields, const char* key, std::array<float, N> fallback,
                                  const char* written) {
    const platform::json::Json* value = fields.Value(key);
    // Only a missing field gives the fallback. One that is present but wrong throws, so
    // "cameraRect" with three numbers is an error and not a partly filled rectangle.
    if (value == nullptr) return fallback;
    if (!value->is_array() || value->size() != N ||
        !std::all_of(value->begin(), value->end(), [](const auto& n) { return n.is_number(); })) {
        throw platform::Error(fmt::format("Field '{0}' is written {1}", key, written));
    }
    std::array<float, N> read{};
    for (std::size_t i = 0; i < N; ++i) read[i] = (*value)[i].template get<float>();
    return read;
}

void RegisterSafeArea(platform::engine::ComponentRegistry& registry) {
    registry.Register("SafeAreaController", [](SceneObject& object, const ComponentFields& fields) {
        // A throwaway instance supplies the defaults, so the values in the class stay the single
        // source: without "cameraRect" the rectangle is 0.05, 0, 0.9, 1.
        const SafeAreaController defaults;
        const std::string modeName = fields.String("mode", "UIPanel");
        SafeAreaController::Mode mode = SafeAreaController::Mode::UIPanel;
        if (modeName == "Camera") {
            mode = SafeAreaController::Mode::Camera;
        } else if (modeName != "UIPanel") {
            throw platform::Error(fmt::format("Field 'mode' is '{0}': it is UIPanel or Camera", modeName));
        }
        const auto& r = defaults.cameraRect;
        const auto rect = NumbersField<4>(fields, "cameraRect", {r.x, r.y, r.width, r.height}, "[x, y, width, height]");
        const auto size = NumbersField<2>(fields, "panelSize", {defaults.panelSize.x, defaults.panelSize.y},
                                          "[width, height]");
        // Added only after every field has been read, so a bad field throws before the object
        // gains a half-configured component.
        auto& safeArea = object.AddComponent<SafeAreaController>();
        safeArea.mode = mode;
        safeArea.cameraRect = {rect[0], rect[1], rect[2], rect[3]};
        safeArea.panelSize = {size[0], size[1]};
    });
}

void RegisterSlider(platform::engine::ComponentRegistry& registry) {
    registry.Register("CurrencyModifierContainer", [](SceneObject& object, const ComponentFields& fields) {
        // The component must exist before linking, because the links are given the addresses of
        // its own members.
        auto& slider = object.AddComponent<CurrencyModifierContainer>();
        dungeon::LinkAll(slider.links, fields,
                         {{"lb_currentValue", &slider.lb_currentValue}, {"scrollBar", &slider.scrollBar},
                          {"btn_plus", &slider.btn_plus}, {"btn_minus", &slider.btn_minus}});
    });
}

void RegisterStoreButton(platform::engine::ComponentRegistry& registry) {
    registry.Register("MainSceneButtonStore", [](SceneObject& object, const ComponentFields& fields) {
        const MainSceneButtonStore defaults;
        const auto unlock = dungeon::ColorField(fields, "colorUnlock", defaults.colorUnlock);
        const auto lock = dungeon::ColorField(fields, "colorLock", defaults.colorLock);
        const int tab = fields.Int("tabType", static_cast<int>(defaults.tabType));
        // The number is checked before the cast, so the enum cannot receive a value beyond its
        // last tab. None itself is accepted; -1 is refused.
        if (tab < 0 || tab > static_cast<int>(dungeon::ShopTabType::None))
            throw platform::Error(fmt::format("Field 'tabType' is {0}: shop tabs are 0 to 12", tab));
        auto& button = object.AddComponent<MainSceneButtonStore>();
        button.colorUnlock = unlock;
        button.colorLock = lock;
        button.tabType = static_cast<dungeon::ShopTabType>(tab);
        dungeon::LinkAll(button.links, fields,
                         {{"btnClick", &button.btnClick}, {"wg_active", &button.wg_active}, {"wg_lock", &button.wg_lock}});
    });
}

}  // namespace

void RegisterWidgetComponents(platform::engine::ComponentRegistry& registry) {
    RegisterSafeArea(registry);
    RegisterSlider(registry);
    RegisterStoreButton(registry);
}

}  // namespace ui
