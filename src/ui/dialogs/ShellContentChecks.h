#pragma once

#include <filesystem>
#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::ui {
class AtlasLibrary;
}

namespace ui {

// The components of the menus' dialogs, reward views, settings, video ads,
// prompts, account screens, screen adaptation, widgets, badges and the
// resource bar. The atlases, when given, are those the popups that show any
// icon look their icons up in.
void RegisterShellComponents(platform::engine::ComponentRegistry& registry,
                             const platform::ui::AtlasLibrary* atlases = nullptr);

// The menus' own content check over `dataFolder`: every dialog's template
// exists with its class on its root, and the texts the dialogs, notices and
// shared widgets show are in every language.
void AddShellContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder);

}  // namespace ui
