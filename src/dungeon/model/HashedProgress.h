#pragma once

#include "dungeon/model/StateHasher.h"

namespace dungeon {

// A stage part with progress of its own that decides the battle (a timer
// running down, monsters spawned or counted so far), which the battle's
// state hash reads. A part whose state its outcome alone tells need not be
// one.
class HashedProgress {
public:
    virtual ~HashedProgress() = default;
    virtual void AddProgress(StateHasher& hasher) const = 0;
};

// The part's progress, when it keeps any.
template <class Part>
void AddProgressOf(const Part& part, StateHasher& hasher) {
    if (const auto* hashed = dynamic_cast<const HashedProgress*>(&part)) hashed->AddProgress(hasher);
}

}  // namespace dungeon
