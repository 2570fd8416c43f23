#pragma once

#include <memory>
#include <string_view>

#include "battle/DungeonBlackBoardName.h"
#include "core/BlackBoard.h"

namespace platform::inject {
class InjectionBinder;
}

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

    void SetInjectionBinder(platform::inject::InjectionBinder& binder) { SetEntry(INJECTION_BINDER, &binder); }
    // Null when none is stored.
    platform::inject::InjectionBinder* GetInjectionBinder() const {
        return GetEntry<platform::inject::InjectionBinder*>(INJECTION_BINDER);
    }

    // Forgets every entry at once.
    void Clear() { ClearEntry(); }
};

// Binds the battle's blackboard in the battle scene's binder, both as itself
// and as the core::BlackBoard the battle's commands take. Throws
// platform::Error for a null service.
void BindDungeonService(platform::inject::InjectionBinder& binder, std::shared_ptr<DungeonService> service);

}  // namespace dungeon
