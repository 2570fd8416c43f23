#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

// Lets templates name the settings popup ("SettingPopup": a path per label
// and button field) and the language popup ("ChangeLanguagePopup").
void RegisterSettingComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
