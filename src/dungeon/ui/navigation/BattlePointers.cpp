/*
 * Reports which pointer systems are registered in a battle by asking its entity world for each one
 * and joining the names of those found. It only reads, and it takes presence as the test, not
 * whether a system is switched on.
 */
#include "dungeon/ui/navigation/BattlePointers.h"

#include "core/ecs/EntityWorld.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/ui/navigation/DungeonEffectGoNextStageSystem.h"
#include "dungeon/ui/navigation/DungeonIndicatorSystem.h"
#include "dungeon/ui/navigation/DungeonNavigationSystem.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

std::string InstalledBattlePointers(const platform::inject::InjectionBinder& sceneBinder) {
    const auto board = sceneBinder.TryGet<DungeonService>();
    auto* world = board ? board->GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD) : nullptr;
    if (world == nullptr) return {};
    core::SystemManager& systems = world->SystemManager();
    std::string installed;
    // The separator goes in only before a second or later name, so without the arrows the result
    // reads "next-stage effect, kill-target indicators".
    const auto add = [&installed](bool present, const char* name) {
        if (!present) return;
        if (!installed.empty()) installed += ", ";
        installed += name;
    };
    add(systems.GetSystem<DungeonEffectGoNextStageSystem>() != nullptr, "next-stage effect");
    add(systems.GetSystem<DungeonNavigationSystem>() != nullptr, "off-screen arrows");
    add(systems.GetSystem<DungeonIndicatorSystem>() != nullptr, "kill-target indicators");
    return installed;
}

}  // namespace dungeon
