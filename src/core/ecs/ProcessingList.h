#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/ecs/Entity.h"
#include "platform/memory/ObjectList.h"

namespace core {

// Whether full arrays of rows, vacant of them the places entities left,
// close up to make room for another rather than grow: when the vacant make
// a quarter of the rows (half from 1,024 rows). A close-up copies the rows
// kept, so waiting until the arrays are full frees more rows per row copied;
// a big array, which rarely grows and whose copies are long, grows until
// close-ups free at least as many rows as they copy.
inline bool CloseUpRatherThanGrow(std::size_t vacant, std::size_t rows) {
    constexpr std::size_t kBigRows = 1024;
    return vacant * (rows >= kBigRows ? 2 : 4) >= rows;
}

// The entities one processing system works on, in ascending id order (the
// order they were made). The world keeps it up to date as components are
// added and entities leave, so a pass visits only these entities. Beside each
// entity the list keeps where its component of the passed kind (the first
// kind its system processes, which every listed entity carries) sits in that
// kind's storage: the slot times the component's size, in bytes. A component
// keeps its place while its entity lives, so a pass reaches it without a
// lookup, and the entity's other components sit at the same slot of their
// storages. Four bytes a row keep the rows a pass reads short.
//
// An entity that leaves the list leaves a hole in its place, which keeps its
// id: the others keep their places and their order, and removal finds the
// place from the entity's slot rather than moving the entities behind it.
// The holes are closed up all at once when they make a quarter of the list.
// Entities mostly leave oldest first, so the holes at the front are not
// counted but dropped: passes start behind them, so alone they wait until a
// row needs their room. Closing up moves the entities ahead of the first
// hole behind the front together, without filing their places again.
//
// An entity being deleted stays listed and is passed over. In a list with a
// passed kind its component is set aside (kNotPassed in the list) while its
// deleting state lasts, so a pass tells it, as it tells a hole, by its
// component and reads no entity; a list without one asks the entity.
//
// The list may change under a running pass: an entity that joins behind the
// one being processed waits for the next pass, one that joins ahead of it is
// visited in this pass, and entities made after the pass started wait for the
// next pass.
//
// Most passes over components meet no row to pass over (no hole from the
// front on, no entity being deleted: entities mostly leave oldest first, and
// once their update ends). Such a pass visits the rows without testing each,
// until a visit edits the list (moves the rows or makes one to pass over);
// from there on it tests every row.
class ProcessingList {
public:
    // Made with its system, while a battle loads: the room it makes then for
    // the first rows and slots keeps a battle's first entities from
    // allocating as they join.
    // passedKind: the kind whose components passes hand on, or kNoKind;
    // passedSize: the size of its components.
    ProcessingList(int passedKind, uint32_t passedSize) : passedKind_(passedKind), passedSize_(passedSize) {
        MakeRoomForRows();
        placeOfSlot_.resize(kFirstSlots);
    }

    // Adds the entity in its id order; nothing when it is listed already.
    void Insert(Entity& entity) {
        if (ids_.empty() || ids_.back() < entity.Id()) {
            // The usual case: the newest entity.
            RowsMoved();
            Append(entity);
            return;
        }
        InsertAmong(entity);
    }

    // Nothing when the entity is not listed. Inline wherever it is called:
    // an entity that leaves is erased from every list of its kinds.
    [[gnu::always_inline]] void Erase(const Entity& entity) {
        const std::size_t index = PlaceOf(entity);
        if (index == kNotListed) return;
        ++edits_;
        entities_[index] = nullptr;
        // A pass over components tells a hole by its component, so that it
        // need not read the entities of a system that ignores them.
        if (passedKind_ != kNoKind) {
            uint32_t& passed = passed_[index];
            if (passed == kNotPassed) --setAside_;
            passed = kNotPassed;
        }
        if (index == first_) {
            // Dropped, with the counted holes right behind it.
            ++first_;
            while (first_ < entities_.size() && !entities_[first_]) {
                ++first_;
                --holes_;
            }
        } else {
            ++holes_;
        }
        CloseHolesWhenMany();
    }

    static constexpr int kNoKind = -1;
    // Where a row holds a hole, an entity set aside, or no passed kind.
    static constexpr uint32_t kNotPassed = UINT32_MAX;

