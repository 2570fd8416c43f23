#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class AssetStore;
class ComponentRegistry;
}  // namespace platform::engine

namespace platform::ui {
class AtlasLibrary;
}

namespace dungeon {

// Loads the atlases of data/ui/atlases/ of the data folder; false, with a
// finding naming the atlas at fault, when one does not read.
bool LoadInterfaceAtlases(const std::filesystem::path& dataFolder, platform::ui::AtlasLibrary& atlases,
                          std::vector<config::ContentFinding>& findings);

// Builds every interface template under templates/GUIPrefabs/ and
// templates/GUIPrefabsLocal/ of the data
// folder with the interface's components and lets its views tie their
// parts: what a view logs as missing (a child it names, a component it
// needs on one) and a template that does not build are findings of that
// template, and so is every sprite an atlas of data/ui/atlases/ lacks. The
// fighters' HUD templates must also carry the parts the HUD takes from them
// (the view and follower of the HUD parent, the text emitters, the bars'
// fills and trails, the name's label).
// `moreComponents` registers the components of the layers above (the
// menus' popups) that the templates may carry too.
using MoreInterfaceComponents = std::function<void(platform::engine::ComponentRegistry&)>;
std::vector<config::ContentFinding> CheckInterfaceTemplates(const std::filesystem::path& dataFolder,
                                                            platform::engine::AssetStore& assets,
                                                            const MoreInterfaceComponents& moreComponents = {});

// A finding for each template of the fighters' HUD the data folder lacks.
std::vector<config::ContentFinding> MissingHUDTemplates(const std::filesystem::path& dataFolder);

// The content check of the interface templates.
config::AssetCheck InterfaceTemplateAssetCheck(std::filesystem::path dataFolder,
                                               MoreInterfaceComponents moreComponents = {});

}  // namespace dungeon
