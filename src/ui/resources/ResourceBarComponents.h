#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

// Lets templates name the resource bar's parts: "UserResourcesView" with
// the paths of its labels, buttons, containers and widgets (its field
// names) and "preset"; "UserDataView" with "lb_lv", "lb_name",
// "lb_expPercent", "ProgressBar"; "DoubleExpIconView" with "btn_mask",
// "lb_text".
void RegisterResourceBarComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