    // Sets the listed entity's component aside while it is being deleted,
    // and back when it no longer is; nothing when it is not listed or the
    // list has no passed kind.
    void DeletingStateChanged(const Entity& entity) {
        if (passedKind_ == kNoKind) return;
        const std::size_t index = PlaceOf(entity);
        if (index == kNotListed) return;
        uint32_t& passed = passed_[index];
        const uint32_t inPasses = PassedInPasses(entity);
        if (inPasses == kNotPassed && passed != kNotPassed) {
            ++setAside_;
            ++edits_;
        } else if (inPasses != kNotPassed && passed == kNotPassed) {
            --setAside_;
        }
        passed = inPasses;
    }

    // Calls visit(entity, passed) for every listed entity whose id is below
    // firstLaterId and that is not being deleted, in list order, with where
    // its component of the passed kind sits (kNotPassed without one). The
    // list has a passed kind exactly when kPassesComponents is true. An
    // exception from visit ends the pass and reaches the caller.
    template <bool kPassesComponents, class Visit>
    void ForEach(int32_t firstLaterId, Visit&& visit) {
        std::size_t next = first_;
        std::size_t end = EndBefore(firstLaterId);
        if constexpr (kPassesComponents) {
            if (holes_ + setAside_ == 0) {
                next = VisitUntilEdited(end, visit);
                if (next == kPassDone) return;
                end = EndBefore(firstLaterId);
            }
        }
        VisitTestingFrom<kPassesComponents>(next, end, firstLaterId, visit);
    }

private:
    // The index of the first entity (or hole) whose id is id or above.
    std::size_t IndexOf(int32_t id) const {
        return static_cast<std::size_t>(std::lower_bound(ids_.begin(), ids_.end(), id) - ids_.begin());
    }

    // The index of the first row whose id is firstLaterId or above. Ids
    // are given in ascending order, so as a pass starts that is the end of
    // the list, told without a search.
    std::size_t EndBefore(int32_t firstLaterId) const {
        if (ids_.empty() || ids_.back() < firstLaterId) return ids_.size();
        return IndexOf(firstLaterId);
    }

    static constexpr std::size_t kPassDone = SIZE_MAX;

    // The pass over a list with no row to pass over from first_ on: visits
    // the rows in order up to the end without testing them until a visit
    // edits the list, and returns the index the pass goes on from, testing
    // every row then (kPassDone when no visit edited it).
    template <class Visit>
    std::size_t VisitUntilEdited(std::size_t end, Visit& visit) {
        // Until an edit the arrays stay where they are.
        const uint32_t* const passed = passed_.data();
        Entity* const* const entities = entities_.data();
        const int32_t* const ids = ids_.data();
        const uint64_t editsBefore = edits_;
        // Two visits per turn: a short visit's loop then runs at the same
        // speed wherever the build places it.
#pragma GCC unroll 2
        for (std::size_t index = first_; index < end; ++index) {
            const int32_t id = ids[index];
            visit(*entities[index], passed[index]);
            if (edits_ != editsBefore) [[unlikely]] return IndexOf(id + 1);
        }
        return kPassDone;
    }

    // The pass from next up to end, passing over holes and entities being
    // deleted.
    template <bool kPassesComponents, class Visit>
    void VisitTestingFrom(std::size_t next, std::size_t end, int32_t firstLaterId, Visit& visit) {
        // The arrays move only where changes_ moves (an insertion, holes
        // closed up); a removal without a close-up or a hole filled again
        // writes in place. So the pass reads them through pointers taken
        // again only after a visit that moved changes_.
        const uint32_t* passed = passed_.data();
        Entity* const* entities = entities_.data();
        const int32_t* ids = ids_.data();
        while (next < end) {
            const std::size_t index = next++;
            const uint32_t place = passed[index];
            if constexpr (kPassesComponents) {
                if (place == kNotPassed) continue;  // a hole, or an entity being deleted
            } else {
                if (!entities[index] || entities[index]->deletingState_) continue;
            }
            Entity& entity = *entities[index];
            const int32_t id = ids[index];
            const uint64_t changesBefore = changes_;
            visit(entity, place);
            if (changes_ != changesBefore) [[unlikely]] {
                // The entities moved under the pass: go on after this one.
                next = IndexOf(id + 1);
                end = EndBefore(firstLaterId);
                passed = passed_.data();
                entities = entities_.data();
                ids = ids_.data();
            }
        }
    }

    static constexpr std::size_t kNotListed = SIZE_MAX;

