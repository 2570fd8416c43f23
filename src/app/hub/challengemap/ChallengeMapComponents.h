#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class AssetStore;
class ComponentRegistry;
}  // namespace platform::engine

namespace ui {

// The challenge map's components, by the names its template uses. The mode
// buttons read "btnClick", "wg_active", "wg_lock" (paths), "colorUnlock",
// "colorLock" (RRGGBB or RRGGBBAA) and "disableFx"; the arena's also
// "wgUnderProcess" and "lb_time". The daily challenge's badge reads the
// badges' "icon_notify" and "incon_not_notify".
void RegisterChallengeMapComponents(platform::engine::ComponentRegistry& registry);

// What the content check asks of the challenge map's template: its popup
// on the root with every slot of the game's modes named.
void CheckChallengeMapTemplate(platform::engine::AssetStore& assets, const std::function<void(std::string)>& report);

// The challenge map's content check over `dataFolder`: its popup's template
// with its class on the root, CheckChallengeMapTemplate, and its title's
// text in every language.
void AddChallengeMapContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder);

}  // namespace ui
