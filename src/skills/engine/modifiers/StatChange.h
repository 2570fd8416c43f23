#pragma once

#include <optional>

#include "skills/engine/modifiers/FighterStats.h"

namespace skills {

// A change a modifier put on one stat, remembered so that exactly it is
// given back.
class StatChange {
public:
    // Puts the amount in force on the stat and remembers it; a change already
    // held is given back first.
    void Apply(FighterStats& stats, FighterStat stat, float amount);
    // Ends the change; nothing when none is held.
    void GiveBack(FighterStats& stats);
    bool IsHeld() const { return id.has_value(); }
    // The amount added; 0 when none is held.
    float Amount() const { return amount; }

private:
    std::optional<StatChangeId> id;
    float amount = 0.0f;
};

}  // namespace skills
