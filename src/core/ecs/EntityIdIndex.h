#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace core {

class Entity;

// The entities of a world by id, found in constant time. Ids are filed in
// pages of kIdsPerPage; a page whose entities have all left goes to a spare
// list for the ids to come, and the table of pages covers only the ids from
// the oldest entity's page on. Once a world's population has peaked, filing
// allocates nothing.
class EntityIdIndex {
public:
    EntityIdIndex() { pages_.reserve(kReservedPages); }

    // The entity filed under the id, or null (also for a negative id).
    Entity* Find(int32_t id) const {
        const Page* page = PageOf(id);
        return page ? page->entities[static_cast<uint32_t>(id) % kIdsPerPage] : nullptr;
    }

    // Files the entity under its id: a new id, above every id filed before.
    void File(int32_t id, Entity& entity) {
        const std::size_t number = static_cast<uint32_t>(id) / kIdsPerPage;
        if (pages_.empty()) firstPage_ = number;
        const std::size_t index = number - firstPage_;
        if (index >= pages_.size()) pages_.resize(index + 1);
        std::unique_ptr<Page>& page = pages_[index];
        if (!page) page = TakePage();
        page->entities[static_cast<uint32_t>(id) % kIdsPerPage] = &entity;
        ++page->count;
    }

    // Nothing when the id is not filed.
    void Forget(int32_t id) {
        Page* page = PageOf(id);
        if (!page) return;
        Entity*& entry = page->entities[static_cast<uint32_t>(id) % kIdsPerPage];
        if (!entry) return;
        entry = nullptr;
        if (--page->count > 0) return;
        // Every entry is null again.
        spares_.push_back(std::move(pages_[static_cast<uint32_t>(id) / kIdsPerPage - firstPage_]));
        const auto firstFiled = std::find_if(pages_.begin(), pages_.end(), [](const auto& p) { return p != nullptr; });
        firstPage_ += static_cast<std::size_t>(firstFiled - pages_.begin());
        pages_.erase(pages_.begin(), firstFiled);
    }

private:
    static constexpr std::size_t kIdsPerPage = 256;
    static constexpr std::size_t kReservedPages = 256;  // 65,536 ids between the oldest entity and the newest

    struct Page {
        std::array<Entity*, kIdsPerPage> entities{};
        std::size_t count = 0;  // entries that are not null
    };

    Page* PageOf(int32_t id) const {
        const std::size_t number = static_cast<uint32_t>(id) / kIdsPerPage;
        if (number < firstPage_ || number - firstPage_ >= pages_.size()) return nullptr;
        return pages_[number - firstPage_].get();
    }

    std::unique_ptr<Page> TakePage() {
        if (spares_.empty()) return std::make_unique<Page>();
        std::unique_ptr<Page> page = std::move(spares_.back());
        spares_.pop_back();
        return page;
    }

    std::size_t firstPage_ = 0;                 // the number of the page pages_ starts with
    std::vector<std::unique_ptr<Page>> pages_;  // null where no entity of the page is filed
    std::vector<std::unique_ptr<Page>> spares_;
};

}  // namespace core
