#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/ecs/Entity.h"

namespace core {

// The entities one processing system works on, in ascending id order (the
// order they were made). The world keeps it up to date as components are
// added and entities leave, so a pass visits only these entities and tests
// nothing but their deleting state.
//
// The list may change under a running pass: an entity that joins behind the
// one being processed waits for the next pass, one that joins ahead of it is
// visited in this pass, and entities made after the pass started wait for the
// next pass.
class ProcessingList {
public:
    const std::vector<Entity*>& Entities() const { return entities_; }

    // Adds the entity in its id order; nothing when it is listed already.
    void Insert(Entity& entity) {
        if (entities_.empty() || entities_.back()->Id() < entity.Id()) {
            entities_.push_back(&entity);  // the usual case: the newest entity
            return;
        }
        const auto place = LowerBound(entity.Id());
        if (*place == &entity) return;
        const auto index = static_cast<std::size_t>(place - entities_.begin());
        entities_.insert(place, &entity);
        if (passing_ && index < next_) ++next_;
    }

    // Nothing when the entity is not listed.
    void Erase(const Entity& entity) {
        const auto place = LowerBound(entity.Id());
        if (place == entities_.end() || *place != &entity) return;
        const auto index = static_cast<std::size_t>(place - entities_.begin());
        entities_.erase(place);
        if (passing_ && index < next_) --next_;
    }

    // Removes every entity the predicate accepts; the others keep their order.
    template <class Predicate>
    void EraseIf(Predicate predicate) {
        std::size_t kept = 0;
        std::size_t keptBeforeNext = 0;
        for (std::size_t i = 0; i < entities_.size(); ++i) {
            if (predicate(*entities_[i])) continue;
            if (i < next_) ++keptBeforeNext;
            entities_[kept++] = entities_[i];
        }
        entities_.resize(kept);
        if (passing_) next_ = keptBeforeNext;
    }

    // Calls visit(entity) for every listed entity whose id is below
    // firstLaterId and that is not being deleted, in list order. An exception
    // from visit ends the pass and reaches the caller.
    template <class Visit>
    void ForEach(int32_t firstLaterId, Visit&& visit) {
        struct PassEnd {
            ProcessingList& list;
            ~PassEnd() { list.passing_ = false; }
        } passEnd{*this};
        passing_ = true;
        for (next_ = 0; next_ < entities_.size();) {
            Entity& entity = *entities_[next_++];
            if (entity.Id() >= firstLaterId) break;
            if (!entity.DeletingState()) visit(entity);
        }
    }

private:
    std::vector<Entity*>::iterator LowerBound(int32_t id) {
        return std::lower_bound(entities_.begin(), entities_.end(), id,
                                [](const Entity* listed, int32_t wanted) { return listed->Id() < wanted; });
    }

    std::vector<Entity*> entities_;
    std::size_t next_ = 0;  // during a pass, the index of the next entity to visit
    bool passing_ = false;
};

}  // namespace core
