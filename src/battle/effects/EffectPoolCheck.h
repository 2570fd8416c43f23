#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class AssetStore;
class ComponentRegistry;
}  // namespace platform::engine

namespace battle {

// The resource paths of the effect templates the game ships: every template
// file below templates/Effect/ of the data folder, in path order.
std::vector<std::string> ShippedEffectTemplatePaths(const std::filesystem::path& dataFolder);

// The content check of the battle's effect pool:
// - the preload list (the effect tool asset's paths) names no path twice;
// - every template it names, and every shipped effect template, carries
//   EffectGameObjectItem on its root;
// - an EffectPool of every shipped effect template warms up; each template
//   that does not is logged with its reason, and one finding counts and
//   names them.
// The warmed instances are made under an inactive holder, so none starts
// its life.
void CheckEffectPool(platform::engine::AssetStore& assets, const platform::engine::ComponentRegistry& registry,
                     const std::vector<std::string>& shippedEffectTemplates,
                     std::vector<config::ContentFinding>& findings);

// CheckEffectPool as a check of the content checker, on the effect
// templates of the data folder, with every component kind effect templates
// may name.
config::AssetCheck EffectPoolCheck(const std::filesystem::path& dataFolder);

}  // namespace battle
