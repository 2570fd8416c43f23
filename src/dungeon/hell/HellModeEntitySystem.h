#pragma once

#include <memory>

#include "core/ecs/EntitySystem.h"

namespace dungeon {

class HellModeLogic;

// Moves the run's hell-mode logic on at every battle tick, in the death and
// item-drop layer.
class HellModeEntitySystem final : public core::EntitySystemWithTime {
public:
    static constexpr int kLayer = 10;

    explicit HellModeEntitySystem(std::shared_ptr<HellModeLogic> hellModeLogic);

    void Process(float deltaTime) override;

private:
    std::shared_ptr<HellModeLogic> hellModeLogic;
};

}  // namespace dungeon
