#pragma once

#include <cstdint>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {

// The charge pips of a skill with charges: one pip sprite per possible
// charge, laid out by a grid; full pips for the charges held, the next one
// filling as it recharges, the rest empty.
class SkillChargeView final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle grid;
    std::vector<platform::engine::ObjectHandle> charge;
    // Template paths of the handles above.
    ControlLinks links;

    // Shows the first n pips, lays them out again, and fills them all.
    void InitCharge(int32_t cooldownCharge);
    // remainingPercent: the refilling charge's remaining share of its timer.
    void UpdateCurrentCharge(int32_t curCharge, float remainingPercent);

private:
    void Awake() override { links.Resolve(Owner()); }
};

}  // namespace dungeon
