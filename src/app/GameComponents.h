#pragma once

namespace platform::engine {
class AssetStore;
class ComponentRegistry;
}  // namespace platform::engine
namespace platform::ui {
class AtlasLibrary;
}

#include "app/boot/BootServices.h"

namespace app {

// The components of every screen the interface shows over the battle and in
// the menus, one line per owner: the shell's dialogs and widgets, the hub,
// the challenge map, each feature's screens, and the title's progress bar.
// The content check builds the interface templates with these, without the
// atlases the popups look announced icons up in.
void RegisterMenuComponents(platform::engine::ComponentRegistry& registry,
                            const platform::ui::AtlasLibrary* atlases = nullptr);

// What the content check builds the interface templates with: the menus'
// components and, in developer builds, the developer tools' (the AI test's
// spawn panel is a battle template).
void RegisterCheckedTemplateComponents(platform::engine::ComponentRegistry& registry);

// The components of the interface's screens: the battle's interface over
// the UI kit (whose sprites read the atlases) and the menus'
// (RegisterMenuComponents). The atlases must outlive the registry.
void RegisterScreenComponents(platform::engine::ComponentRegistry& registry, const platform::ui::AtlasLibrary& atlases);

// The scene components of the developer tools built above the application
// (src/devtools/): each executable hands their registration in at its start,
// and developer builds' RegisterGameComponents adds them. None by default.
using ComponentRegistration = void (*)(platform::engine::ComponentRegistry& registry);
void BindDeveloperToolComponents(ComponentRegistration registration);

// Every scene component the game's templates and scenes name: fighter
// models (whose clip tables and skeletons are read through the assets),
// level templates, maps, the battle scene, the screens'
// (RegisterScreenComponents), the loading scene's, and the boot and title
// scenes over `boot`, and the bound developer tools'. Called once the
// resources are up; the assets and the
// atlases must outlive the registry.
void RegisterGameComponents(platform::engine::ComponentRegistry& registry, platform::engine::AssetStore& assets,
                            const platform::ui::AtlasLibrary& atlases, const BootServices& boot = {});

}  // namespace app
