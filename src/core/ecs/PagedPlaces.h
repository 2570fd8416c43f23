#pragma once

#include <cstddef>
#include <memory>

#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledBlocks.h"

namespace core {

// Raw places for objects of type T, handed out one after the other from
// pages of kPageSize places. A place never moves, so objects built in it keep
// their address, and neighbours sit side by side in memory. Building and
// destroying the objects is the owner's work; the pages go with the arena,
// their memory back to the thread's spares, so the next arena of the same
// kind (the next battle's) takes its pages without allocating.
template <class T, std::size_t kPageSize = 256>
class PagedPlaces {
public:
    void* Take() {
        if (usedInLastPage_ == kPageSize) {
            pages_.push_back(std::make_unique<Page>());
            usedInLastPage_ = 0;
        }
        return pages_.back()->bytes + sizeof(T) * usedInLastPage_++;
    }
    // How many places the pages hold, handed out or not.
    std::size_t Capacity() const { return pages_.size() * kPageSize; }

private:
    struct Page : platform::memory::RecycledObject<Page> {
        alignas(T) std::byte bytes[sizeof(T) * kPageSize];
    };

    platform::memory::ObjectList<std::unique_ptr<Page>> pages_;
    std::size_t usedInLastPage_ = kPageSize;
};

}  // namespace core
