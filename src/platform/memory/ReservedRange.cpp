#include "platform/memory/ReservedRange.h"

#include <sys/mman.h>

#include <new>

namespace platform::memory {

ReservedRange::ReservedRange(std::size_t bytes) : bytes_(bytes) {
    // Without a reservation of swap: only the pages written take memory.
    void* range = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (range == MAP_FAILED) throw std::bad_alloc();
    begin_ = static_cast<std::byte*>(range);
}

ReservedRange::~ReservedRange() { munmap(begin_, bytes_); }

}  // namespace platform::memory
