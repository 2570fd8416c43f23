#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

// Lets templates name the main scene's shared widgets:
// - "SafeAreaController": "mode" (UIPanel, Camera), "cameraRect" [x, y,
//   width, height], "panelSize" [width, height];
// - "CurrencyModifierContainer": the paths "lb_currentValue", "scrollBar",
//   "btn_plus", "btn_minus";
// - "MainSceneButtonStore": the paths "btnClick", "wg_active", "wg_lock",
//   the colours "colorUnlock", "colorLock" (RRGGBB or RRGGBBAA) and
//   "tabType" (a shop tab's number).
void RegisterWidgetComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
