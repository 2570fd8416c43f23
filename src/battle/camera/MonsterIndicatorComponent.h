#pragma once

#include <string>

#include "core/ecs/IComponent.h"

namespace battle {

// Marks a monster the stage's goal may ask the player to kill: the
// indicators show a kill-target effect over it while the goal names its
// configuration id (group_sub_level).
class MonsterIndicatorComponent final : public core::IComponent {
public:
    explicit MonsterIndicatorComponent(std::string monsterId) : monsterId(std::move(monsterId)) {}

    const std::string& MonsterId() const { return monsterId; }

private:
    std::string monsterId;
};

}  // namespace battle
