#pragma once

#include <functional>
#include <span>
#include <string>

namespace platform::engine {
class AssetStore;
}

namespace config {

// A screen's template and the component its root must carry.
struct ScreenTemplate {
    const char* path;
    const char* rootComponent;
};

// Tells of every template that is missing or lacks its root component.
void CheckScreenTemplates(platform::engine::AssetStore& assets, std::span<const ScreenTemplate> templates,
                          const std::function<void(std::string)>& add);

}  // namespace config
