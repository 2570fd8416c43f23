#include "config/check/ScreenTemplateCheck.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace config {

void CheckScreenTemplates(platform::engine::AssetStore& assets, std::span<const ScreenTemplate> templates,
                          const std::function<void(std::string)>& add) {
    for (const ScreenTemplate& screen : templates) {
        const auto made = assets.Load<platform::engine::SceneTemplate>(screen.path);
        if (!made) {
            add(fmt::format("no template '{0}'", screen.path));
            continue;
        }
        const auto& components = made->Root().components;
        if (std::none_of(components.begin(), components.end(),
                         [&screen](const auto& component) { return component.type == screen.rootComponent; }))
            add(fmt::format("'{0}' has no {1} on its root", screen.path, screen.rootComponent));
    }
}

}  // namespace config
