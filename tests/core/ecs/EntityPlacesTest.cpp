#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/Errors.h"
#include "core/ecs/ComponentStorage.h"
#include "core/ecs/EntityWorld.h"
#include "core/ecs/PlacesById.h"
#include "support/core/AllocationCounter.h"

namespace GAME_FILE_LOCAL {

using core::ComponentStorage;
using core::Entity;
using core::EntityWorld;
using core::PlacesById;

// What the index holds in the tests: a number filed under an id.
struct Filed {
    int32_t FiledId() const { return filedId; }
    int32_t filedId = -1;
    int value = 0;
};

Filed& File(PlacesById<Filed>& places, int32_t id) {
    Filed& place = places.Take(id);
    place.filedId = id;
    place.value = id * 2;
    return place;
}

void Unfile(PlacesById<Filed>& places, int32_t id) {
    places.Find(id)->filedId = -1;
    places.Release(id);
}

constexpr int32_t kPageIds = 1024;
constexpr int32_t kFirstRingIds = 64 * kPageIds;  // ids the ring spans before it grows

TEST(PlacesById, FindsAnObjectOnlyUnderTheIdItIsFiledUnder) {
    PlacesById<Filed> places;
    // The ends of two pages, and a page whose place in the ring ids a whole
    // ring further on share.
    for (const int32_t id : {0, 5, kPageIds - 1, kPageIds, 3 * kPageIds + 7}) File(places, id);
    struct Case {
        const char* label;
        int32_t id;
        bool found;
    };
    const Case cases[] = {
        {"the first id", 0, true},
        {"the last place of a page", kPageIds - 1, true},
        {"the first place of the next page", kPageIds, true},
        {"a page after an empty one", 3 * kPageIds + 7, true},
        {"a place never taken in a taken page", 6, false},
        {"a place never taken in the next page", kPageIds + 1, false},
        {"a page never taken between taken ones", 2 * kPageIds, false},
        {"the same place a ring further on", kFirstRingIds + 5, false},
        {"the same place two rings further on", 2 * kFirstRingIds + kPageIds, false},
        {"the place of a vacant page a ring further on", kFirstRingIds + 2 * kPageIds, false},
        {"a negative id", -1, false},
        {"the smallest id", INT32_MIN, false},
        {"the largest id", INT32_MAX, false},
    };
    for (const Case& c : cases) {
        const Filed* found = places.Find(c.id);
        ASSERT_EQ(found != nullptr, c.found) << c.label;
        if (found) {
            EXPECT_EQ(found->value, c.id * 2) << c.label;
        }
    }
}

TEST(PlacesById, AnObjectKeepsItsPlaceAndAnEmptiedPageServesLaterIds) {
    PlacesById<Filed> places;
    Filed* const first = &File(places, 0);
    Filed* const second = &File(places, 1);
    EXPECT_EQ(places.Find(1), second);
    Unfile(places, 1);
    EXPECT_EQ(places.Find(1), nullptr) << "an id is found only while filed";
    EXPECT_EQ(places.Find(0), first) << "the page stays while one of its places is taken";

    // A window of ids sliding far on: the pages whose places were all
    // released are taken again, so the index makes no more pages.
    constexpr int32_t kLiving = 300;
    constexpr int32_t kWarmUpIds = 4 * kPageIds;
    constexpr int32_t kIds = 3 * kFirstRingIds;
    Unfile(places, 0);
    std::size_t before = 0;
    for (int32_t id = 2; id < kIds; ++id) {
        if (id == kWarmUpIds) before = testsupport::AllocationCount();
        File(places, id);
        if (id - kLiving >= 2) Unfile(places, id - kLiving);
    }
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    for (int32_t id = kIds - kLiving; id < kIds; ++id) {
        ASSERT_NE(places.Find(id), nullptr) << id;
        EXPECT_EQ(places.Find(id)->value, id * 2);
    }
    EXPECT_EQ(places.Find(kIds - kLiving - 1), nullptr);
    EXPECT_EQ(places.Find(0), nullptr);
}

// Counts the components of its kind alive.
struct Counted : core::IComponent {
    explicit Counted(int value, int& alive) : value(value), alive(&alive) { ++alive; }
    Counted(Counted&& other) noexcept : value(other.value), alive(other.alive) { ++*alive; }
    ~Counted() override { --*alive; }
    int value;
    int* alive;
};

// Components sit in a reserved range by slot, whose memory comes page by
// page: slots far apart, at the ends of pages and at the end of the range,
// keep their own component, and the others hold none.
TEST(ComponentStorage, EverySlotKeepsItsOwnComponentAndNoOther) {
    constexpr uint32_t kLast = static_cast<uint32_t>(core::ComponentStorageBase::kMaxSlots) - 1;
    int alive = 0;
    {
        ComponentStorage<Counted> storage;
        const uint32_t held[] = {0, 1, 4095, 4096, 40000, kLast};
        for (const uint32_t slot : held) storage.Put(slot, Counted(static_cast<int>(slot), alive));
        EXPECT_EQ(alive, 6);
        for (const uint32_t slot : {0u, 1u, 2u, 4094u, 4095u, 4096u, 4097u, 39999u, 40000u, kLast - 1, kLast}) {
            const bool isHeld = std::find(std::begin(held), std::end(held), slot) != std::end(held);
            const core::IComponent* found = storage.FindComponent(slot);
            ASSERT_EQ(found != nullptr, isHeld) << slot;
            if (found) {
                EXPECT_EQ(static_cast<const Counted*>(found)->value, static_cast<int>(slot)) << slot;
            }
        }
        const core::IComponent* before = storage.FindComponent(4096);
        storage.Put(4096, Counted(-1, alive));
        EXPECT_EQ(storage.FindComponent(4096), before) << "a replacement takes the same place";
        EXPECT_EQ(static_cast<const Counted*>(before)->value, -1);
        storage.Remove(4095);
        storage.Remove(4095);  // nothing: the slot holds none
        EXPECT_EQ(storage.FindComponent(4095), nullptr);
        EXPECT_NE(storage.FindComponent(4096), nullptr);
        EXPECT_EQ(alive, 5);
    }
    EXPECT_EQ(alive, 0) << "a storage destroys the components it still holds";
}

// Its move throws when asked to, after its IComponent part is made.
struct Fragile : core::IComponent {
    Fragile(bool failOnMove, int& alive) : failOnMove(failOnMove), alive(&alive) { ++alive; }
    Fragile(Fragile&& other) : failOnMove(other.failOnMove), alive(other.alive) {
        if (failOnMove) throw core::InvalidOperationError("lost on the move");
        ++*alive;
    }
    ~Fragile() override { --*alive; }
    bool failOnMove;
    int* alive;
};

// A component that failed to be stored leaves its place empty, whether the
// place held one before or not: it is not found, the storage does not
// destroy it, and the place takes the next one.
TEST(ComponentStorage, AComponentWhoseMoveThrowsLeavesItsPlaceEmpty) {
    int alive = 0;
    {
        ComponentStorage<Fragile> storage;
        struct Case {
            const char* label;
            uint32_t slot;
            bool heldBefore;
        };
        const Case cases[] = {{"an empty place", 3, false}, {"a held place", 4, true}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label);
            if (c.heldBefore) storage.Put(c.slot, Fragile(false, alive));
            EXPECT_THROW(storage.Put(c.slot, Fragile(true, alive)), core::InvalidOperationError);
            EXPECT_EQ(storage.FindComponent(c.slot), nullptr);
            EXPECT_EQ(alive, 0);
        }
        storage.Put(4, Fragile(false, alive));
        EXPECT_NE(storage.FindComponent(4), nullptr);
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0) << "a storage destroys only the components it holds";
}

