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

// The part's progress; null when it keeps none. Parts hashed every step
// find it once, as they are added, since the cast is dearer than the hash.
template <class Part>
const HashedProgress* HashedProgressOf(const Part& part) {
    return dynamic_cast<const HashedProgress*>(&part);
}

// The progress found, when the part keeps any.
inline void AddFoundProgress(const HashedProgress* progress, StateHasher& hasher) {
    if (progress != nullptr) progress->AddProgress(hasher);
}

// The part's progress, when it keeps any.
template <class Part>
void AddProgressOf(const Part& part, StateHasher& hasher) {
    AddFoundProgress(HashedProgressOf(part), hasher);
}

}  // namespace dungeon
