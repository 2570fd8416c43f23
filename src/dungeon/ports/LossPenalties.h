#pragma once

#include <cstdint>

namespace userdata {
class MainCharacterData;
}

namespace dungeon {

// What an adventure loss leaves behind beyond the run, each bound in the
// battle's binder by the feature that owns it; a battle without one leaves
// nothing of that kind. The hell-difficulty penalty is the run's
// HellModeLoss (dungeon/hell/HellModeLoss.h).

// The hero's corpse offered to other players at the node where it fell, at
// the whole-number x it fell at.
class CorpseRecognition {
public:
    virtual ~CorpseRecognition() = default;
    virtual void Recognize(const userdata::MainCharacterData& hero, int32_t nodeId, int32_t x) = 0;
};

// The shop's offer of a bundle after a lost dungeon remembers the dungeon.
class DungeonLoseBundleOffer {
public:
    virtual ~DungeonLoseBundleOffer() = default;
    virtual void LoseOnDungeon(int32_t dungeonId) = 0;
};

}  // namespace dungeon
