#include "platform/memory/RecycledBlocks.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <utility>

#include "platform/memory/AddressSanitizer.h"
#include "platform/memory/RecycledFamily.h"

namespace platform::memory::blocks {

namespace {

// The head of a run: every run ever cut is linked from `allRuns`, so that
// the memory of blocks kept by a thread that has ended stays reachable (leak
// checkers see it held, as it is: a run is never freed).
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) RunHead {
    RunHead* next;
};

std::atomic<RunHead*> allRuns{nullptr};

// A shelf's first run is a few blocks or 16 KiB of them, whichever is more:
// small objects come by the dozen in a battle, and a run that starts small
// takes several doublings, each an allocation, to reach them.
constexpr std::size_t kFirstRunCount = 4;
constexpr std::size_t kFirstRunBytes = 16 * 1024;
constexpr std::size_t kMostRunBytes = 64 * 1024;

}  // namespace

const bool kBlocksCutInRuns = !GAME_ADDRESS_SANITIZER;

void* CutRun(Shelf& shelf, std::size_t step) {
    const std::size_t most = kBlocksCutInRuns ? std::max<std::size_t>(1, kMostRunBytes / step) : 1;
    const std::size_t firstCount = std::max(kFirstRunCount, kFirstRunBytes / step);
    const std::size_t count = std::min(most, shelf.lastRunCount == 0 ? firstCount : 2 * shelf.lastRunCount);
    auto* head = ::new (::operator new(sizeof(RunHead) + count * step)) RunHead{allRuns.load(std::memory_order_relaxed)};
    while (!allRuns.compare_exchange_weak(head->next, head, std::memory_order_release, std::memory_order_relaxed)) {
    }
    auto* first = reinterpret_cast<std::byte*>(head + 1);
    shelf.lastRunCount = count;
    shelf.uncut = first + step;
    shelf.uncutCount = count - 1;
    return first;
}

}  // namespace platform::memory::blocks

namespace platform::memory::size_classes {

namespace {

constexpr std::size_t kSteppedCount = kLargestStepped / kStep;
constexpr std::size_t kCount = kSteppedCount + std::bit_width(kLargest / kLargestStepped) - 1;

// The class of a size: its place among the stepped sizes, else among the
// powers of two past them.
constexpr std::size_t Of(std::size_t size) {
    if (size <= kLargestStepped) return (size - 1) / kStep;
    return kSteppedCount + std::bit_width((size - 1) / kLargestStepped) - 1;
}

constexpr std::size_t BlockSize(std::size_t sizeClass) {
    if (sizeClass < kSteppedCount) return (sizeClass + 1) * kStep;
    return kLargestStepped << (sizeClass - kSteppedCount + 1);
}

static_assert(Of(kLargest) == kCount - 1 && BlockSize(kCount - 1) == kLargest);
static_assert(Of(kLargestStepped + 1) == kSteppedCount && BlockSize(kSteppedCount) == 2 * kLargestStepped);

template <std::size_t... Class>
constexpr std::array<void* (*)(), kCount> Takers(std::index_sequence<Class...>) {
    return {&TakeBlock<BlockSize(Class)>...};
}

template <std::size_t... Class>
constexpr std::array<void (*)(void*) noexcept, kCount> Givers(std::index_sequence<Class...>) {
    return {&GiveBackBlock<BlockSize(Class)>...};
}

constexpr auto kTakers = Takers(std::make_index_sequence<kCount>{});
constexpr auto kGivers = Givers(std::make_index_sequence<kCount>{});

}  // namespace

void* Take(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    return kTakers[Of(size)]();
}

void GiveBack(void* memory, std::size_t size) noexcept {
    if (size == 0 || size > kLargest) {
        ::operator delete(memory);
        return;
    }
    kGivers[Of(size)](memory);
}

}  // namespace platform::memory::size_classes
