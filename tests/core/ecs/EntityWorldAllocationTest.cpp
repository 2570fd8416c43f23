#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "core/ecs/EntityWorld.h"
#include "support/core/AllocationCounter.h"

namespace GAME_FILE_LOCAL {

using core::Aspect;
using core::Entity;
using core::EntityWorld;
using core::GameLoopType;

struct Body : core::IComponent {
    explicit Body(float x) : x(x) {}
    float x;
};
struct Life : core::IComponent {
    explicit Life(int hp) : hp(hp) {}
    int hp;
};

class MoveSystem final : public core::ComponentProcessingSystem<MoveSystem, Body> {
public:
    MoveSystem() : ComponentProcessingSystem(true) {}
    using ComponentProcessingSystem::Process;
    void Process(Entity&, Body& body, float deltaTime) { body.x += deltaTime; }
};

// Reaches its entities one by one through the vtable and looks components up.
class WearSystem : public core::EntityProcessingSystemWithTime {
public:
    WearSystem() : EntityProcessingSystemWithTime(Aspect::All<Life>(), true) {}
    void Process(Entity& entity, float) override { entity.GetComponent<Life>()->hp -= 1; }
};

// Every step the oldest fighter falls mid-update and a new one joins its side.
class ChurnSystem final : public core::EntitySystemWithTime {
public:
    using EntitySystemWithTime::Process;
    void Process(float) override {
        const auto& fighters = World().EntityManager().ActiveEntities();
        fighters[0]->Delete();
        Entity& fresh = World().CreateEntity();
        fresh.AddComponent(Body(0.0f));
        fresh.AddComponent(Life(100));
        fresh.SetGroup(fresh.Id() % 2 == 0 ? "a" : "e");
    }
};

TEST(EntityWorldAllocation, StepsOfAStartedBattleAllocateNothing) {
    EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<ChurnSystem>(), GameLoopType::Update, 0);
    world.SystemManager().SetSystem(std::make_unique<MoveSystem>(), GameLoopType::Update, 1);
    world.SystemManager().SetSystem(std::make_unique<WearSystem>(), GameLoopType::Update, 2);
    for (int i = 0; i < 300; ++i) {
        Entity& e = world.CreateEntity();
        e.AddComponent(Body(static_cast<float>(i)));
        e.AddComponent(Life(100));
        e.SetGroup(i % 2 == 0 ? "a" : "e");
    }
    // The battle has started: the lists and free places have reached their size.
    for (int step = 0; step < 50; ++step) world.Update(0.02f);

    const size_t before = testsupport::AllocationCount();
    for (int step = 0; step < 1000; ++step) world.Update(0.02f);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    EXPECT_EQ(world.EntityManager().ActiveEntities().Count(), 300);
}

// Most of a battle's lists and its population stay small: once the first
// entity is in the world and its systems, more of them, up to a list's first
// room, join without allocating, whichever systems list them.
TEST(EntityWorldAllocation, AFewMoreEntitiesJoinWithoutAllocating) {
    constexpr int kFew = 16;
    EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<MoveSystem>(), GameLoopType::Update, 0);
    world.SystemManager().SetSystem(std::make_unique<WearSystem>(), GameLoopType::Update, 1);
    const auto join = [&world](int i) {
        Entity& e = world.CreateEntity();
        e.AddComponent(Body(static_cast<float>(i)));
        e.AddComponent(Life(100));
    };
    join(0);
    world.Update(0.02f);

    const size_t before = testsupport::AllocationCount();
    for (int i = 1; i < kFew; ++i) join(i);
    world.Update(0.02f);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    EXPECT_EQ(world.EntityManager().ActiveEntities().Count(), kFew);
}

// Ids keep rising over a long game, and the index by id keeps only the pages
// of ids from the oldest living entity to the newest, reusing those whose
// entities all left: a window of living entities sliding over ever higher ids
// allocates nothing, and one entity living on from the start costs only the
// ring of page places doubling now and then (8 bytes per page of 1,024 ids).
TEST(EntityWorldAllocation, IdsRisingFarKeepTheIndexBounded) {
    constexpr int kLiving = 200;
    constexpr int kWarmUpIds = 4000;  // beyond the two pages set aside at the start
    constexpr int kIds = 400'000;
    struct Case {
        const char* label;
        bool firstLivesOn;
        std::size_t mostAllocations;
    };
    const Case cases[] = {
        {"a window of living entities", false, 0},
        {"the first entity lives on", true, 3},  // the ring grows from 64 to 512 pages
    };
    for (const Case& c : cases) {
        EntityWorld world;
        if (c.firstLivesOn) world.CreateEntity();
        std::vector<int32_t> window(kLiving, -1);  // a ring of living ids, oldest next
        std::size_t before = 0;
        for (int i = 0; i < kIds; ++i) {
            if (i == kWarmUpIds) before = testsupport::AllocationCount();
            int32_t& oldest = window[static_cast<std::size_t>(i % kLiving)];
            if (oldest >= 0) world.GetEntity(oldest)->Delete();
            oldest = world.CreateEntity().Id();
        }
        EXPECT_LE(testsupport::AllocationCount() - before, c.mostAllocations) << c.label;
        EXPECT_EQ(world.EntityManager().ActiveEntities().Count(), kLiving + (c.firstLivesOn ? 1 : 0)) << c.label;
        EXPECT_NE(world.GetEntity(world.EntityManager().NextId() - 1), nullptr) << c.label;
    }
}

TEST(EntityWorldAllocation, TheCounterSeesEveryKindOfNew) {
    struct alignas(64) Wide {
        char bytes[64];
    };
    const size_t before = testsupport::AllocationCount();
    // Kept in volatile places, so the compiler cannot drop the pairs.
    int* volatile single = new int(1);
    int* volatile array = new int[3];
    Wide* volatile wide = new Wide;
    EXPECT_EQ(testsupport::AllocationCount() - before, 3u);
    delete single;
    delete[] array;
    delete wide;
}

}  // namespace
