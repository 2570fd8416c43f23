#pragma once

#include <memory>

namespace battle {
struct ArenaModeParameter;
}
namespace dungeon {
class ArenaModeLogic;
}
namespace platform::inject {
class InjectionBinder;
}

namespace app {

// The duel battle mode the game plays a duel with: the arena table's
// constants, the duel's parameter in the battle's binder (the arena
// screens read it) and its hero queries on the battle's board, the arena
// check as the way out, the duel's seed kept for its record, and the play
// state of the application binder (which outlives the mode). Throws when
// the configuration has no arena table.
std::shared_ptr<dungeon::ArenaModeLogic> MakeArenaDuelMode(platform::inject::InjectionBinder& application,
                                                           std::shared_ptr<battle::ArenaModeParameter> parameter);

}  // namespace app
