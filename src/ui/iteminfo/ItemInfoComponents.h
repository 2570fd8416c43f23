#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

// Lets templates name the find-item shortcut ("ShortCutFindItem").
void RegisterItemInfoComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
