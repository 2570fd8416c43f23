#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "dungeon/factory/DungeonPartRegistry.h"

namespace config::Configs {
class DungeonConfig;
}

namespace dungeon {

class DefaultEnvironment;
class Dungeon;

// A dungeon that could not be built or set up, with the id the set-up asked
// for, so the set-up can close its loading screen with the reason.
class DungeonSetUpError : public std::runtime_error {
public:
    DungeonSetUpError(int32_t dungeonId, const std::string& cause);
    int32_t DungeonId() const { return dungeonId_; }

private:
    int32_t dungeonId_;
};

// Builds a runnable dungeon from the dungeon definition: the environment
// component first, then stages with their goals, losing conditions and
// challenges, gates and stage activators, each in definition order. It
// reads the definition and never changes it. The definition, environment
// and registry must outlive the factory; the environment must outlive the
// dungeons it builds.
class DungeonFactory {
public:
    // Null throws "{0} is null" ("dungeonConfig", "defaultEnvironment",
    // "registry").
    DungeonFactory(const config::Configs::DungeonConfig* dungeonConfig, DefaultEnvironment* defaultEnvironment,
                   const DungeonPartRegistry* registry);

    // Throws, building nothing, for a class the registry lacks (naming it)
    // or an error of a class's constructor or cookies.
    std::unique_ptr<Dungeon> CreateDungeon(int32_t dungeonId) const;
    // Builds the dungeon and runs its StartUp; any failure of either throws
    // DungeonSetUpError "Dungeon {id} cannot be set up: {cause}".
    std::unique_ptr<Dungeon> CreateSetUpDungeon(int32_t dungeonId) const;

private:
    const config::Configs::DungeonConfig* dungeonConfig_;
    DefaultEnvironment* defaultEnvironment_;
    const DungeonPartRegistry* registry_;
};

}  // namespace dungeon
