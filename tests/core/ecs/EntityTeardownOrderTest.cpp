#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Errors.h"
#include "core/ecs/EntityWorld.h"

namespace GAME_FILE_LOCAL {

using core::Aspect;
using core::Entity;
using core::EntityWorld;
using core::GameLoopType;

using Log = std::vector<std::string>;

// Writes "<entity>:<name>(<kinds the entity still has>)" when it is destroyed,
// so the log shows both the order components go in and what each one could
// still reach from its destructor.
template <char Name>
struct Part : core::IComponent {
    Part(Log& log, Entity& entity) : log(&log), entity(&entity), failOnMove(false) {}
    // One whose move throws, so it is never stored; it logs nothing.
    static Part Failing(Entity& entity) { return Part(entity); }
    Part(Part&& other) : log(other.log), entity(other.entity), failOnMove(other.failOnMove) {
        if (failOnMove) throw core::InvalidOperationError("part lost");
        other.log = nullptr;
    }
    ~Part() override;

    Log* log;  // null when moved from
    Entity* entity;
    bool failOnMove;

private:
    explicit Part(Entity& entity) : log(nullptr), entity(&entity), failOnMove(true) {}
};

using A = Part<'A'>;
using B = Part<'B'>;
using C = Part<'C'>;

template <char Name>
Part<Name>::~Part() {
    if (!log) return;
    std::string seen;
    if (entity->HasComponent<A>() && entity->GetComponent<A>()) seen += 'A';
    if (entity->HasComponent<B>() && entity->GetComponent<B>()) seen += 'B';
    if (entity->HasComponent<C>() && entity->GetComponent<C>()) seen += 'C';
    log->push_back(std::to_string(entity->Id()) + ":" + Name + "(" + seen + ")");
}

// Kinds are numbered in the order the program first uses them; numbering
// these in name order makes an entity that adds them in another order show
// whether the world follows the numbers or the entity's own order.
void NumberKindsInNameOrder() {
    core::ComponentTypeIndex<A>();
    core::ComponentTypeIndex<B>();
    core::ComponentTypeIndex<C>();
}

template <class T>
void Add(Entity& entity, Log& log) {
    entity.AddComponent(T(log, entity));
}

// Logs what the systems are told about leaving entities.
class RemovalWatcher final : public core::EntityProcessingSystemWithTime {
public:
    explicit RemovalWatcher(Log& log) : EntityProcessingSystemWithTime(Aspect::All<>(), true), log_(log) {}
    void Process(Entity&, float) override {}
    void OnRemoved(Entity& entity) override { log_.push_back("told " + std::to_string(entity.Id())); }

private:
    Log& log_;
};

// Deletes entity 1 when told that entity 0 leaves.
class DeleterOfSecond final : public core::EntitySystemWithTime {
public:
    using EntitySystemWithTime::Process;
    void Process(float) override {}
    void OnRemoved(Entity& entity) override {
        if (entity.Id() == 0) World().GetEntity(1)->Delete();
    }
};

// Deletes entity 0 in the middle of an update.
class DeleterOfFirst final : public core::EntitySystemWithTime {
public:
    using EntitySystemWithTime::Process;
    void Process(float) override { World().GetEntity(0)->Delete(); }
};

TEST(EntityTeardownOrder, ComponentsGoInTheReverseOrderTheyCame) {
    NumberKindsInNameOrder();
    struct Case {
        const char* name;
        // Builds the entities, then has them go; the world is destroyed after.
        std::function<void(EntityWorld&, Log&)> run;
        Log expected;
    };
    const std::vector<Case> cases = {
        {"a deleted entity",
         [](EntityWorld& world, Log& log) {
             Entity& e = world.CreateEntity();
             Add<A>(e, log);
             Add<B>(e, log);
             Add<C>(e, log);
             e.Delete();
         },
         {"told 0", "0:C(AB)", "0:B(A)", "0:A()"}},
        {"an entity deleted during an update leaves when it ends",
         [](EntityWorld& world, Log& log) {
             world.SystemManager().SetSystem(std::make_unique<DeleterOfFirst>(), GameLoopType::Update, 1);
             Entity& e = world.CreateEntity();
             Add<C>(e, log);
             Add<A>(e, log);
             Add<B>(e, log);
             world.Update(0.02f);
             log.push_back("updated");
         },
         {"told 0", "0:B(AC)", "0:A(C)", "0:C()", "updated"}},
        {"an entity deleted while another leaves goes with it, after it",
         [](EntityWorld& world, Log& log) {
             world.SystemManager().SetSystem(std::make_unique<DeleterOfSecond>(), GameLoopType::Update, 1);
             Entity& first = world.CreateEntity();
             Add<A>(first, log);
             Add<B>(first, log);
             Entity& second = world.CreateEntity();
             Add<C>(second, log);
             first.Delete();
             log.push_back(world.GetEntity(1) ? "1 stays" : "1 left");
         },
         {"told 0", "told 1", "0:B(A)", "0:A()", "1:C()", "1 left"}},
        {"a cleared world, entity by entity in id order",
         [](EntityWorld& world, Log& log) {
             Entity& first = world.CreateEntity();
             Add<A>(first, log);
             Add<B>(first, log);
             Entity& second = world.CreateEntity();
             Add<B>(second, log);
             Add<A>(second, log);
             world.Clear();
         },
         {"told 0", "told 1", "0:B(A)", "0:A()", "1:A(B)", "1:B()"}},
        {"a destroyed world tells no system",
         [](EntityWorld& world, Log& log) {
             Entity& first = world.CreateEntity();
             Add<C>(first, log);
             Add<B>(first, log);
             Entity& second = world.CreateEntity();
             Add<A>(second, log);
             Add<C>(second, log);
         },
         {"0:B(C)", "0:C()", "1:C(A)", "1:A()"}},
        {"a replaced component keeps the place of the one it replaces",
         [](EntityWorld& world, Log& log) {
             Entity& e = world.CreateEntity();
             Add<A>(e, log);
             Add<B>(e, log);
             Add<A>(e, log);
             log.push_back("replaced");
             e.Delete();
         },
         {"0:A(AB)", "replaced", "told 0", "0:B(A)", "0:A()"}},
        {"a kind lost in a failed replacement comes back last",
         [](EntityWorld& world, Log& log) {
             Entity& e = world.CreateEntity();
             Add<A>(e, log);
             Add<B>(e, log);
             EXPECT_THROW(e.AddComponent(A::Failing(e)), core::InvalidOperationError);
             log.push_back("lost");
             Add<A>(e, log);
             e.Delete();
         },
         {"0:A(AB)", "lost", "told 0", "0:A(B)", "0:B()"}},
        {"a reused place follows its new entity's order",
         [](EntityWorld& world, Log& log) {
             Entity& first = world.CreateEntity();
             Add<A>(first, log);
             Add<B>(first, log);
             Add<C>(first, log);
             first.Delete();
             Entity& second = world.CreateEntity();
             Add<C>(second, log);
             Add<A>(second, log);
             second.Delete();
         },
         {"told 0", "0:C(AB)", "0:B(A)", "0:A()", "told 1", "1:A(C)", "1:C()"}},
        {"a kind that failed to be added leaves no trace",
         [](EntityWorld& world, Log& log) {
             Entity& e = world.CreateEntity();
             Add<B>(e, log);
             EXPECT_THROW(e.AddComponent(C::Failing(e)), core::InvalidOperationError);
             Add<A>(e, log);
             Add<C>(e, log);
         },
         {"0:C(AB)", "0:A(B)", "0:B()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        {
            EntityWorld world;
            world.SystemManager().SetSystem(std::make_unique<RemovalWatcher>(log), GameLoopType::Update, 0);
            c.run(world, log);
        }
        EXPECT_EQ(log, c.expected);
    }
}

// Writes its number when it is destroyed.
template <int Number>
struct Numbered : core::IComponent {
    explicit Numbered(std::vector<int>& log) : log(&log) {}
    Numbered(Numbered&& other) noexcept : log(other.log) { other.log = nullptr; }
    ~Numbered() override {
        if (log) log->push_back(Number);
    }
    std::vector<int>* log;  // null when moved from
};

template <int Number>
void AddIfOdd(bool odd, Entity& entity, std::vector<int>& log, std::vector<int>& added) {
    if ((Number % 2 == 1) != odd) return;
    entity.AddComponent(Numbered<Number>(log));
    added.push_back(Number);
}

// Numbers the kinds in ascending order, then adds to the entity the ones
// whose oddness is firstOdd and then the others; answers the numbers in the
// order they were added.
template <int... Numbers>
std::vector<int> AddByOddness(Entity& entity, bool firstOdd, std::vector<int>& log,
                              std::integer_sequence<int, Numbers...>) {
    (core::ComponentTypeIndex<Numbered<Numbers>>(), ...);
    std::vector<int> added;
    (AddIfOdd<Numbers>(firstOdd, entity, log, added), ...);
    (AddIfOdd<Numbers>(!firstOdd, entity, log, added), ...);
    return added;
}

// Entities keep the order of far more kinds than they usually carry, each its
// own beside its neighbour's, and the entity that takes a freed place next
// starts with none of them.
TEST(EntityTeardownOrder, EntitiesOfManyKindsLoseThemLastAddedFirst) {
    constexpr auto kNumbers = std::make_integer_sequence<int, 24>{};
    std::vector<int> firstLog;
    std::vector<int> secondLog;
    EntityWorld world;
    Entity& first = world.CreateEntity();
    Entity& second = world.CreateEntity();
    second.SetGroup("side");
    const std::vector<int> firstAdded = AddByOddness(first, true, firstLog, kNumbers);
    const std::vector<int> secondAdded = AddByOddness(second, false, secondLog, kNumbers);
    EXPECT_EQ(second.Group(), "side");
    first.Delete();
    second.Delete();
    EXPECT_EQ(firstLog, std::vector<int>(firstAdded.rbegin(), firstAdded.rend()));
    EXPECT_EQ(secondLog, std::vector<int>(secondAdded.rbegin(), secondAdded.rend()));

    std::vector<int> nextLog;
    Entity& next = world.CreateEntity();
    EXPECT_FALSE(next.HasComponent<Numbered<0>>());
    next.AddComponent(Numbered<5>(nextLog));
    next.AddComponent(Numbered<2>(nextLog));
    next.Delete();
    EXPECT_EQ(nextLog, (std::vector<int>{2, 5}));
}

// Reaches into its entity and into the world's tag manager when it goes.
struct TagReader : core::IComponent {
    TagReader(Log& log, EntityWorld& world, Entity& entity) : log(&log), world(&world), entity(&entity) {}
    TagReader(TagReader&& other) noexcept : log(other.log), world(other.world), entity(other.entity) { other.log = nullptr; }
    ~TagReader() override {
        if (!log) return;
        const Entity* tagged = world->TagManager().GetEntity("boss");
        log->push_back(std::string("boss ") + (tagged == entity ? "still tagged" : "untagged") +
                       (entity->GetComponent<A>() ? ", part A there" : ", part A gone"));
    }
    Log* log;
    EntityWorld* world;
    Entity* entity;
};

TEST(EntityTeardownOrder, ADestroyedWorldIsWholeWhileComponentsGo) {
    Log log;
    {
        EntityWorld world;
        Entity& boss = world.CreateEntity();
        boss.SetTag("boss");
        Add<A>(boss, log);
        boss.AddComponent(TagReader(log, world, boss));
    }
    EXPECT_EQ(log, (Log{"boss still tagged, part A there", "0:A()"}));
}

}  // namespace GAME_FILE_LOCAL
