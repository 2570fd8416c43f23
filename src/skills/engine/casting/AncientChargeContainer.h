#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace skills {

// The charges of one ancient-relic skill in the current battle.
struct AncientCharge {
    int32_t usedCharge = 0;
    int32_t maxCharge = 0;
};

// The ancient charges of a fighter, by ancient skill id. Filled once, when
// the fighter is built, from the hero's saved charge use; used charges do not
// come back within a battle.
class AncientChargeContainer {
public:
    // Stores or replaces the record of the id.
    void SetCharge(const std::string& skillId, AncientCharge charge) { charges[skillId] = charge; }
    // False when the id has no record.
    bool TryGetCharge(const std::string& skillId, AncientCharge*& charge);

private:
    std::map<std::string, AncientCharge> charges;
};

// Finds a fighter's ancient charge store through its entity's skill
// component; none while the entity, the component or the store is missing.
using AncientChargeLookup = std::function<AncientChargeContainer*()>;

}  // namespace skills
