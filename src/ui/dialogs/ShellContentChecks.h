#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

// The components of the menus' dialogs, reward views, screen adaptation,
// the main scene's widgets and badges and the resource bar.
void RegisterShellComponents(platform::engine::ComponentRegistry& registry);

// Every content check of the battle and the dungeon, with the interface
// templates built with the menus' components too (so each popup template
// must hold the widgets its class ties), then the menus' own: every dialog's
// template exists with its class on its root, and the texts the dialogs and
// notices show are in every language.
std::vector<config::AssetCheck> ShellContentChecks(const std::optional<std::string>& dataFolder,
                                                   const std::filesystem::path& executable);

}  // namespace ui
