#pragma once

#include <functional>
#include <span>
#include <string>

#include "config/check/ScreenTemplateCheck.h"

namespace platform::engine {
class AssetStore;
}

namespace features {

// A template and the widgets its root's view binds.
struct BoundTemplate {
    config::ScreenTemplate screen;
    std::span<const char* const> fields;
};

// Tells of every bound widget a template's root view does not name or names
// at a path the template does not hold.
void CheckBoundWidgets(platform::engine::AssetStore& assets, std::span<const BoundTemplate> templates,
                       const std::function<void(std::string)>& add);

}  // namespace features
