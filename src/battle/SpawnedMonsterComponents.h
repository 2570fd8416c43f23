#pragma once

#include <cstdint>
#include <string>

#include "core/ecs/IComponent.h"

namespace battle {

// The spawn ticket that produced a monster; the dungeon's spawn bookkeeping
// matches deaths to its tickets by it.
class SpawnedMonsterTicketComponent final : public core::IComponent {
public:
    explicit SpawnedMonsterTicketComponent(int32_t ticketId) : ticketId(ticketId) {}

    int32_t TicketId() const { return ticketId; }

private:
    int32_t ticketId;
};

// A monster's configuration id (group_sub_level), which the stage goals
// count kills by.
class MonsterIdEntityComponent final : public core::IComponent {
public:
    explicit MonsterIdEntityComponent(std::string configId) : configId(std::move(configId)) {}

    const std::string& ConfigId() const { return configId; }

private:
    std::string configId;
};

}  // namespace battle
