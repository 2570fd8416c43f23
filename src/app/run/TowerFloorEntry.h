#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace config {
class BloodyTowerFloorInfo;
class ConfigManager;
}  // namespace config
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace app {

// What a hero needs to enter the tower, as the login's validation makes it:
// the floor records completed up to the table's highest playable floor,
// floor 1 and each floor after a cleared one unlocked.
void PrepareHeroForTheTower(userdata::MainCharacterData& hero, config::ConfigManager& configs);

// Whether the tower has the floor and the hero has unlocked it: the
// floor's row, or why not. Stamina and inventory space are the tower
// check's (CheckEnterBloodyTowerFloorCmd).
struct FloorEntry {
    const config::BloodyTowerFloorInfo* floor = nullptr;
    std::string refusal;

    bool Allowed() const { return refusal.empty(); }
};
FloorEntry CheckFloorEntry(userdata::MainCharacterData& hero, config::ConfigManager& configs, int32_t floor);

// Binds, in the application's binder, what EnterBloodyTowerCmd asks of the
// game: the account's current hero, the tower mode of the game (the floor's
// battle screens, win and loss, the hero's run data on the battle's board).
// Needs the play state, the scene loader, the load signal, the tower
// analytics and the tower popup bound first.
void BindTowerEntry(platform::inject::InjectionBinder& application,
                    std::function<userdata::MainCharacterData*()> currentHero);

}  // namespace app
