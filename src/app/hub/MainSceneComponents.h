#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "config/check/ContentCheck.h"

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

// The hub's content check over `dataFolder`: its popup's and sub-popup's
// templates with their classes on their roots, CheckMainSceneTemplates, and
// the texts the hub looks up in every language.
void AddMainSceneContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder);

}  // namespace ui
