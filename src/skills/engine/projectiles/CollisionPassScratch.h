#pragma once

namespace skills {

// Takes this thread's room for the projectiles' collision passes (the lists
// a pass sorts the fighters it touches into) now instead of at the thread's
// first pass: for a battle's load.
void PrepareCollisionPassScratch();

}  // namespace skills
