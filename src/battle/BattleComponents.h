#pragma once

namespace platform::engine {
class AssetStore;
class ComponentRegistry;
}

namespace battle {

// The scene components of the battle that templates may name.
void RegisterBattleComponents(platform::engine::ComponentRegistry& registry);

// Every scene component a fighter model or an effect template may carry:
// physics, clips and skeletons (read from assets), routines, pools, effects,
// sounds and the battle's own. The game, the content checks and the tests
// that build shipped models all register through this one list.
void RegisterFighterModelComponents(platform::engine::ComponentRegistry& registry, platform::engine::AssetStore& assets);

}  // namespace battle
