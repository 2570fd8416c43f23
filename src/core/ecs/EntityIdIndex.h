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
// later ids, and its place in the ring shows an empty page shared by every
// index, so a look-up never meets a missing page. Two pages wait aside from
// the start, so a world whose living ids never span more than a page's worth
// allocates nothing for them, and any other allocates nothing more once the
// span of its living ids has peaked.
class EntityIdIndex {
public:
    EntityIdIndex() : ring_(kFirstRingSize, &noPage_), ringMask_(kFirstRingSize - 1) {
        pages_.reserve(2);
        spare_.reserve(2);
        MakeSparePage();
        MakeSparePage();
    }
    EntityIdIndex(const EntityIdIndex&) = delete;
    EntityIdIndex& operator=(const EntityIdIndex&) = delete;

    // The entity filed under the id, or null.
    Entity* Find(int32_t id) const {
        // Below the first page the difference wraps; a negative id falls on a
        // page above those of every id filed, which are never negative.
        const uint32_t page = PageOf(id);
        if (page - firstPage_ >= pageSpan_) return nullptr;
        return ring_[page & ringMask_]->entities[PlaceOf(id)];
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
        Page*& place = ring_[page & ringMask_];
        if (place == &noPage_) {
            if (spare_.empty()) MakeSparePage();
            place = spare_.back();
            spare_.pop_back();
        }
        place->entities[PlaceOf(id)] = &entity;
        ++place->count;
    }

    // Nothing when the id is not filed.
    void Forget(int32_t id) {
        if (!Find(id)) return;
        Page*& place = ring_[PageOf(id) & ringMask_];
        place->entities[PlaceOf(id)] = nullptr;
        if (--place->count > 0) return;
        spare_.push_back(place);
        place = &noPage_;
        while (pageSpan_ > 0 && ring_[firstPage_ & ringMask_] == &noPage_) {
            ++firstPage_;
            --pageSpan_;
        }
        while (pageSpan_ > 0 && ring_[(firstPage_ + pageSpan_ - 1) & ringMask_] == &noPage_) --pageSpan_;
    }

private:
    static constexpr uint32_t kPageIdsLog2 = 10;
    static constexpr uint32_t kPageIds = 1u << kPageIdsLog2;
    // Pages the ring holds before it grows: a span of 64K ids.
    static constexpr std::size_t kFirstRingSize = 64;

    struct Page {
        std::array<Entity*, kPageIds> entities;  // null where no entity is filed
        uint32_t count;                          // entities filed in the page
    };

    static uint32_t PageOf(int32_t id) { return static_cast<uint32_t>(id) >> kPageIdsLog2; }
    static std::size_t PlaceOf(int32_t id) { return static_cast<uint32_t>(id) & (kPageIds - 1); }

    // Makes a page and sets it aside; the list aside keeps room for every
    // page, so setting one aside never allocates.
    void MakeSparePage() {
        pages_.push_back(std::make_unique<Page>());
        spare_.reserve(pages_.size());
        spare_.push_back(pages_.back().get());
    }

    // Makes room for at least span pages, each page keeping its number.
    void GrowRing(uint32_t span) {
        std::size_t size = ring_.size();
        while (size < span) size *= 2;
        std::vector<Page*> grown(size, &noPage_);
        for (uint32_t page = firstPage_; page != firstPage_ + pageSpan_; ++page) {
            grown[page & (size - 1)] = ring_[page & ringMask_];
        }
        ring_.swap(grown);
        ringMask_ = static_cast<uint32_t>(size - 1);
    }

    // Holds no entity and is never written: the ring shows it where a page
    // number has no page.
    static Page noPage_;

    std::vector<Page*> ring_;  // by page number modulo its size, a power of two
    uint32_t ringMask_;
    uint32_t firstPage_ = 0;  // the page number of the oldest kept page
    uint32_t pageSpan_ = 0;   // pages kept from firstPage_ on, empty ones in between included
    std::vector<std::unique_ptr<Page>> pages_;  // every page made, in the ring or aside
    std::vector<Page*> spare_;                  // the pages aside; room for every page
};

inline constinit EntityIdIndex::Page EntityIdIndex::noPage_{};

}  // namespace core