struct Mark : core::IComponent {};
// The largest a component may be, and never stored: looking it up reads as
// far as the places of kinds without a storage go.
struct Largest : core::IComponent {
    std::byte bytes[core::ComponentStorageBase::kMaxComponentBytes - sizeof(core::IComponent)];
};

TEST(EntityWorld, HoldsTheMostEntitiesAtOnceAndRefusesOneMore) {
    EntityWorld world;
    constexpr int kMost = static_cast<int>(core::ComponentStorageBase::kMaxSlots);
    for (int i = 0; i < kMost; ++i) world.CreateEntity().AddComponent(Mark());
    EXPECT_THROW(world.CreateEntity(), core::InvalidOperationError);
    // A leaver's slot serves the next entity, whose component sits in the
    // last place of the range.
    world.GetEntity(kMost - 1)->Delete();
    Entity& next = world.CreateEntity();
    next.AddComponent(Mark());
    EXPECT_NE(next.GetComponent<Mark>(), nullptr);
    core::ComponentTypeIndex<Largest>();
    EXPECT_EQ(next.GetComponent<Largest>(), nullptr);
    EXPECT_EQ(world.EntityManager().ActiveEntities().Count(), kMost);
}

// A kind has its index for the whole program, but each world makes its own
// storage: a world that never stored the kind finds it on none of its
// entities.
TEST(EntityWorld, AKindStoredInOneWorldIsOnNoEntityOfAnother) {
    struct Seen : core::IComponent {};
    EntityWorld first;
    first.CreateEntity().AddComponent(Seen());
    EntityWorld second;
    for (int i = 0; i < 3; ++i) {
        Entity& e = second.CreateEntity();
        EXPECT_EQ(e.GetComponent<Seen>(), nullptr) << i;
        EXPECT_FALSE(e.HasComponent<Seen>()) << i;
    }
    EXPECT_NE(first.GetEntity(0)->GetComponent<Seen>(), nullptr);
}

}  // namespace
