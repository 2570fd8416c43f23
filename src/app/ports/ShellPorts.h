#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ports/AnalyticsPort.h"
#include "app/ports/ArenaPort.h"
#include "app/ports/CompanionsPort.h"
#include "app/ports/CraftingPort.h"
#include "app/ports/EquipmentInventoryPort.h"
#include "app/ports/FeatureUnlocksPort.h"
#include "app/ports/HeroRosterPort.h"
#include "app/ports/LoginValidationPort.h"
#include "app/ports/LiveEventsPort.h"
#include "app/ports/MainSceneReadsPort.h"
#include "app/ports/RaidPort.h"
#include "app/ports/ShopPort.h"
#include "app/ports/TowerPort.h"

namespace platform::inject {
class InjectionBinder;
}

namespace app {

struct StandInSources;

// The game layer's port of each owner that the shell's reward, counter,
// level-up, new-day and login validation commands, the main scene's hub,
// its resource bar and badges call, bound once in the application's binder.
struct ShellPorts {
    std::shared_ptr<FeatureUnlocksPort> unlocks;
    std::shared_ptr<EquipmentInventoryPort> equipment;
    std::shared_ptr<CraftingPort> crafting;
    std::shared_ptr<CompanionsPort> companions;
    std::shared_ptr<HeroRosterPort> roster;
    std::shared_ptr<ArenaPort> arena;
    std::shared_ptr<RaidPort> raid;
    std::shared_ptr<ShopPort> shop;
    std::shared_ptr<LiveEventsPort> events;
    std::shared_ptr<AnalyticsPort> analytics;
    std::shared_ptr<TowerPort> tower;
    std::shared_ptr<LoginValidationPort> login;
    std::shared_ptr<MainSceneReadsPort> mainScene;
};

// Binds the shell's ports (the tower's is features::HeroTower) with a
// stand-in for every feature not built yet
// (unless ShellPorts is bound already), and the hero's level-up cache;
// answers the names of the stand-ins bound. The binder must already hold
// the battle's stand-ins it builds on (the rolls, feature unlocks and the
// remote configuration).
std::vector<std::string> BindShellPorts(platform::inject::InjectionBinder& binder, const StandInSources& sources);

}  // namespace app
