#pragma once

#include <string>
#include <utility>

#include "core/ecs/IComponent.h"

namespace battle {

// The configuration id of the monster an entity was spawned as. The dungeon's
// spawn puts it on every monster it makes; the stage goals, the spawn
// bookkeeping and the hero's last attacker read it.
class MonsterIdEntityComponent final : public core::IComponent {
public:
    explicit MonsterIdEntityComponent(std::string configId) : ConfigId(std::move(configId)) {}

    std::string ConfigId;
};

}  // namespace battle
