#pragma once

#include <functional>
#include <string>

namespace platform::engine {
class AssetStore;
}

namespace config {

class ConfigManager;

// Where the level-template check reports: a finding of a source, and the
// moment the lines logged meanwhile belong to a source.
struct LevelTemplateReport {
    std::function<void(const std::string& source, std::string message)> add;
    std::function<void(const std::string& source)> collect;
};

// Checks every level template the battle-mode tables name (the dungeon
// table's spawners, the tower floors, the daily challenge's base layouts and
// samples, the raid rooms, the level-design test dungeons) and the arena's
// ground: each loads and instantiates with the level-template components,
// every trigger, gate and stage activator makes its class name and cookies,
// spawn triggers name monsters that have rows at every difficulty that uses
// the template, each naming row's stages fit the template's stages (count
// and kills), waves come in ascending order, gates and activators stand
// between the stages, and the mode builds its definition from it. Findings
// name the template ("templates/<path>") and the node or row at fault.
void CheckLevelTemplates(ConfigManager& configs, platform::engine::AssetStore& assets, const LevelTemplateReport& report);

}  // namespace config
