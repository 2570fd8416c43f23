#include "core_AllocationCounter.h"

#include "support/core/AllocationCounter.h"

// The counting global operator new is the tests' (tests/support), compiled
// into the benchmark program as well.
std::uint64_t bench::AllocationCount() noexcept { return testsupport::AllocationCount(); }
