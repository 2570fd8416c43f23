#include "platform/memory/RecycledBlocks.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <memory>
#include <new>
#include <utility>

#include "platform/memory/AddressSanitizer.h"
#include "platform/memory/RecycledFamily.h"
#include "platform/memory/ReservedRange.h"

namespace platform::memory::blocks {

namespace {

// The head of a run taken from the system's allocator: every such run is
// linked from `allRuns`, so that the memory of blocks kept by a thread that
// has ended stays reachable (leak checkers see it held, as it is: a run is
// never freed).
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) RunHead {
    RunHead* next;
};

std::atomic<RunHead*> allRuns{nullptr};

// The address space every thread's runs are cut from, one after the other:
// reserved once for the process, its pages backed by the system as blocks
// are first written. So a battle climbing to new highs of objects cuts a
// run without asking the allocator for it, and what was never used costs
// nothing. When it is used up (or the system has no such range to give)
// runs come from the allocator again.
class RunRange {
public:
    static RunRange& OfTheProcess() {
        // Never ended: runs outlive every static object that holds blocks.
        static RunRange* const range = new RunRange();
        return *range;
    }

    // The start of `bytes` more of the range, or null when it has no more.
    std::byte* Cut(std::size_t bytes) {
        if (!range_) return nullptr;
        const std::size_t rounded = (bytes + kAlignment - 1) / kAlignment * kAlignment;
        const std::size_t start = used_.fetch_add(rounded, std::memory_order_relaxed);
        if (start > kBytes - rounded) return nullptr;
        return range_->Begin() + start;
    }

private:
    RunRange() {
        try {
            range_ = std::make_unique<ReservedRange>(kBytes);
        } catch (const std::bad_alloc&) {
            range_.reset();
        }
    }

    // Far more than the blocks of any run of the game (a battle with both
    // reference battles behind it holds a few MB of them).
    static constexpr std::size_t kBytes = std::size_t{1} << 30;
    static constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    std::unique_ptr<ReservedRange> range_;
    std::atomic<std::size_t> used_{0};
};

// `bytes` of new memory for a run: from the process's range, else from the
// allocator, linked from `allRuns`. Under AddressSanitizer always from the
// allocator: there each block is a run of its own, so that it sees a write
// past one, and its leak checker sees what the blocks hold.
std::byte* NewRun(std::size_t bytes) {
    if (kBlocksCutInRuns) {
        if (std::byte* run = RunRange::OfTheProcess().Cut(bytes)) return run;
    }
    auto* head = ::new (::operator new(sizeof(RunHead) + bytes)) RunHead{allRuns.load(std::memory_order_relaxed)};
    while (!allRuns.compare_exchange_weak(head->next, head, std::memory_order_release, std::memory_order_relaxed)) {
    }
    return reinterpret_cast<std::byte*>(head + 1);
}

// A shelf's first run is a few blocks or 16 KiB of them, whichever is more:
// small objects come by the dozen in a battle, and a run that starts small
// takes several doublings to reach them.
constexpr std::size_t kFirstRunCount = 4;
constexpr std::size_t kFirstRunBytes = 16 * 1024;
constexpr std::size_t kMostRunBytes = 64 * 1024;

}  // namespace

const bool kBlocksCutInRuns = !GAME_ADDRESS_SANITIZER;

void* CutRun(Shelf& shelf, std::size_t step) {
    const std::size_t most = kBlocksCutInRuns ? std::max<std::size_t>(1, kMostRunBytes / step) : 1;
    const std::size_t firstCount = std::max(kFirstRunCount, kFirstRunBytes / step);
    const std::size_t count = std::min(most, shelf.lastRunCount == 0 ? firstCount : 2 * shelf.lastRunCount);
    std::byte* const first = NewRun(count * step);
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
