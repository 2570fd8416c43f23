#pragma once

#include <filesystem>
#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class AssetStore;
}

namespace dungeon {

// Builds every interface template under templates/GUIPrefabs/ of the data
// folder with the interface's components and lets its views tie their
// parts: what a view logs as missing (a child it names, a component it
// needs on one) and a template that does not build are findings of that
// template, and so is every sprite an atlas of data/ui/atlases/ lacks.
std::vector<config::ContentFinding> CheckInterfaceTemplates(const std::filesystem::path& dataFolder,
                                                            platform::engine::AssetStore& assets);

// The content check of the interface templates.
config::AssetCheck InterfaceTemplateAssetCheck(std::filesystem::path dataFolder);

}  // namespace dungeon
