// Signal dispatch allocates nothing once warmed up: listeners, lambda
// listeners, once-listeners added anew every dispatch, and a listener that
// dispatches the same signal again.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/signals/Signal.h"
#include "core_AllocationCounter.h"

namespace GAME_FILE_LOCAL {

struct DamageSignal : core::Signal<int, float> {};

struct Counter {
    long long total = 0;
    // The product is cut to a whole number: 3 at scale 1.5 is 4.5 and adds 4.
    void Heard(int amount, float scale) { total += static_cast<long long>(amount * scale); }
};

// Dispatches made before counting starts, so that storage the signal grows on first use is not
// charged to the measured iterations.
constexpr int kWarmUp = 16;

void BM_SignalDispatchToListeners(benchmark::State& state) {
    DamageSignal signal;
    // Sized once and never resized, because the listeners hold pointers to its elements.
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    for (auto& counter : counters) signal.AddListener({&counter, &Counter::Heard});
    long long lambdaTotal = 0;
    // Comes on top of the member listeners, so an argument of 8 means nine listeners.
    signal.AddListener([&](int amount, float) { lambdaTotal += amount; });
    for (int i = 0; i < kWarmUp; ++i) signal.Dispatch(i, 1.0f);

    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) signal.Dispatch(3, 1.5f);
    benchmark::DoNotOptimize(lambdaTotal);
    benchmark::DoNotOptimize(counters.front().total);
}
BENCHMARK(BM_SignalDispatchToListeners)->Arg(1)->Arg(8)->Arg(64);

void BM_SignalDispatchToOnceListeners(benchmark::State& state) {
    DamageSignal signal;
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    // A once-listener is gone after the dispatch that reaches it, so all are added again before
    // each one. The timing therefore covers adding and dispatching together.
    const auto addAll = [&] {
        for (auto& counter : counters) signal.AddOnce({&counter, &Counter::Heard});
    };
    for (int i = 0; i < kWarmUp; ++i) {
        addAll();
        signal.Dispatch(i, 1.0f);
    }

    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        addAll();
        signal.Dispatch(3, 1.5f);
    }
    benchmark::DoNotOptimize(counters.front().total);
}
BENCHMARK(BM_SignalDispatchToOnceListeners)->Arg(1)->Arg(8);

void BM_SignalNestedDispatch(benchmark::State& state) {
    DamageSignal signal;
    Counter counter;
    signal.AddListener({&counter, &Counter::Heard});
    // Dispatches the signal from inside its own dispatch until the amount is 0. A depth of 4 gives
    // five dispatches, for 4, 3, 2, 1 and 0, and adds 10 to the counter's total at scale 1.
    signal.AddListener([&](int amount, float scale) {
        if (amount > 0) signal.Dispatch(amount - 1, scale);
    });
    const int depth = static_cast<int>(state.range(0));
    // Warms up at the measured depth, so every nesting level has been reached before counting.
    for (int i = 0; i < kWarmUp; ++i) signal.Dispatch(depth, 1.0f);

    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) signal.Dispatch(depth, 1.0f);
    benchmark::DoNotOptimize(counter.total);
}
BENCHMARK(BM_SignalNestedDispatch)->Arg(4);

}  // namespace
