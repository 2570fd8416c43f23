/*
 * Gathers effect template paths from the preload list and from disk into one list without
 * duplicates, then loads each and warms up those that carry the pool item in a throwaway pool.
 * Problems are appended to the caller's findings, and a bad template does not keep the others from
 * being tried. EffectPoolCheck wraps this in a check that walks the data folder only when it is
 * run.
 */
#include "battle/effects/EffectPoolCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <system_error>

#include "battle/effects/EffectAssetCheck.h"
#include "battle/effects/EffectPool.h"
#include "config/registry/BuiltInTexts.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace battle {
namespace {

constexpr const char* kPoolCheckSource = "effect pool";

// The preload list's paths with the entries naming them, in entry order.
std::vector<std::pair<std::string, std::vector<std::size_t>>> PreloadListEntries(platform::engine::AssetStore& assets) {
    // A vector of pairs keeps the order in which paths first appear, which a map would lose:
    // entries a, b, a give a with {0, 2}, then b with {1}.
    std::vector<std::pair<std::string, std::vector<std::size_t>>> paths;
    const auto text = config::LoadBuiltInText(assets, skills::HackToolsForEffector::kResourcePath);
    if (!text) return paths;  // the effect tool's own check reports it
    auto read = skills::HackToolsForEffector::Read(*text);
    // An unreadable list counts as an empty one, so the check still covers the shipped templates.
    if (!read.Ok()) return paths;
    const auto& entries = read.Value().EffectEditorInfos();
    for (std::size_t number = 0; number < entries.size(); ++number) {
        const std::string& path = entries[number].path;
        // An entry without a path is skipped but still counted, so the reported numbers stay the
        // entries' zero-based positions in the list.
        if (path.empty()) continue;
        auto known = std::find_if(paths.begin(), paths.end(), [&](const auto& entry) { return entry.first == path; });
        if (known == paths.end()) {
            paths.push_back({path, {number}});
        } else {
            known->second.push_back(number);
        }
    }
    return paths;
}

std::string JoinNumbers(const std::vector<std::size_t>& numbers) {
    std::string joined;
    for (const std::size_t number : numbers) joined += (joined.empty() ? "" : ", ") + std::to_string(number);
    return joined;
}

}  // namespace

std::vector<std::string> ShippedEffectTemplatePaths(const std::filesystem::path& dataFolder) {
    const std::filesystem::path templates = dataFolder / "templates";
    std::vector<std::string> paths;
    std::error_code error;
    // The error_code overloads keep a missing folder from throwing; it just gives an empty list.
    // An increment that fails ends the walk below and keeps the paths found so far.
    if (!std::filesystem::is_directory(templates / "Effect", error)) return paths;
    for (std::filesystem::recursive_directory_iterator it(templates / "Effect", error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
        // Taken relative to templates, not to Effect, without extension and with forward slashes,
        // the form Load is given: templates/Effect/Fire/Hit.json becomes Effect/Fire/Hit.
        std::filesystem::path relative = it->path().lexically_relative(templates);
        paths.push_back(relative.replace_extension().generic_string());
    }
    // Directory iteration has no defined order; sorting keeps the findings in the same order on
    // every machine.
    std::sort(paths.begin(), paths.end());
    return paths;
}

void CheckEffectPool(platform::engine::AssetStore& assets, const platform::engine::ComponentRegistry& registry,
                     const std::vector<std::string>& shippedEffectTemplates,
                     std::vector<config::ContentFinding>& findings) {
    std::vector<std::string> named;
    for (const auto& [path, numbers] : PreloadListEntries(assets)) {
        if (numbers.size() > 1) {
            findings.push_back({skills::HackToolsForEffector::kResourcePath,
                                fmt::format("the preload list names '{0}' {1} times (entries {2})", path,
                                            numbers.size(), JoinNumbers(numbers))});
        }
        // A path listed several times is still added once, so it is loaded and warmed a single
        // time.
        named.push_back(path);
    }
    // Shipped templates the list leaves out follow the listed ones, so they are checked as well.
    for (const std::string& path : shippedEffectTemplates)
        if (std::find(named.begin(), named.end(), path) == named.end()) named.push_back(path);

    std::vector<PrefabItem> pooled;
    for (const std::string& path : named) {
        const auto loaded = assets.Load<platform::engine::SceneTemplate>(path);
        if (!loaded) continue;  // a missing or malformed template is the template check's finding
        if (!EffectPool::IsPoolItem(*loaded)) {
            findings.push_back({"templates/" + path,
                                fmt::format("the effect template's root has no '{0}'", EffectPool::kItemComponentName)});
            continue;
        }
        pooled.push_back({path, loaded});
    }

    platform::engine::Scene scene(registry);
    platform::engine::SceneObject& hidden = scene.CreateObject("EffectPoolCheck");
    // Switched off before the pool is made under it, so that instances are already inside an
    // inactive object when Warmup creates them.
    hidden.SetActive(false);
    // Counted before the move below empties the vector; the message at the end needs the number.
    const std::size_t templates = pooled.size();
    const auto pool = EffectPool::Create(scene, std::move(pooled), &hidden);
    const EffectPool::WarmupResult warmed = pool->Warmup();
    // Hands each warmed instance back while the pool and the scene, both local to this function,
    // still exist.
    for (const auto& instance : warmed.instances) pool->Return(*instance.instance);
    if (!warmed.failedPaths.empty()) {
        std::string names;
        for (const std::string& path : warmed.failedPaths) names += (names.empty() ? "'" : ", '") + path + "'";
        findings.push_back({kPoolCheckSource, fmt::format("{0} of {1} effect templates did not warm up: {2}",
                                                          warmed.failedPaths.size(), templates, names)});
    }
}

config::AssetCheck EffectPoolCheck(const std::filesystem::path& dataFolder) {
    // The folder is captured by value because the check runs after this call has returned, when
    // the reference may no longer be valid.
    return {kPoolCheckSource, [dataFolder](platform::engine::AssetStore& assets,
                                           std::vector<config::ContentFinding>& findings) {
                CheckEffectPool(assets, *EffectTemplateComponents(assets), ShippedEffectTemplatePaths(dataFolder),
                                findings);
            }};
}

}  // namespace battle
