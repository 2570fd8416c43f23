/*
 * Maps component names written in level templates to callbacks that add the matching component to
 * a scene object and fill it from the template's fields. Paths to other objects are only stored as
 * text here; the inspectors turn theirs into handles later, in ResolveReferences. The three
 * dungeon inspectors share ReadLayout, and the two triggers of a TriggerComponent share
 * ReadTrigger, told apart by a key prefix.
 */
#include "config/dungeon/level/LevelTemplateComponents.h"

#include <string>

#include "config/dungeon/level/ModeInspectors.h"
#include "config/dungeon/level/TemplateMarkers.h"
#include "helpers/EnumComponentField.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace config {
namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

// Empty pieces between separators are kept, so "a;b" gives {"a", "b"} and "a;" gives {"a", ""}. An
// empty text gives an empty list, not a list with one empty path.
std::vector<std::string> SplitPaths(const std::string& joined) {
    std::vector<std::string> paths;
    std::size_t start = 0;
    // With <=, a text ending in ";" gets one more pass for its empty last piece; after the last
    // piece start is size + 1, which ends the loop.
    while (start <= joined.size() && !joined.empty()) {
        // find answers npos when no separator is left; capping it at the size keeps end + 1 from
        // wrapping round to 0 and starting over.
        const std::size_t end = std::min(joined.find(';', start), joined.size());
        paths.push_back(joined.substr(start, end - start));
        start = end + 1;
    }
    return paths;
}

// Takes the base inspector so that the arena and raid callbacks can pass their own components and
// add only what is theirs.
void ReadLayout(const ComponentFields& fields, DungeonConfigInspector& inspector) {
    inspector.dungeonId = fields.Int("dungeonId", 0);
    inspector.heroPositionPath = fields.String("heroPosition", "");
    inspector.groupStageSpawnerByWave = fields.Bool("groupStageSpawnerByWave", false);
}

// One trigger record's fields under a prefix; answers the spawn location's
// path.
std::string ReadTrigger(const ComponentFields& fields, const std::string& prefix, TriggerInspector& trigger) {
    // Builds the full field name, for example "startTriggerInspector." and "waitTime" become
    // "startTriggerInspector.waitTime".
    auto key = [&](const char* name) { return prefix + name; };
    // From here on the record's present value is the fallback, so a field the template leaves out
    // keeps the default from TriggerInspector.
    trigger.triggerName = helpers::EnumComponentField(fields, key("triggerName"), trigger.triggerName);
    trigger.waitTime = fields.Float(key("waitTime"), trigger.waitTime);
    trigger.waitTimeAmplitude = fields.Float(key("waitTimeAmplitude"), trigger.waitTimeAmplitude);
    trigger.waitTimeDensity = fields.Int(key("waitTimeDensity"), trigger.waitTimeDensity);
    trigger.monsterId = fields.String(key("monsterId"), trigger.monsterId);
    trigger.monsterCount = fields.Int(key("monsterCount"), trigger.monsterCount);
    trigger.xAxisAmplitude = fields.Float(key("xAxisAmplitude"), trigger.xAxisAmplitude);
    trigger.xAxisDensity = fields.Int(key("xAxisDensity"), trigger.xAxisDensity);
    trigger.spawnInterval = fields.Float(key("spawnInterval"), trigger.spawnInterval);
    trigger.spawnCount = fields.Int(key("spawnCount"), trigger.spawnCount);
    trigger.radius = fields.Float(key("radius"), trigger.radius);
    return fields.String(key("spawnLocation"), "");
}

}  // namespace

void RegisterLevelTemplateComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("DungeonConfigInspector", [](SceneObject& object, const ComponentFields& fields) {
        ReadLayout(fields, object.AddComponent<DungeonConfigInspector>());
    });
    registry.Register("ArenaConfigInspector", [](SceneObject& object, const ComponentFields& fields) {
        auto& arena = object.AddComponent<ArenaConfigInspector>();
        ReadLayout(fields, arena);
        arena.enemySpawnPositionPath = fields.String("EnemySpawnPosition", "");
    });
    registry.Register("RaidConfigInspector", [](SceneObject& object, const ComponentFields& fields) {
        auto& raid = object.AddComponent<RaidConfigInspector>();
        ReadLayout(fields, raid);
        raid.companionSpawnPositionPaths = SplitPaths(fields.String("CompanionSpawnPositions", ""));
    });
    registry.Register("TriggerComponent", [](SceneObject& object, const ComponentFields& fields) {
        auto& trigger = object.AddComponent<TriggerComponent>();
        trigger.wave = fields.Int("wave", 0);
        // The record already exists, made by the component's member initializer, so it can be
        // dereferenced and filled in place; the returned path goes beside it, in the component.
        trigger.startSpawnLocationPath = ReadTrigger(fields, "startTriggerInspector.", *trigger.startTriggerInspector);
        trigger.mainSpawnLocationPath = ReadTrigger(fields, "mainTriggerInspector.", *trigger.mainTriggerInspector);
    });
    registry.Register("WaveNameChangeDetector",
                      [](SceneObject& object, const ComponentFields&) { object.AddComponent<WaveNameChangeDetector>(); });
    registry.Register("GateLocation", [](SceneObject& object, const ComponentFields& fields) {
        auto& gate = object.AddComponent<GateLocation>();
        gate.gateId = fields.Int("gateId", 0);
        gate.gateName = helpers::EnumComponentField(fields, "gateName", GateName::Default);
    });
    registry.Register("StageActivatorLocation", [](SceneObject& object, const ComponentFields& fields) {
        auto& activator = object.AddComponent<StageActivatorLocation>();
        activator.stageActivatorId = fields.Int("stageActivatorId", 0);
        activator.stageActivatorName =
            helpers::EnumComponentField(fields, "stageActivatorName", StageActivatorName::HeroPosition);
    });
}

}  // namespace config
