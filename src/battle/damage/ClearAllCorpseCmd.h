#pragma once

#include <memory>

#include "platform/inject/Command.h"

namespace core {
class BlackBoard;
}

namespace platform::inject {
class InjectionBinder;
}

namespace battle {

// Clears the kept corpses once a stage is cleared: the dungeon binds it to
// its corpse-clearing signal. The death system of the battle's entity world
// (blackboard ENTITY_WORLD) hands the bodies back at the end of its next
// pass; a board without a world, or a world without a death system, has
// nothing to clear.
class ClearAllCorpseCmd final : public platform::inject::Command<> {
public:
    // Takes the battle's blackboard from the context.
    explicit ClearAllCorpseCmd(const platform::inject::InjectionBinder& injection);

    void Execute() override;

private:
    std::shared_ptr<core::BlackBoard> dungeonBlackBoard;
};

}  // namespace battle
