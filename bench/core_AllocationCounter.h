#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// Heap allocations made by the whole benchmark program so far: every call of
// a global operator new counts (the tests' counter); define no other one.
std::uint64_t AllocationCount() noexcept;

// Counts the allocations made from its creation to its end and reports them
// as the counter "allocs/iter", averaged over the state's iterations. Create
// it after warming up, just before the timed loop.
class AllocationsPerIteration {
public:
    explicit AllocationsPerIteration(benchmark::State& state) : state_(state), start_(AllocationCount()) {}
    ~AllocationsPerIteration() {
        state_.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(AllocationCount() - start_),
                                                            benchmark::Counter::kAvgIterations);
    }
    AllocationsPerIteration(const AllocationsPerIteration&) = delete;
    AllocationsPerIteration& operator=(const AllocationsPerIteration&) = delete;

private:
    benchmark::State& state_;
    std::uint64_t start_;
};

}  // namespace bench
