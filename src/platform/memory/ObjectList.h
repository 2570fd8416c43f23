#pragma once

#include <vector>

#include "platform/memory/RecycledFamily.h"

namespace platform::memory {

// A list whose room is a block of its size's class from the memory that
// ended lists left on this thread (see SizeClassAllocator): for the lists of
// objects a battle makes by the hundred (a scene object's children, a
// fighter's listeners), which stop allocating once the battle has warmed up.
// A list that grows past its highest room so far takes its new block from a
// run of blocks cut for that class, not from the system one by one; one
// past 64 KiB takes memory as usual.
template <class T>
using ObjectList = std::vector<T, SizeClassAllocator<T>>;

}  // namespace platform::memory
