#pragma once

#include <vector>

namespace core {
class Entity;
}

namespace battle::testing {

// Keeps fighters busy the way a fight does: each step every fighter posts a
// run, and at its own times in a cycle of 60 steps a dash or a jump, turning
// round every 300 steps. The same steps give the same requests.
class FighterDrills {
public:
    explicit FighterDrills(std::vector<core::Entity*> fighters) : fighters(std::move(fighters)) {}

    // Posts the requests of the step to every fighter.
    void Post(int step);

private:
    std::vector<core::Entity*> fighters;
};

}  // namespace battle::testing
