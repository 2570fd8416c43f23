#pragma once

#include <functional>

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

inline constexpr const char* kTutorialContainerTemplatePath = "GUIPrefabsLocal/Tutorial/TutorialContainer";

// "TutorialContainer", "TutorialDialogView" and "TutorialPointerView", each
// naming its parts by path below its object.
void RegisterTutorialViewComponents(platform::engine::ComponentRegistry& registry);

// Makes the tutorial layer from its template above every screen on the
// first stage a scene shows, once per scene, with the binder's scene,
// loader, sounds, input blocker and black mask, and hands it every touch of
// the interface. The binder must outlive the game's stages;
// `blackMaskAlpha` answers the dialog's mask opacity when a line shows.
void AttachTutorialLayer(platform::inject::InjectionBinder& binder, std::function<float()> blackMaskAlpha);

}  // namespace features
