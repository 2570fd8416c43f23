/*
 * Checks templates against the fields their root views bind and reports each mismatch as text
 * through the callback, so one bad field does not stop the rest. Every root component of the
 * expected type has its bound fields read as node paths, which are then looked up below the root.
 */
#include "features/shop/ui/ShopBoundWidgets.h"

#include <fmt/format.h>

#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"

namespace features {

void CheckBoundWidgets(platform::engine::AssetStore& assets, std::span<const BoundTemplate> templates,
                       const std::function<void(std::string)>& add) {
    for (const BoundTemplate& bound : templates) {
        const auto made = assets.Load<platform::engine::SceneTemplate>(bound.screen.path);
        // A template that does not load is passed over without a message.
        if (!made) continue;
        const platform::engine::TemplateNode& root = made->Root();
        for (const platform::engine::TemplateComponent& component : root.components) {
            if (component.type != bound.screen.rootComponent) continue;
            const platform::json::Json& fields = component.Fields();
            for (const char* field : bound.fields) {
                const auto named = fields.find(field);
                // The type test has to come before the string is read, since reading a non-string
                // as a string throws.
                if (named == fields.end() || !named->is_string() || named->get<std::string>().empty()) {
                    add(fmt::format("'{0}': the {1} names no {2}", bound.screen.path, component.type, field));
                    continue;
                }
                const std::string path = named->get<std::string>();
                if (config::TemplateNodeBelow(root, path) == nullptr)
                    add(fmt::format("'{0}': the {1} names '{2}' for {3}, which is not there", bound.screen.path,
                                    component.type, path, field));
            }
        }
    }
}

}  // namespace features