    // The index of the listed entity, or kNotListed.
    std::size_t PlaceOf(const Entity& entity) const {
        // A slot's place is stale once its entity left the list. The row
        // tells: it holds the entity object only while that object's entity
        // is listed there, as an entity leaves every list holding it before
        // its object is reused (a dropped row is a hole too).
        if (entity.slot_ >= placeOfSlot_.size()) return kNotListed;
        const std::size_t index = placeOfSlot_[entity.slot_] - placeBase_;
        if (index >= entities_.size() || entities_[index] != &entity) return kNotListed;
        return index;
    }

    // Where the entity's component of the passed kind sits as a pass sees
    // it: kNotPassed while the entity is being deleted or the list has no
    // passed kind.
    uint32_t PassedInPasses(const Entity& entity) const {
        return entity.deletingState_ || passedKind_ == kNoKind ? kNotPassed : entity.slot_ * passedSize_;
    }

    // Adds the entity, which is older than the newest listed, in its id
    // order; nothing when it is listed already.
    [[gnu::noinline]] void InsertAmong(Entity& entity) {
        const int32_t id = entity.Id();
        std::size_t index = IndexOf(id);
        if (index < first_) {
            // The dropped holes from the index on are counted again.
            holes_ += first_ - index;
            first_ = index;
        }
        if (ids_[index] == id) {
            // Listed, or the hole it left when it was taken out.
            if (!entities_[index]) {
                Fill(index, entity);
                --holes_;
                CloseHolesWhenMany();
            }
            return;
        }
        RowsMoved();
        if (ids_.size() == ids_.capacity()) {
            MakeRoomForARow();
            index = IndexOf(id);
        }
        ids_.insert(ids_.begin() + static_cast<std::ptrdiff_t>(index), id);
        entities_.insert(entities_.begin() + static_cast<std::ptrdiff_t>(index), &entity);
        passed_.insert(passed_.begin() + static_cast<std::ptrdiff_t>(index), kNotPassed);
        Fill(index, entity);
        RenumberFrom(index + 1);
    }

    // Puts the entity and its component at the index.
    void Fill(std::size_t index, Entity& entity) {
        entities_[index] = &entity;
        FilePlace(entity, index);
        passed_[index] = ListedPassed(entity);
    }

    // Puts the entity and its component behind the last row. Out of line,
    // so that the callers asking whether to list an entity stay small.
    [[gnu::noinline]] void Append(Entity& entity) {
        if (ids_.size() == ids_.capacity()) [[unlikely]] MakeRoomForARow();
        FilePlace(entity, ids_.size());
        PushWithinRoom(ids_, entity.Id());
        PushWithinRoom(entities_, &entity);
        PushWithinRoom(passed_, ListedPassed(entity));
    }

    // Adds the value behind the last of an array that has room for it: the
    // arrays of rows have the same size and the same room, made together, so
    // once ids_ has room so has every array. Telling the compiler so leaves
    // out the paths that grow the arrays, and the registers they need saved.
    template <class Array, class Value>
    static void PushWithinRoom(Array& array, Value value) {
        if (array.size() == array.capacity()) __builtin_unreachable();
        array.push_back(value);
    }

    // Where the component of an entity joining the list sits as passes see
    // it; one set aside is counted.
    uint32_t ListedPassed(const Entity& entity) {
        const uint32_t passed = PassedInPasses(entity);
        if (passed == kNotPassed && passedKind_ != kNoKind) ++setAside_;
        return passed;
    }

    // The rows the arrays first make room for: most lists never hold more.
    static constexpr std::size_t kFirstRows = 16;
    // The index by slot starts this long: the slots of a battle's entities
    // mostly stay below it.
    static constexpr std::size_t kFirstSlots = 64;

    // Gives every array room for twice the rows held (kFirstRows at first),
    // together, so a row added to a full list makes one growth of each.
    // Out of line: the rows only grow while the list reaches a new size.
    [[gnu::noinline]] void MakeRoomForRows() {
        const std::size_t rows = std::max(kFirstRows, 2 * ids_.size());
        ids_.reserve(rows);
        entities_.reserve(rows);
        passed_.reserve(rows);
    }

    // Makes room for a row in full arrays: closes up the dropped front and
    // the holes, or grows the arrays, as CloseUpRatherThanGrow says.
    [[gnu::noinline]] void MakeRoomForARow() {
        if (CloseUpRatherThanGrow(first_ + holes_, ids_.size())) {
            CloseHoles();
        } else {
            MakeRoomForRows();
        }
    }

