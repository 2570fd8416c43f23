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

class ItemDropPorts;

// A step of the dungeon's setup sequences, after the battle field is set up:
// adds the run's item drop system to the battle's entity world (blackboard
// ENTITY_WORLD) in layer 10, where, added after the death system, it runs
// after it. Its rate bonus is the hero's soul-link bonus plus the item drop
// rate of the hero's stats (the template arguments of the entity under
// MAIN_CHARACTER; none without a hero). A board without a world registers
// nothing.
class InitDropItemSystemCmd final : public platform::inject::Command<> {
public:
    // Takes the battle's blackboard and the drop ports from the context.
    explicit InitDropItemSystemCmd(const platform::inject::InjectionBinder& injection);

    void Execute() override;

    static constexpr int kLayer = 10;

private:
    std::shared_ptr<core::BlackBoard> dungeonBlackBoard;
    std::shared_ptr<ItemDropPorts> itemDrops;
};

}  // namespace battle
