#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace core {

class Entity;

// The entities of a world by id, found in constant time: ids are given in
// increasing order, so the entities sit in pages of kPageIds consecutive ids,
// each id at its own place, and a look-up is two loads. Only the pages from
// the oldest to the newest page holding an entity are kept, in a ring by page
// number; a page whose entities have all left is kept aside and reused for
// later ids. Two pages wait aside from the start, so a world whose living ids
// never span more than a page's worth allocates nothing for them, and any
// other allocates nothing more once the span of its living ids has peaked.
class EntityIdIndex {
public:
    EntityIdIndex() : ring_(kFirstRingSize), ringMask_(kFirstRingSize - 1), spare_(std::make_unique<Page>()) {
        spare_->nextSpare = std::make_unique<Page>();
    }
    ~EntityIdIndex() {
        // Unlinked one by one: a long chain must not recurse.
        while (spare_) spare_ = std::move(spare_->nextSpare);
    }
    EntityIdIndex(const EntityIdIndex&) = delete;
    EntityIdIndex& operator=(const EntityIdIndex&) = delete;

    // The entity filed under the id, or null.
    Entity* Find(int32_t id) const {
        if (id < 0) return nullptr;
        const uint32_t page = PageOf(id);
        if (page - firstPage_ >= pageSpan_) return nullptr;  // also below the first page: the difference wraps
        const Page* found = ring_[page & ringMask_].get();
        return found ? found->entities[PlaceOf(id)] : nullptr;
    }

    // Files the entity under its id, which is above every id filed so far.
    void File(int32_t id, Entity& entity) {
        const uint32_t page = PageOf(id);
        if (pageSpan_ == 0) firstPage_ = page;
        if (page - firstPage_ >= pageSpan_) {
            const uint32_t span = page - firstPage_ + 1;
            if (span > ring_.size()) GrowRing(span);
            pageSpan_ = span;
        }
        std::unique_ptr<Page>& place = ring_[page & ringMask_];
        if (!place) place = TakePage();
        place->entities[PlaceOf(id)] = &entity;
        ++place->count;
    }

    // Nothing when the id is not filed.
    void Forget(int32_t id) {
        if (!Find(id)) return;
        std::unique_ptr<Page>& place = ring_[PageOf(id) & ringMask_];
        place->entities[PlaceOf(id)] = nullptr;
        if (--place->count > 0) return;
        place->nextSpare = std::move(spare_);
        spare_ = std::move(place);
        while (pageSpan_ > 0 && !ring_[firstPage_ & ringMask_]) {
            ++firstPage_;
            --pageSpan_;
        }
        while (pageSpan_ > 0 && !ring_[(firstPage_ + pageSpan_ - 1) & ringMask_]) --pageSpan_;
    }

private:
    static constexpr uint32_t kPageIdsLog2 = 10;
    static constexpr uint32_t kPageIds = 1u << kPageIdsLog2;
    // Pages the ring holds before it grows: a span of 64K ids.
    static constexpr std::size_t kFirstRingSize = 64;

    struct Page {
        std::array<Entity*, kPageIds> entities{};  // null where no entity is filed
        uint32_t count = 0;                        // entities filed in the page
        std::unique_ptr<Page> nextSpare;           // while aside: the next page aside
    };

    static uint32_t PageOf(int32_t id) { return static_cast<uint32_t>(id) >> kPageIdsLog2; }
    static std::size_t PlaceOf(int32_t id) { return static_cast<uint32_t>(id) & (kPageIds - 1); }

    std::unique_ptr<Page> TakePage() {
        if (!spare_) return std::make_unique<Page>();
        std::unique_ptr<Page> page = std::move(spare_);
        spare_ = std::move(page->nextSpare);
        return page;
    }

    // Makes room for at least span pages, each page keeping its number.
    void GrowRing(uint32_t span) {
        std::size_t size = ring_.size();
        while (size < span) size *= 2;
        std::vector<std::unique_ptr<Page>> grown(size);
        for (uint32_t page = firstPage_; page != firstPage_ + pageSpan_; ++page) {
            grown[page & (size - 1)] = std::move(ring_[page & ringMask_]);
        }
        ring_.swap(grown);
        ringMask_ = static_cast<uint32_t>(size - 1);
    }

    std::vector<std::unique_ptr<Page>> ring_;  // by page number modulo its size, a power of two
    uint32_t ringMask_;
    uint32_t firstPage_ = 0;  // the page number of the oldest kept page
    uint32_t pageSpan_ = 0;   // pages kept from firstPage_ on, empty ones in between included
    std::unique_ptr<Page> spare_;  // the pages aside, linked
};

}  // namespace core
