#pragma once

#include <memory>

#include "config/dungeon/raid/RaidBossConfig.h"

namespace dungeon {
class RaidBossModeLogic;
struct RaidTeamData;
}  // namespace dungeon
namespace platform::inject {
class InjectionBinder;
}

namespace app {

// The raid battle mode the game plays an entry with: the boss sized to the
// team's hero (its total stats with its equipment at its level), the team's
// hero on the battle's board for the hero templates, the raid's battle
// screens, its win and loss, and the play state of the application binder
// (which outlives the mode).
std::shared_ptr<dungeon::RaidBossModeLogic> MakeRaidBossMode(platform::inject::InjectionBinder& application,
                                                             const config::RaidBossConfig::Room& room,
                                                             std::shared_ptr<const dungeon::RaidTeamData> team);

}  // namespace app
