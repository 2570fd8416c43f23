#pragma once

#include <string>

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

// Which of the systems that point the player at the battle's targets run in
// the battle of that scene binder: "next-stage effect", "off-screen arrows",
// "kill-target indicators", in layer order and joined by ", "; empty
// without a battle world.
std::string InstalledBattlePointers(const platform::inject::InjectionBinder& sceneBinder);

}  // namespace dungeon
