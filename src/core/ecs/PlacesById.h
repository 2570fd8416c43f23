#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace core {

// Objects of type T, each living at the place of its id: ids are given in
// increasing order, so the places sit in pages of kPageIds consecutive ids
// and finding the object of an id is two loads, one of them the object
// itself. The object at a place tells whether it is the one filed under the
// id (its FiledId()); places no object has taken hold vacant objects
// (default-made, filed under no id, -1). Only the pages from the oldest to
// the newest page with a taken place are kept, in a ring by page number; a
// page whose places were all released is kept aside and reused for later
// ids (its objects stay, filed under no id, until then), and its place in
// the ring shows a page of vacant objects, so a look-up never meets a
// missing page. Two pages wait aside from the start, so ids that never span
// more than a page's worth at once allocate nothing, and any others
// allocate nothing more once the span of their taken places has peaked.
// T is trivially destructible: pages go without destroying their objects.
template <class T>
class PlacesById {
    static_assert(std::is_trivially_destructible_v<T>);

public:
    PlacesById() : vacant_(MakePage()), ring_(kFirstRingSize, vacant_), ringMask_(kFirstRingSize - 1) {
        spare_.push_back(MakePage());
        spare_.push_back(MakePage());
    }
    PlacesById(const PlacesById&) = delete;
    PlacesById& operator=(const PlacesById&) = delete;

    // The object filed under the id, or null.
    T* Find(int32_t id) const {
        // A place in the ring holds a page of other ids, or vacant objects,
        // when the id's page is not kept: neither is filed under the id.
        if (id < 0) return nullptr;
        T& object = ring_[PageOf(id) & ringMask_]->At(PlaceOf(id));
        return object.FiledId() == id ? &object : nullptr;
    }

    // The place of the id, which is above every id taken so far; it holds a
    // vacant object or one that left. Its page stays until the id's place
    // is released.
    T& Take(int32_t id) {
        const uint32_t page = PageOf(id);
        if (pageSpan_ == 0) firstPage_ = page;
        if (page - firstPage_ >= pageSpan_) {
            const uint32_t span = page - firstPage_ + 1;
            if (span > ring_.size()) GrowRing(span);
            pageSpan_ = span;
        }
        Page*& place = ring_[page & ringMask_];
        if (place == vacant_) {
            if (spare_.empty()) spare_.push_back(MakePage());
            place = spare_.back();
            spare_.pop_back();
        }
        ++place->taken;
        return place->At(PlaceOf(id));
    }

    // The object at the taken place of the id is done with it: once every
    // place of its page is, the page goes aside for later ids. Inline
    // wherever it is called, as most releases only count.
    [[gnu::always_inline]] void Release(int32_t id) {
        Page*& place = ring_[PageOf(id) & ringMask_];
        if (--place->taken == 0) [[unlikely]] SetAside(place);
    }

private:
    static constexpr uint32_t kPageIdsLog2 = 10;
    static constexpr uint32_t kPageIds = 1u << kPageIdsLog2;
    // Pages the ring holds before it grows: a span of 64K ids.
    static constexpr std::size_t kFirstRingSize = 64;

    struct Page {
        Page() {
            for (std::size_t i = 0; i < kPageIds; ++i) new (bytes + sizeof(T) * i) T();
        }
        T& At(std::size_t place) { return *std::launder(reinterpret_cast<T*>(bytes) + place); }

        alignas(T) std::byte bytes[sizeof(T) * kPageIds];
        uint32_t taken = 0;  // places taken and not yet released
    };

    static uint32_t PageOf(int32_t id) { return static_cast<uint32_t>(id) >> kPageIdsLog2; }
    static std::size_t PlaceOf(int32_t id) { return static_cast<uint32_t>(id) & (kPageIds - 1); }

    // Out of line: a page empties once per kPageIds ids.
    [[gnu::noinline]] void SetAside(Page*& place) {
        spare_.push_back(place);
        place = vacant_;
        while (pageSpan_ > 0 && ring_[firstPage_ & ringMask_] == vacant_) {
            ++firstPage_;
            --pageSpan_;
        }
        while (pageSpan_ > 0 && ring_[(firstPage_ + pageSpan_ - 1) & ringMask_] == vacant_) --pageSpan_;
    }

    // The list aside keeps room for every page, so setting one aside never
    // allocates.
    Page* MakePage() {
        pages_.push_back(std::make_unique<Page>());
        spare_.reserve(pages_.size());
        return pages_.back().get();
    }

    // Makes room for at least span pages, each page keeping its number.
    void GrowRing(uint32_t span) {
        std::size_t size = ring_.size();
        while (size < span) size *= 2;
        std::vector<Page*> grown(size, vacant_);
        for (uint32_t page = firstPage_; page != firstPage_ + pageSpan_; ++page) {
            grown[page & (size - 1)] = ring_[page & ringMask_];
        }
        ring_.swap(grown);
        ringMask_ = static_cast<uint32_t>(size - 1);
    }

    std::vector<std::unique_ptr<Page>> pages_;  // every page made: in the ring, aside, or the vacant one
    std::vector<Page*> spare_;                  // the pages aside; room for every page
    // Its objects are never taken: the ring shows it where a page number
    // has no page.
    Page* vacant_;
    std::vector<Page*> ring_;  // by page number modulo its size, a power of two
    uint32_t ringMask_;
    uint32_t firstPage_ = 0;  // the page number of the oldest kept page
    uint32_t pageSpan_ = 0;   // pages kept from firstPage_ on, empty ones in between included
};

}  // namespace core
