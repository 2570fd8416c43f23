#pragma once

#include <string_view>

#include "battle/DungeonBlackBoardName.h"
#include "core/BlackBoard.h"

namespace dungeon {

// The blackboard of one battle: the run's shared objects by name (the keys
// of battle::DungeonBlackBoardName, and INJECTION_BINDER). Each battle has
// its own, empty when it is made; parts that take a core::BlackBoard& take
// it as it is. A read of a missing key gives T{} (null for pointers), a
// read as the wrong type throws InvalidCastError. Clear() is the battle
// field's clearing when the battle scene ends.
class DungeonService final : public core::BlackBoard {
public:
    using Keys = battle::DungeonBlackBoardName;

    // The battle scene context's injection binder, stored after its bindings.
    static constexpr std::string_view INJECTION_BINDER = "DungeonInjectionBinder";

    DungeonService() = default;
    DungeonService(const DungeonService&) = delete;
    DungeonService& operator=(const DungeonService&) = delete;

    // Forgets every entry at once.
    void Clear() { ClearEntry(); }
};

}  // namespace dungeon
