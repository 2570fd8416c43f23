#pragma once

#include <cstddef>

namespace testsupport {

// Heap allocations made through the global operator new (every form) by the
// whole test program so far. The test support library defines that
// operator; define no other one.
std::size_t AllocationCount();

}  // namespace testsupport
