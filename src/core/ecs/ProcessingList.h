#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/ecs/Entity.h"
#include "core/ecs/IComponent.h"

namespace core {

// The entities one processing system works on, in ascending id order (the
// order they were made). The world keeps it up to date as components are
// added and entities leave, so a pass visits only these entities. Beside each
// entity the list keeps its components of the listed kinds, which every
// listed entity carries: a component keeps its place while its entity lives,
// so a pass reaches them without a lookup.
//
// The list may change under a running pass: an entity that joins behind the
// one being processed waits for the next pass, one that joins ahead of it is
// visited in this pass, and entities made after the pass started wait for the
// next pass.
class ProcessingList {
public:
    explicit ProcessingList(std::vector<int> listedKinds) : listedKinds_(std::move(listedKinds)) {}

    // Adds the entity in its id order; nothing when it is listed already.
    void Insert(Entity& entity) {
        std::size_t index = entities_.size();
        if (!entities_.empty() && entities_.back()->Id() >= entity.Id()) {
            index = IndexOf(entity.Id());
            if (entities_[index] == &entity) return;
        }
        ++changes_;
        // The usual case appends: the newest entity.
        entities_.insert(entities_.begin() + static_cast<std::ptrdiff_t>(index), &entity);
        auto place = components_.begin() + static_cast<std::ptrdiff_t>(index * listedKinds_.size());
        for (const int kind : listedKinds_) place = components_.insert(place, entity.ComponentOfKind(kind)) + 1;
    }

    // Nothing when the entity is not listed.
    void Erase(const Entity& entity) {
        const std::size_t index = IndexOf(entity.Id());
        if (index < entities_.size() && entities_[index] == &entity) EraseAt(index);
    }

    // Removes every entity the predicate accepts; the others keep their order.
    template <class Predicate>
    void EraseIf(Predicate predicate) {
        ++changes_;
        const std::size_t stride = listedKinds_.size();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entities_.size(); ++i) {
            if (predicate(*entities_[i])) continue;
            entities_[kept] = entities_[i];
            std::copy_n(components_.begin() + static_cast<std::ptrdiff_t>(i * stride), stride,
                        components_.begin() + static_cast<std::ptrdiff_t>(kept * stride));
            ++kept;
        }
        entities_.resize(kept);
        components_.resize(kept * stride);
    }

    // Calls visit(entity, components) for every listed entity whose id is
    // below firstLaterId and that skip(entity) does not refuse, in list
    // order; components points at its kListedKinds components of the listed
    // kinds. An exception from visit ends the pass and reaches the caller.
    // Entities do not leave the list during a pass.
    template <std::size_t kListedKinds, class Skip, class Visit>
    void ForEach(int32_t firstLaterId, Skip&& skip, Visit&& visit) {
        std::size_t end = IndexOf(firstLaterId);
        for (std::size_t next = 0; next < end;) {
            const std::size_t index = next++;
            Entity& entity = *entities_[index];
            if (skip(entity)) continue;
            const uint64_t changesBefore = changes_;
            visit(entity, components_.data() + index * kListedKinds);
            if (changes_ != changesBefore) [[unlikely]] {
                // The list changed under the pass: go on after this entity.
                next = IndexOf(entity.Id() + 1);
                end = IndexOf(firstLaterId);
            }
        }
    }

private:
    // The index of the first entity whose id is id or above.
    std::size_t IndexOf(int32_t id) const {
        const auto found = std::lower_bound(entities_.begin(), entities_.end(), id,
                                            [](const Entity* listed, int32_t wanted) { return listed->Id() < wanted; });
        return static_cast<std::size_t>(found - entities_.begin());
    }

    void EraseAt(std::size_t index) {
        ++changes_;
        const std::size_t stride = listedKinds_.size();
        entities_.erase(entities_.begin() + static_cast<std::ptrdiff_t>(index));
        const auto first = components_.begin() + static_cast<std::ptrdiff_t>(index * stride);
        components_.erase(first, first + static_cast<std::ptrdiff_t>(stride));
    }

    std::vector<int> listedKinds_;
    std::vector<Entity*> entities_;
    std::vector<IComponent*> components_;  // listedKinds_.size() per entity, in the order of entities_
    uint64_t changes_ = 0;                 // how many times the list was changed
};

}  // namespace core
