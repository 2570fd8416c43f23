/*
 * Checks that screens have what they need among the assets: their templates load, each root
 * carries its component, and the listed text keys have terms. ScreenGroupCheck bundles these steps
 * into a function that does the work when it is called, and files each message as a finding under
 * the group's source. TemplateNodeBelow is a standalone lookup by path.
 */
#include "config/check/ScreenTemplateCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "av/localization/LocalizationScope.h"
#include "av/localization/TermTable.h"

#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace config {

const platform::engine::TemplateNode* TemplateNodeBelow(const platform::engine::TemplateNode& node,
                                                        std::string_view path) {
    const platform::engine::TemplateNode* at = &node;
    // Each turn uses up one name and goes down one level: "Frame/Title" finds Frame, then Title
    // among Frame's children. An empty path returns the start node, and a name without a match
    // sets the result to null and ends the walk.
    while (!path.empty() && at != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const platform::engine::TemplateNode* next = nullptr;
        for (const platform::engine::TemplateNode& child : at->children)
            if (child.name == name) {
                next = &child;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

void CheckScreenTemplates(platform::engine::AssetStore& assets, std::span<const ScreenTemplate> templates,
                          const std::function<void(std::string)>& add) {
    for (const ScreenTemplate& screen : templates) {
        const auto made = assets.Load<platform::engine::SceneTemplate>(screen.path);
        if (!made) {
            add(fmt::format("no template '{0}'", screen.path));
            // The root cannot be read without a template, so a missing one yields this single
            // finding and the next screen is still checked.
            continue;
        }
        const auto& components = made->Root().components;
        if (std::none_of(components.begin(), components.end(),
                         [&screen](const auto& component) { return component.type == screen.rootComponent; }))
            add(fmt::format("'{0}' has no {1} on its root", screen.path, screen.rootComponent));
    }
}

AssetCheck ScreenGroupCheck(std::string source, std::filesystem::path dataFolder,
                            std::span<const ScreenTemplate> templates, std::span<const char* const> texts,
                            std::function<void(platform::engine::AssetStore&, const std::function<void(std::string)>&)>
                                more) {
    // The function keeps its own source, folder and extra step, but templates and texts are spans:
    // the arrays behind them must outlive the returned check.
    return {source, [source, folder = std::move(dataFolder), templates, texts, more = std::move(more)](
                        platform::engine::AssetStore& assets, std::vector<ContentFinding>& findings) {
                // Refers to the findings of this run, so the extra step must not keep it after
                // returning.
                const std::function<void(std::string)> add = [&findings, &source](std::string message) {
                    findings.push_back({source, std::move(message)});
                };
                CheckScreenTemplates(assets, templates, add);
                if (more) more(assets, add);
                const av::TermTable terms = av::TermTable::Load(folder / std::string(av::LocalizationScope::kTextFolder));
                for (const char* key : texts)
                    if (!terms.HoldsTerm(key)) add(fmt::format("no text for '{0}'", key));
            }};
}

}  // namespace config
