#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace config {

// Lets level templates name their components. Object references are paths
// of child names joined by "/" below the template component's object.
// - "DungeonConfigInspector": "dungeonId", "heroPosition" (a path),
//   "groupStageSpawnerByWave"; "ArenaConfigInspector" adds
//   "EnemySpawnPosition" (a path), "RaidConfigInspector" adds
//   "CompanionSpawnPositions" (paths joined by ";").
// - "TriggerComponent": "wave" and, after "startTriggerInspector." or
//   "mainTriggerInspector.", each trigger field: "triggerName" (a
//   TriggerName member), "waitTime", "waitTimeAmplitude", "waitTimeDensity",
//   "monsterId", "monsterCount", "spawnLocation" (a path), "xAxisAmplitude",
//   "xAxisDensity", "spawnInterval", "spawnCount", "radius".
// - "WaveNameChangeDetector"; "GateLocation": "gateId", "gateName";
//   "StageActivatorLocation": "stageActivatorId", "stageActivatorName".
// An unknown member name fails the instantiation, naming the field.
void RegisterLevelTemplateComponents(platform::engine::ComponentRegistry& registry);

}  // namespace config
