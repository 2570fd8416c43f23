#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

// Lets templates name the find-item shortcut ("ShortCutFindItem") and the
// equipment panel with its rows and strip buttons.
void RegisterItemInfoComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
