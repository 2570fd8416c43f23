#pragma once

namespace dungeon {

// Gives a daily-challenge entry back when its battle could not be set up (no
// round's stage loaded): the entry no longer counts for the day and what was
// paid for it, crystals included, returns to the hero. The feature that
// takes the entry binds it; unbound, the entry stays spent and that is
// logged.
class DailyChallengeEntryGiveBack {
public:
    virtual ~DailyChallengeEntryGiveBack() = default;

    virtual void GiveBackEntry() = 0;
};

}  // namespace dungeon
