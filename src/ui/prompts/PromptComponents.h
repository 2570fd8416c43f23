#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

// Lets templates name the prompts: "AskForRatePopup", "AskForSavePopup",
// "ChangeDisplayNamePopup", "ContactUsPopup" and "CommunityPopup", each with
// a path per part. The contact and community popups never scale in.
void RegisterPromptComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
