#pragma once

#include <cstddef>

namespace testsupport {

// Heap allocations made by the whole test program so far: every call of a
// global operator new counts. The test support library defines those
// operators; a test binary defines no other.
size_t AllocationCount();

}  // namespace testsupport
