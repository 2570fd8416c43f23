#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

// Lets templates name the account screens and the account preview:
// "LinkAccountPopup", "FacebookDataSelectionPopup" and "UserDataPreview",
// each with a path per part.
void RegisterAccountComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
