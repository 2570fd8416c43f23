#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

// Lets templates name the dialogs and the sell button. Each field named like
// a widget is the path of that widget below the component's object; every
// popup reads "smoothTween"; the tooltip's "negative" and "positive" list
// paths; the black mask reads its "animationCurve" as keys.
void RegisterDialogComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
