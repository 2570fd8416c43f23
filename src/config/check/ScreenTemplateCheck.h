#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "config/check/ContentCheck.h"

#include <string_view>

namespace platform::engine {
class AssetStore;
struct TemplateNode;
}  // namespace platform::engine

namespace config {

// A screen's template and the component its root must carry.
struct ScreenTemplate {
    const char* path;
    const char* rootComponent;
};

// The node at a path of child names below the node ("Frame/Title"; the
// first child of a name, as the views' links find it), or null.
const platform::engine::TemplateNode* TemplateNodeBelow(const platform::engine::TemplateNode& node,
                                                        std::string_view path);

// Tells of every template that is missing or lacks its root component.
void CheckScreenTemplates(platform::engine::AssetStore& assets, std::span<const ScreenTemplate> templates,
                          const std::function<void(std::string)>& add);

// A group of screens' content check under `source`: every template of
// `templates` with its root component, then `more` (none checks nothing
// more), then a text in `dataFolder` for every key of `texts`, the keys the
// screens' code looks up.
AssetCheck ScreenGroupCheck(std::string source, std::filesystem::path dataFolder,
                            std::span<const ScreenTemplate> templates, std::span<const char* const> texts,
                            std::function<void(platform::engine::AssetStore&, const std::function<void(std::string)>&)>
                                more = {});

}  // namespace config