    // Passes walk over the counted holes: while there are any, the list is
    // closed up once they and the dropped front make a quarter of it. A
    // front dropped alone costs passes nothing: it waits until its room is
    // needed, or until the list is empty, which costs no copy.
    void CloseHolesWhenMany() {
        if (holes_ > 0 ? (first_ + holes_) * 4 >= entities_.size() : first_ == entities_.size()) CloseHoles();
    }

    void FilePlace(const Entity& entity, std::size_t index) {
        if (entity.slot_ >= placeOfSlot_.size()) [[unlikely]] FileSlotsUpTo(entity.slot_);
        placeOfSlot_[entity.slot_] = static_cast<uint32_t>(index) + placeBase_;
    }
    // Out of line: slots only grow while the world reaches a new size.
    [[gnu::noinline]] void FileSlotsUpTo(uint32_t slot) { placeOfSlot_.resize(slot + 1); }

    // Moves the entities together over the holes, keeping their order. Out
    // of line: it runs once the holes make a quarter of the list.
    [[gnu::noinline]] void CloseHoles() {
        RowsMoved();
        // The entities from the front up to the first counted hole move down
        // over the dropped rows together: the base takes up the move, so
        // their filed places stay right.
        const std::size_t firstHole = holes_ == 0 ? entities_.size()
                                                  : static_cast<std::size_t>(
                                                        std::find(entities_.begin() + static_cast<std::ptrdiff_t>(first_),
                                                                  entities_.end(), nullptr) -
                                                        entities_.begin());
        if (first_ > 0) {
            std::copy(ids_.begin() + static_cast<std::ptrdiff_t>(first_), ids_.begin() + static_cast<std::ptrdiff_t>(firstHole),
                      ids_.begin());
            std::copy(entities_.begin() + static_cast<std::ptrdiff_t>(first_),
                      entities_.begin() + static_cast<std::ptrdiff_t>(firstHole), entities_.begin());
            std::copy(passed_.begin() + static_cast<std::ptrdiff_t>(first_),
                      passed_.begin() + static_cast<std::ptrdiff_t>(firstHole), passed_.begin());
            placeBase_ += static_cast<uint32_t>(first_);
        }
        std::size_t kept = firstHole - first_;
        for (std::size_t i = firstHole; i < entities_.size(); ++i) {
            Entity* entity = entities_[i];
            if (!entity) continue;
            ids_[kept] = ids_[i];
            entities_[kept] = entity;
            passed_[kept] = passed_[i];
            placeOfSlot_[entity->slot_] = static_cast<uint32_t>(kept) + placeBase_;
            ++kept;
        }
        ids_.resize(kept);
        entities_.resize(kept);
        passed_.resize(kept);
        first_ = 0;
        holes_ = 0;
    }

    void RowsMoved() {
        ++changes_;
        ++edits_;
    }

    // Files the places of the listed entities from the index on, after the
    // ones behind it moved.
    void RenumberFrom(std::size_t index) {
        for (; index < entities_.size(); ++index) {
            if (entities_[index]) placeOfSlot_[entities_[index]->slot_] = static_cast<uint32_t>(index) + placeBase_;
        }
    }

    int passedKind_;
    uint32_t passedSize_;
    // The arrays take their room from the size classes, so a list growing
    // as a battle's monsters come takes the room lists of an ended world
    // left, or cuts it from a run of blocks.
    platform::memory::ObjectList<int32_t> ids_;        // ascending; a hole keeps the id of the entity that left it
    platform::memory::ObjectList<Entity*> entities_;   // null for a hole
    // In the order of entities_: where each one's component of the passed
    // kind sits as passes see it (kNotPassed for a hole, or without a passed
    // kind).
    platform::memory::ObjectList<uint32_t> passed_;
    // By entity slot: the index of its entity when listed, plus placeBase_
    // (wrapping), which grows by the rows closing up drops at the front.
    platform::memory::ObjectList<uint32_t> placeOfSlot_;
    uint32_t placeBase_ = 0;
    std::size_t first_ = 0;  // the rows before it are holes, dropped: passes start here
    std::size_t holes_ = 0;  // the holes from first_ on
    std::size_t setAside_ = 0;  // the rows whose component is set aside
    uint64_t changes_ = 0;  // how many times entities moved in the list
    // How many times entities moved or a row came to be passed over (a hole
    // made, an entity set aside).
    uint64_t edits_ = 0;
};

}  // namespace core
