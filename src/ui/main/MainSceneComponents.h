#pragma once

#include <functional>
#include <string>

namespace platform::engine {
class AssetStore;
class ComponentRegistry;
}  // namespace platform::engine

namespace ui {

// The components of the main scene's hub, its piggy-bank buttons and its
// sub-popup.
void RegisterMainSceneComponents(platform::engine::ComponentRegistry& registry);

// The hub's template names a widget for every button of the hub, and every
// playable hero group has its hub background; each miss is reported.
void CheckMainSceneTemplates(platform::engine::AssetStore& assets, const std::function<void(std::string)>& report);

}  // namespace ui
