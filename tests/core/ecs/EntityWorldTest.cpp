/*
 * Checks how the entity world runs its systems, stores components, tags and groups, and applies
 * deletions. Many tests set recording systems in a new world, run an update or two and compare the
 * record with a written-out list, so the order of calls is checked along with the calls. The
 * record is a vector that belongs to the test and is held by reference in the systems. Ids count
 * up from 0 in each new world, and the lists rely on that. A deletion made inside an update is
 * applied when the update ends, one made outside at once, which decides where the removal lines
 * stand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Errors.h"
#include "core/ecs/EntityWorld.h"

namespace {

using core::Aspect;
using core::Entity;
using core::EntityWorld;
using core::ExecutionType;
using core::GameLoopType;

struct Position : core::IComponent {
    explicit Position(float x = 0) : x(x) {}
    float x;
};
// Carries no data: only its presence matters to the aspects.
struct Velocity : core::IComponent {};
struct Health : core::IComponent {
    explicit Health(int hp = 0) : hp(hp) {}
    int hp;
};

// Writes its name and the entities it sees into a shared trace.
class TraceSystem : public core::EntityProcessingSystemWithTime {
public:
    // The default aspect takes every entity; tests that only want the order of the systems pass
    // one that nobody matches. subscribeSimTime picks the step handed to Process: true gives the
    // one passed to Update, false the world's view step.
    TraceSystem(std::string name, std::vector<std::string>& trace, Aspect aspect = Aspect::All<>(),
                bool subscribeSimTime = true)
        : EntityProcessingSystemWithTime(aspect, subscribeSimTime), name_(std::move(name)), trace_(trace) {}

    // Runs once a pass, before any entity, so a name alone in the trace means that the system ran
    // and visited nobody. The base call then goes through the entities.
    void Process() override {
        trace_.push_back(name_);
        EntityProcessingSystemWithTime::Process();
    }
    void Process(Entity& entity, float deltaTime) override {
        trace_.push_back(name_ + ":" + std::to_string(entity.Id()) + "@" + std::to_string(deltaTime));
    }
    // Called for removed entities whether or not the aspect accepts them: in the clear test below,
    // systems that want Health hear of entities without it.
    void OnRemoved(Entity& entity) override { trace_.push_back(name_ + " removed " + std::to_string(entity.Id())); }

private:
    std::string name_;
    std::vector<std::string>& trace_;
};

// Distinct types, so GetSystem can tell them apart.
class OtherTraceSystem : public TraceSystem {
    using TraceSystem::TraceSystem;
};

// The worlds here have no entities, so each system leaves just its name.
TEST(SystemManager, RunsLayersInAscendingOrderAndEachLayerInTheOrderSet) {
    struct Entry {
        const char* name;
        int layer;
        ExecutionType execution;
    };
    struct Case {
        const char* label;
        std::vector<Entry> systems;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"layers out of order", {{"a", 5, ExecutionType::Synchronous}, {"b", 1, ExecutionType::Synchronous}, {"c", 3, ExecutionType::Synchronous}}, {"b", "c", "a"}},
        {"same layer keeps insertion order", {{"a", 2, ExecutionType::Synchronous}, {"b", 2, ExecutionType::Synchronous}, {"c", 2, ExecutionType::Synchronous}}, {"a", "b", "c"}},
        {"asynchronous after synchronous of its layer", {{"async", 1, ExecutionType::Asynchronous}, {"sync", 1, ExecutionType::Synchronous}, {"later", 2, ExecutionType::Synchronous}}, {"sync", "async", "later"}},
        {"negative layers first", {{"zero", 0, ExecutionType::Synchronous}, {"minus", -4, ExecutionType::Synchronous}}, {"minus", "zero"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> trace;
        EntityWorld world;
        for (const Entry& e : c.systems) {
            // Systems are set in the order listed while the layer goes along separately, so the
            // two orders can differ: a, b, c with layers 5, 1, 3 run as b, c, a.
            world.SystemManager().SetSystem(std::make_unique<TraceSystem>(e.name, trace, Aspect::One<Health>()),
                                            GameLoopType::Update, e.layer, e.execution);
        }
        world.Update(0.02f);
        EXPECT_EQ(trace, c.expected) << c.label;
    }
}

// A system belongs to the loop it was set for: Update leaves "draw" out, and Draw does not run
// "update" a second time.
TEST(SystemManager, DrawLoopRunsOnlyOnDraw) {
    std::vector<std::string> trace;
    EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<TraceSystem>("update", trace, Aspect::One<Health>()), GameLoopType::Update, 0);
    world.SystemManager().SetSystem(std::make_unique<TraceSystem>("draw", trace, Aspect::One<Health>()), GameLoopType::Draw, 0);
    world.Update(0.02f);
    world.Draw();
    EXPECT_EQ(trace, (std::vector<std::string>{"update", "draw"}));
}

TEST(SystemManager, GetSystemFindsTheOneOfExactlyThatType) {
    std::vector<std::string> trace;
    EntityWorld world;
    // With no system of the type set yet, the answer is null and not an error.
    EXPECT_EQ(world.SystemManager().GetSystem<TraceSystem>(), nullptr);
    auto& first = world.SystemManager().SetSystem(std::make_unique<TraceSystem>("a", trace), GameLoopType::Update, 0);
    // OtherTraceSystem derives from TraceSystem but must not count as one, or the lookup of
    // TraceSystem below would find two.
    auto& other = world.SystemManager().SetSystem(std::make_unique<OtherTraceSystem>("b", trace), GameLoopType::Update, 0);
    EXPECT_EQ(world.SystemManager().GetSystem<TraceSystem>(), &first);
    EXPECT_EQ(world.SystemManager().GetSystem<OtherTraceSystem>(), &other);
    // Setting a system ties it to its world, which the systems in these tests reach through
    // World().
    EXPECT_EQ(&first.World(), &world);

    // The lookup spans loops and layers, so a second TraceSystem in the Draw loop is enough to
    // make the request ambiguous.
    world.SystemManager().SetSystem(std::make_unique<TraceSystem>("c", trace), GameLoopType::Draw, 1);
    try {
        world.SystemManager().GetSystem<TraceSystem>();
        FAIL() << "two systems of one type must be refused";
    } catch (const core::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "System list contains more than one element of type (anonymous namespace)::TraceSystem");
    }
}

TEST(SystemManager, RefusesNullSystemsAndChangesDuringAnUpdate) {
    std::vector<std::string> trace;
    EntityWorld world;
    // The empty pointer still has a system type, so the call compiles and is refused at run time.
    EXPECT_THROW(world.SystemManager().SetSystem(std::unique_ptr<TraceSystem>(), GameLoopType::Update, 0),
                 core::NullReferenceError);

    // A system that tries to add another while the world runs it.
    class Adder : public core::EntitySystemWithTime {
    public:
        using EntitySystemWithTime::Process;
        explicit Adder(std::vector<std::string>& trace) : trace_(trace) {}
        void Process(float) override {
            // Throws, because the world is walking its list of systems at this moment.
            World().SystemManager().SetSystem(std::make_unique<TraceSystem>("late", trace_), GameLoopType::Update, 0);
        }
        std::vector<std::string>& trace_;
    };
    world.SystemManager().SetSystem(std::make_unique<Adder>(trace), GameLoopType::Update, 0);
    // The refusal leaves Process and passes out of Update to the caller.
    EXPECT_THROW(world.Update(0.02f), core::InvalidOperationError);
    // The flag has to be reset on the way out of an exception too, or the world would go on
    // refusing new systems.
    EXPECT_FALSE(world.IsUpdating());
}

// Deletes one entity during its pass.
class DeletingSystem : public core::EntityProcessingSystemWithTime {
public:
    explicit DeletingSystem(int victim) : EntityProcessingSystemWithTime(Aspect::All<Health>(), true), victim_(victim) {}
    void Process(Entity& entity, float) override {
        if (entity.Id() != victim_) return;
        entity.Delete();
        entity.Delete();  // a second call changes nothing
        // Asks the world after the deletion but within the same update: the id must still lead to
        // this entity, now marked as deleting.
        reachableDuringUpdate = World().GetEntity(victim_) == &entity && entity.DeletingState();
    }
    // Stays false if the victim is not visited at all, so the test also notices a pass that missed
    // it.
    bool reachableDuringUpdate = false;

private:
    int victim_;
};

// Entity 1 is deleted in layer 1: layer 0 has seen it already, layer 2 must not see it, and both
// trace systems are told of the removal only once the last system is done.
TEST(EntityWorld, EntityDeletedDuringAnUpdateIsSkippedByLaterSystemsAndGoneAfterwards) {
    std::vector<std::string> trace;
    EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<TraceSystem>("before", trace, Aspect::All<Health>()), GameLoopType::Update, 0);
    auto& deleter = world.SystemManager().SetSystem(std::make_unique<DeletingSystem>(1), GameLoopType::Update, 1);
    world.SystemManager().SetSystem(std::make_unique<TraceSystem>("after", trace, Aspect::All<Health>()), GameLoopType::Update, 2);
    for (int i = 0; i < 3; ++i) {
        Entity& e = world.CreateEntity();
        e.AddComponent(Health{});
        e.SetGroup("enemies");
    }
    // The tag, and the group that all three share, show whether a removal also clears the records
    // of the other managers.
    world.GetEntity(1)->SetTag("b");

    world.Update(0.5f);
    EXPECT_TRUE(deleter.reachableDuringUpdate);
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "before:0@0.500000", "before:1@0.500000", "before:2@0.500000",
                                               "after", "after:0@0.500000", "after:2@0.500000",
                                               "before removed 1", "after removed 1"}));
    EXPECT_EQ(world.GetEntity(1), nullptr);
    EXPECT_EQ(world.TagManager().GetEntity("b"), nullptr);
    ASSERT_EQ(world.GroupManager().GetEntities("enemies").Count(), 2);
    // The list closes up: ids 0, 1, 2 become 0, 2, so index 1 now holds id 2.
    EXPECT_EQ(world.GroupManager().GetEntities("enemies")[1]->Id(), 2);
    ASSERT_EQ(world.EntityManager().ActiveEntities().Count(), 2);

    // A second update shows that the removal is announced only once and that the others are still
    // visited.
    trace.clear();
    world.Update(0.5f);
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "before:0@0.500000", "before:2@0.500000", "after",
                                               "after:0@0.500000", "after:2@0.500000"}));
}

TEST(EntityWorld, DeleteOutsideAnUpdateRemovesAtOnceAndTheFreedPlaceStartsClean) {
    std::vector<std::string> trace;
    EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<TraceSystem>("s", trace), GameLoopType::Update, 0);
    Entity& first = world.CreateEntity();
    // The entity is given state that differs from the defaults, so anything left behind in its
    // storage would show on the second one.
    first.AddComponent(Health(7));
    first.SetTag("m");
    first.SetGroup("a");
    first.SetIsEnabled(false);
    first.Delete();
    // No update is running, so this line is written within Delete itself. From here on the
    // reference must not be used, as its storage may serve the next entity.
    EXPECT_EQ(trace, (std::vector<std::string>{"s removed 0"}));
    EXPECT_EQ(world.GetEntity(0), nullptr);

    // The next entity may reuse the storage of the first but nothing of it.
    Entity& second = world.CreateEntity();
    // Ids count on even when storage is reused, so the old id does not come to name the new
    // entity.
    EXPECT_EQ(second.Id(), 1);
    EXPECT_FALSE(second.HasComponent<Health>());
    // A component the entity lacks is a null pointer, not an error.
    EXPECT_EQ(second.GetComponent<Health>(), nullptr);
    EXPECT_TRUE(second.Tag().empty());
    EXPECT_TRUE(second.Group().empty());
    EXPECT_TRUE(second.IsEnabled());
    EXPECT_FALSE(second.DeletingState());
    EXPECT_EQ(world.GroupManager().GetEntities("a").Count(), 0);
}

// Only systems with an OnRemoved of their own are told of removals, so the
// world must find every one of them, however it was set; a system with none
// between them changes nothing.
TEST(EntityWorld, EverySystemWithItsOwnOnRemovedIsToldInTheOrderSet) {
    class Quiet final : public core::EntitySystemWithTime {
    public:
        using EntitySystemWithTime::Process;
        void Process(float) override {}
    };
    std::vector<std::string> trace;
    EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<TraceSystem>("own", trace), GameLoopType::Update, 0);
    world.SystemManager().SetSystem(std::make_unique<Quiet>(), GameLoopType::Update, 0);
    // Handed over as a pointer to the base type: whether the system has an OnRemoved of its own
    // must be found from the object and not from the type of the pointer.
    world.SystemManager().SetSystem(std::unique_ptr<core::EntitySystem>(std::make_unique<TraceSystem>("as base", trace)),
                                    GameLoopType::Update, 0);
    // OtherTraceSystem declares no OnRemoved and inherits the one of TraceSystem, which counts
    // just the same.
    world.SystemManager().SetSystem(std::make_unique<OtherTraceSystem>("inherited", trace), GameLoopType::Update, 0);
    world.CreateEntity();
    world.CreateEntity();
    world.GetEntity(0)->Delete();
    EXPECT_EQ(trace, (std::vector<std::string>{"own removed 0", "as base removed 0", "inherited removed 0"}));
    trace.clear();
    // Removing everything tells the same systems in the same order; only entity 1 is left by now.
    world.EntityManager().RemoveAll();
    EXPECT_EQ(trace, (std::vector<std::string>{"own removed 1", "as base removed 1", "inherited removed 1"}));
}

TEST(EntityWorld, MarkingDeletingStateSkipsTheEntityWithoutRemovingIt) {
    std::vector<std::string> trace;
    EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<TraceSystem>("s", trace, Aspect::All<Health>()), GameLoopType::Update, 0);
    Entity& e = world.CreateEntity();
    e.AddComponent(Health{});
    // Sets the mark alone, without Delete: the systems pass over the entity, but its removal is
    // not asked for.
    e.SetDeletingState(true);
    world.Update(1.0f);
    // The lone name shows that the pass ran and skipped the entity.
    EXPECT_EQ(trace, (std::vector<std::string>{"s"}));
    EXPECT_EQ(world.GetEntity(0), &e);
    // The mark can be taken back, and the next pass visits the entity again.
    e.SetDeletingState(false);
    world.Update(1.0f);
    EXPECT_EQ(trace.back(), "s:0@1.000000");
}

TEST(EntityWorld, ProcessingSystemsTakeTheSimulationOrTheViewStep) {
    std::vector<std::string> trace;
    EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<TraceSystem>("sim", trace, Aspect::All<>(), true), GameLoopType::Update, 0);
    world.SystemManager().SetSystem(std::make_unique<TraceSystem>("view", trace, Aspect::All<>(), false), GameLoopType::Update, 1);
    world.CreateEntity();
    // No view step has been set yet, so the view system is handed 0.
    world.Update(0.25f);
    // Has to be set before the update that uses it: Update takes the simulation step and leaves
    // the view step as it is.
    world.SetViewDelta(0.125f);
    world.Update(0.25f);
    // 0.25 and 0.125 are exact in binary, so they compare equal without a tolerance and print
    // without rounding.
    EXPECT_EQ(world.SimDelta(), 0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"sim", "sim:0@0.250000", "view", "view:0@0.000000", "sim",
                                               "sim:0@0.250000", "view", "view:0@0.125000"}));
}

TEST(EntityWorld, EnableSwitchesStopSystems) {
    std::vector<std::string> trace;
    EntityWorld world;
    auto& a = world.SystemManager().SetSystem(std::make_unique<TraceSystem>("a", trace, Aspect::One<Health>()), GameLoopType::Update, 0);
    world.SystemManager().SetSystem(std::make_unique<TraceSystem>("b", trace, Aspect::One<Health>()), GameLoopType::Update, 0);
    // Stops the whole pass and not just the visits: the name, written before the first entity, is
    // missing too.
    a.enableUpdate = false;
    world.Update(0.1f);
    EXPECT_EQ(trace, (std::vector<std::string>{"b"}));
    // The world's own switch stops b as well, so the trace does not grow.
    world.enableUpdate = false;
    world.Update(0.3f);
    EXPECT_EQ(trace, (std::vector<std::string>{"b"}));
    EXPECT_EQ(world.SimDelta(), 0.3f) << "the step is still stored";
}

// Throws on the entity with the given id.
class ThrowingSystem : public core::EntityProcessingSystemWithTime {
public:
    ThrowingSystem(int failOn, std::vector<int>& seen)
        : EntityProcessingSystemWithTime(Aspect::All<>(), true), failOn_(failOn), seen_(seen) {}
    void Process(Entity& entity, float) override {
        seen_.push_back(entity.Id());
        // The deletion is asked for one entity before the throw, so it is still pending when the
        // pass breaks off.
        if (entity.Id() == 0) World().GetEntity(2)->Delete();
        if (entity.Id() == failOn_) throw core::InvalidOperationError("boom");
    }

private:
    int failOn_;
    std::vector<int>& seen_;
};

// With four entities and a failure on id 1, ids 2 and 3 are not visited and "later" does not run.
// Entity 2, deleted while 0 was processed, is removed all the same, and "later" is told of it.
TEST(EntityWorld, AnExceptionEndsThePassAndTheUpdateButDeletionsStillApply) {
    std::vector<std::string> trace;
    std::vector<int> seen;
    EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<ThrowingSystem>(1, seen), GameLoopType::Update, 0);
    world.SystemManager().SetSystem(std::make_unique<TraceSystem>("later", trace), GameLoopType::Update, 1);
    for (int i = 0; i < 4; ++i) world.CreateEntity();
    EXPECT_THROW(world.Update(0.02f), core::InvalidOperationError);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_EQ(trace, (std::vector<std::string>{"later removed 2"}));
    EXPECT_EQ(world.GetEntity(2), nullptr);
    EXPECT_FALSE(world.IsUpdating());
}

// Expects an int for the health and a std::string for the group, in that order. std::any_cast
// needs the exact type, so callers write std::string("a"); a bare literal would be held as const
// char* and end in std::bad_any_cast.
class Spawner : public core::IEntityTemplate {
public:
    Entity& BuildEntity(Entity& entity, EntityWorld& world, const core::TemplateArgs& args) override {
        entity.AddComponent(Health(std::any_cast<int>(args.at(0))));
        entity.SetGroup(std::any_cast<std::string>(args.at(1)));
        return entity;
    }
};

// Changes the entity before it fails, so the test can see whether the half-made state, here a tag,
// is undone.
class BrokenTemplate : public core::IEntityTemplate {
public:
    Entity& BuildEntity(Entity& entity, EntityWorld&, const core::TemplateArgs&) override {
        entity.SetTag("half");
        throw core::FormatError("bad args");
    }
};

TEST(EntityWorld, TemplatesBuildEntitiesByName) {
    EntityWorld world;
    world.SetEntityTemplate("hero", std::make_unique<Spawner>());
    Entity& hero = world.CreateEntityFromTemplate("hero", {42, std::string("a")});
    EXPECT_EQ(hero.GetComponent<Health>()->hp, 42);
    EXPECT_EQ(world.GroupManager().GetEntities("a").Count(), 1);

    try {
        world.SetEntityTemplate("hero", std::make_unique<Spawner>());
        FAIL() << "a duplicate name must be refused";
    } catch (const core::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Duplicated definition of id 'hero'");
    }
    // A null template is refused when it is set, not later when its name is used.
    EXPECT_THROW(world.SetEntityTemplate("none", nullptr), core::NullReferenceError);

    try {
        // The name must be checked before an entity is made: the two checks after this block look
        // for an extra entity and for a used-up id.
        world.CreateEntityFromTemplate("ghost", {});
        FAIL() << "an unknown name must be refused";
    } catch (const core::MissingEntityTemplateException& e) {
        EXPECT_STREQ(e.what(), "Entity template 'ghost' is not defined");
    }
    EXPECT_EQ(world.EntityManager().ActiveEntities().Count(), 1) << "no orphan entity for an unknown template";
    // The entity made here stays in the world and is the second of the two counted further down.
    EXPECT_EQ(world.CreateEntity().Id(), 1) << "no id consumed by the refused call";

    world.SetEntityTemplate("broken", std::make_unique<BrokenTemplate>());
    // The template's own exception reaches the caller with its type kept, and the entity it was
    // given is removed on the way.
    EXPECT_THROW(world.CreateEntityFromTemplate("broken"), core::FormatError);
    EXPECT_EQ(world.EntityManager().ActiveEntities().Count(), 2) << "the half-built entity is gone";
    // Removing the entity also frees the tag it had taken before the failure.
    EXPECT_EQ(world.TagManager().GetEntity("half"), nullptr);
}

TEST(EntityWorld, ClearRemovesEverythingAndWaitsForARunningUpdate) {
    std::vector<std::string> trace;
    EntityWorld world;

    class Clearer : public core::EntitySystemWithTime {
    public:
        using EntitySystemWithTime::Process;
        // Asks for the clear in the middle of an update, from a system that is itself among those
        // to be dropped, which is why the clear has to wait.
        void Process(float) override { World().Clear(); }
    };
    // Neither entity has Health, so in a pass the two trace systems can write only their names;
    // the removal lines come from OnRemoved, which does not depend on the aspect.
    world.SystemManager().SetSystem(std::make_unique<TraceSystem>("first", trace, Aspect::One<Health>()), GameLoopType::Update, 0);
    world.SystemManager().SetSystem(std::make_unique<Clearer>(), GameLoopType::Update, 1);
    world.SystemManager().SetSystem(std::make_unique<TraceSystem>("skipped", trace, Aspect::One<Health>()), GameLoopType::Update, 2);
    world.SetEntityTemplate("t", std::make_unique<Spawner>());
    world.CreateEntity().SetTag("m");
    world.CreateEntity().SetGroup("a");

    world.Update(0.02f);
    // "skipped" does not run, because the request ends the update, but it still hears of the
    // removals. So the entities go one after the other while the systems are still there, and the
    // systems go after them.
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "first removed 0", "skipped removed 0", "first removed 1",
                                               "skipped removed 1"}));
    EXPECT_EQ(world.EntityManager().ActiveEntities().Count(), 0);
    EXPECT_TRUE(world.SystemManager().Systems().empty());
    EXPECT_EQ(world.TagManager().GetEntity("m"), nullptr);
    EXPECT_EQ(world.GroupManager().GetEntities("a").Count(), 0);
    // The templates are cleared as well, so the name is unknown again.
    EXPECT_THROW(world.CreateEntityFromTemplate("t", {1, std::string("a")}), core::MissingEntityTemplateException);
    EXPECT_EQ(world.CreateEntity().Id(), 2) << "ids are not reused after a clear";
}

TEST(Entity, ComponentsAreStoredReplacedInPlaceAndAnnounced) {
    EntityWorld world;
    std::vector<std::string> events;
    // Receives the component in its final place. Comparing addresses shows that GetComponent
    // already finds it when it is announced; a handler called too early would record "missing".
    const auto handle = world.EntityManager().AddedComponentEvent.Add([&](Entity& entity, core::IComponent& component) {
        // Only Health and Position are added while this handler listens, so whatever is not Health
        // is labelled position.
        const bool health = dynamic_cast<Health*>(&component) != nullptr;
        const bool stored = health ? entity.GetComponent<Health>() == &component
                                   : entity.GetComponent<Position>() == &component;
        events.push_back(std::to_string(entity.Id()) + (health ? " health" : " position") + (stored ? " stored" : " missing"));
    });
    Entity& e = world.CreateEntity();
    EXPECT_FALSE(e.HasComponent<Health>());
    // The reference returned is to the component in the world's storage, not to the temporary
    // passed in.
    Health& stored = e.AddComponent(Health(3));
    e.AddComponent(Position(1.5f));
    // The new value is written where the old one was, so the reference taken before now reads 9 as
    // well.
    Health& replaced = e.AddComponent(Health(9));
    EXPECT_EQ(&stored, &replaced) << "a replaced component keeps its place";
    EXPECT_EQ(e.GetComponent<Health>()->hp, 9);
    EXPECT_EQ(e.GetComponent<Position>()->x, 1.5f);
    EXPECT_EQ(e.GetComponent<Velocity>(), nullptr);
    // A replacement is announced just like a first addition, hence the second health line.
    EXPECT_EQ(events, (std::vector<std::string>{"0 health stored", "0 position stored", "0 health stored"}));

    // With the handler gone, the next addition must leave the list at three events.
    world.EntityManager().AddedComponentEvent.Remove(handle);
    e.AddComponent(Position(2.0f));
    EXPECT_EQ(events.size(), 3u);
}

TEST(Entity, ComponentsKeepTheirAddressWhileTheWorldGrows) {
    EntityWorld world;
    std::vector<Position*> addresses;
    // Well past one storage page, with deletions in between so places are reused.
    for (int i = 0; i < 2000; ++i) {
        Entity& e = world.CreateEntity();
        addresses.push_back(&e.AddComponent(Position(static_cast<float>(i))));
        // Deletes the ids with remainder 2: at i = 3 it removes entity 2, and at i = 10 entity 9.
        // The place given up can then serve an entity made later in the loop.
        if (i % 7 == 3) world.GetEntity(i - 1)->Delete();
    }
    for (int i = 0; i < 2000; ++i) {
        Entity* e = world.GetEntity(i);
        // The address noted for a deleted entity is stale, so it is neither compared nor read.
        if (i % 7 == 2) {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        ASSERT_NE(e, nullptr) << i;
        // The pointer taken at creation must be the one found after all 2000 additions. The value
        // check below catches two entities that share a place.
        EXPECT_EQ(e->GetComponent<Position>(), addresses[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(e->GetComponent<Position>()->x, static_cast<float>(i)) << i;
    }
}

// A kind's table by slot is made when the kind is first stored and must
// cover the slots made before it and every slot made after it.
TEST(Entity, AKindFirstStoredLateFindsOnlyItsOwnOnEverySlotBeforeAndAfter) {
    EntityWorld world;
    for (int i = 0; i < 300; ++i) world.CreateEntity();
    // The first Health in this world goes to a slot in the middle of the 300 that were made before
    // the kind was known.
    world.GetEntity(151)->AddComponent(Health(151));
    for (int i = 0; i < 700; ++i) {
        Entity& e = world.CreateEntity();
        // Every hundredth entity gets one: i = 99 is id 399, then 499 and so on up to 999. Each is
        // given its own id as its health.
        if (i % 100 == 99) e.AddComponent(Health(e.Id()));
    }
    // Freed slots come back to later entities without a component of theirs.
    for (int id = 0; id < 1000; id += 3) world.GetEntity(id)->Delete();
    // More new entities than freed slots, so reuse can take up every one of them. Their ids start
    // at 1000 and they carry nothing.
    for (int i = 0; i < 400; ++i) world.CreateEntity();
    int carriers = 0;
    for (Entity* e : world.EntityManager().ActiveEntities()) {
        const Health* health = e->GetComponent<Health>();
        // Works out from the id alone who should carry Health. Deleted carriers are not met in
        // this walk, so they need no exception.
        const bool carries = e->Id() == 151 || (e->Id() >= 300 && e->Id() < 1000 && (e->Id() - 300) % 100 == 99);
        EXPECT_EQ(health != nullptr, carries) << e->Id();
        if (health != nullptr) {
            // Health equals id for each carrier, so a component found through the wrong slot shows
            // here.
            EXPECT_EQ(health->hp, e->Id());
        }
        // No Position is added in this world, and looking up such a kind must give null on every
        // slot.
        EXPECT_EQ(e->GetComponent<Position>(), nullptr) << e->Id();
        carriers += carries ? 1 : 0;
    }
    EXPECT_EQ(carriers, 5);  // 151, 499, 599, 799 and 899: 399, 699 and 999 were deleted
}

TEST(Aspect, AcceptsByComponentKinds) {
    EntityWorld world;
    // The four entities get ids 0 to 3 in the order made; the expected lists below name them by
    // id.
    Entity& none = world.CreateEntity();
    Entity& pos = world.CreateEntity();
    pos.AddComponent(Position{});
    Entity& posVel = world.CreateEntity();
    // Velocity goes in before Position, while the aspect names them the other way round: the order
    // must not matter.
    posVel.AddComponent(Velocity{});
    posVel.AddComponent(Position{});
    Entity& health = world.CreateEntity();
    health.AddComponent(Health{});

    struct Case {
        const char* label;
        Aspect aspect;
        std::vector<int> expected;
    };
    // All needs each kind it names, so with none named it accepts everyone, even entity 0 without
    // components. One is content with a single match: One<Velocity, Health> takes 2 for its
    // Velocity and 3 for its Health.
    const Case cases[] = {
        {"All of nothing", Aspect::All<>(), {0, 1, 2, 3}},
        {"All of one kind", Aspect::All<Position>(), {1, 2}},
        {"All of two kinds", Aspect::All<Position, Velocity>(), {2}},
        {"One of two kinds", Aspect::One<Velocity, Health>(), {2, 3}},
        {"One of a kind nobody has", Aspect::One<Velocity>(), {2}},
    };
    for (const Case& c : cases) {
        const core::Bag<Entity*> found = world.EntityManager().GetEntities(c.aspect);
        std::vector<int> ids;
        for (Entity* e : found) ids.push_back(e->Id());
        EXPECT_EQ(ids, c.expected) << c.label;
        // The result has room for at least 16 entities even when only one was found.
        EXPECT_GE(found.Capacity(), 16) << c.label;
    }
    // An aspect can also be asked about a single entity, without a search through the world.
    EXPECT_TRUE(Aspect::All<>().Interests(none));
}

TEST(TagManager, ATagNamesOneEntityAndFollowsItsHolder) {
    EntityWorld world;
    Entity& a = world.CreateEntity();
    Entity& b = world.CreateEntity();
    a.SetTag("m");
    EXPECT_EQ(world.TagManager().GetEntity("m"), &a);

    a.SetTag("x");  // the former tag is dropped
    EXPECT_EQ(world.TagManager().GetEntity("m"), nullptr);
    EXPECT_EQ(world.TagManager().GetEntity("x"), &a);

    b.SetTag("x");  // the latest holder wins and the former one loses it
    EXPECT_EQ(world.TagManager().GetEntity("x"), &b);
    // The former holder's own record is cleared too, so it does not claim a tag that the manager
    // now gives to b.
    EXPECT_TRUE(a.Tag().empty());

    a.Delete();  // removing the former holder leaves the new one registered
    EXPECT_EQ(world.TagManager().GetEntity("x"), &b);

    b.SetTag("");
    EXPECT_EQ(world.TagManager().GetEntity("x"), nullptr);
    EXPECT_FALSE(world.TagManager().IsRegistered("x"));
}

// The order of joining rules the list and not the id: c (id 2) joins before a (id 0), which gives
// 2, 0.
TEST(GroupManager, GroupsKeepJoiningOrderAndFollowChanges) {
    EntityWorld world;
    Entity& a = world.CreateEntity();
    Entity& b = world.CreateEntity();
    Entity& c = world.CreateEntity();
    c.SetGroup("a");
    a.SetGroup("a");
    b.SetGroup("e");
    auto ids = [&](const char* group) {
        std::vector<int> out;
        for (Entity* e : world.GroupManager().GetEntities(group)) out.push_back(e->Id());
        return out;
    };
    EXPECT_EQ(ids("a"), (std::vector<int>{2, 0}));
    // An entity is in one group at a time: joining "a" takes b out of "e" and puts it at the end
    // of "a".
    b.SetGroup("a");
    EXPECT_EQ(ids("a"), (std::vector<int>{2, 0, 1}));
    EXPECT_TRUE(ids("e").empty());
    c.SetGroup("");
    // The one who left was first; the rest move up and keep their order, so 2, 0, 1 becomes 0, 1.
    EXPECT_EQ(ids("a"), (std::vector<int>{0, 1}));
    // Asking for a group that nobody has joined gives an empty list and not an error.
    EXPECT_TRUE(ids("nobody").empty());
}

// Records the ids it processes and runs a hook on each.
class HookSystem : public core::EntityProcessingSystemWithTime {
public:
    // The hook is kept by value, the list by reference, since the test reads it after the update.
    HookSystem(std::vector<int>& seen, std::function<void(Entity&)> hook)
        : EntityProcessingSystemWithTime(Aspect::All<Health>(), true), seen_(seen), hook_(std::move(hook)) {}
    void Process(Entity& entity, float) override {
        // Recorded before the hook runs, so the entity counts as seen whatever the hook does to
        // the world.
        seen_.push_back(entity.Id());
        hook_(entity);
    }

private:
    std::vector<int>& seen_;
    std::function<void(Entity&)> hook_;
};

// Entities 0 and 2 start with Health, 1 and 3 without, and a pass moves up through the ids. Health
// given to 3 while 0 is processed lies ahead and joins; given to 1 while 2 is processed it lies
// behind and waits. An entity made during the pass waits as well, although its id 4 lies ahead.
TEST(EntityProcessingSystem, EntitiesThatJoinDuringAPassKeepTheIdOrder) {
    struct Case {
        const char* label;
        int at;  // the action runs once, while this entity is processed
        std::function<void(EntityWorld&)> action;
        std::vector<int> firstPass;
        std::vector<int> secondPass;
    };
    const Case cases[] = {
        {"a kind added ahead of the pass joins it", 0, [](EntityWorld& w) { w.GetEntity(3)->AddComponent(Health{}); },
         {0, 2, 3}, {0, 2, 3}},
        {"a kind added behind the pass waits for the next one", 2,
         [](EntityWorld& w) { w.GetEntity(1)->AddComponent(Health{}); }, {0, 2}, {0, 1, 2}},
        {"an entity made during the pass waits for the next one", 0,
         [](EntityWorld& w) { w.CreateEntity().AddComponent(Health{}); }, {0, 2}, {0, 2, 4}},
        {"a replaced component keeps its entity listed once", 0,
         [](EntityWorld& w) { w.GetEntity(0)->AddComponent(Health(5)); }, {0, 2}, {0, 2}},
        {"a kind outside the aspect changes nothing", 0, [](EntityWorld& w) { w.GetEntity(1)->AddComponent(Position{}); },
         {0, 2}, {0, 2}},
    };
    for (const Case& c : cases) {
        EntityWorld world;
        std::vector<int> seen;
        bool done = false;
        auto hook = [&](Entity& entity) {
            // The action fires once, on the chosen entity in the first pass. done stays set for
            // the second pass, which therefore shows the lasting effect of the action and not a
            // repetition of it.
            if (done || entity.Id() != c.at) return;
            done = true;
            c.action(world);
        };
        // Set before there are entities, so it learns of them one by one as they gain Health.
        world.SystemManager().SetSystem(std::make_unique<HookSystem>(seen, hook), GameLoopType::Update, 0);
        for (int i = 0; i < 4; ++i) {
            Entity& e = world.CreateEntity();
            if (i % 2 == 0) e.AddComponent(Health{});
        }
        world.Update(0.02f);
        EXPECT_EQ(seen, c.firstPass) << c.label;
        seen.clear();
        world.Update(0.02f);
        EXPECT_EQ(seen, c.secondPass) << c.label;
    }
}

TEST(EntityProcessingSystem, TheDeletingStateOfOneEntityOutlivesTheRemovalOfAnother) {
    std::vector<std::string> trace;
    EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<TraceSystem>("s", trace, Aspect::All<Health>()), GameLoopType::Update, 0);
    for (int i = 0; i < 3; ++i) world.CreateEntity().AddComponent(Health{});
    world.GetEntity(0)->SetDeletingState(true);
    world.GetEntity(1)->SetDeletingState(true);
    // Removed at once, since no update is running. Its mark has to go with it while the mark of
    // entity 0 stays.
    world.GetEntity(1)->Delete();
    // Drops the line about the removal of entity 1, so that only the passes are compared.
    trace.clear();
    world.Update(1.0f);
    // Entity 0 is still marked and is passed over, which leaves 2 as the only visit.
    EXPECT_EQ(trace, (std::vector<std::string>{"s", "s:2@1.000000"}));
    world.GetEntity(0)->SetDeletingState(false);
    world.Update(1.0f);
    // Once its mark is taken back, entity 0 is visited again, ahead of 2 as its id demands.
    EXPECT_EQ(trace, (std::vector<std::string>{"s", "s:2@1.000000", "s", "s:0@1.000000", "s:2@1.000000"}));
}

// Its move throws when asked to, as a component that fails to be stored.
struct Fragile : core::IComponent {
    explicit Fragile(bool failOnMove) : failOnMove(failOnMove) {}
    // Declaring a move constructor does away with the implicit copy, so storing a component has to
    // come through here. The flag is taken over from the source, so Fragile(true) can be built
    // without trouble and throws when it is moved into the storage.
    Fragile(Fragile&& other) : failOnMove(other.failOnMove) {
        if (failOnMove) throw core::InvalidOperationError("fragile");
    }
    bool failOnMove;
};

TEST(EntityProcessingSystem, AFailedReplacementTakesTheEntityOutOfTheSystems) {
    std::vector<std::string> trace;
    EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<TraceSystem>("s", trace, Aspect::All<Fragile>()), GameLoopType::Update, 0);
    Entity& e = world.CreateEntity();
    e.AddComponent(Fragile(false));
    world.Update(1.0f);
    // The former component is lost too: a replacement that fails leaves the entity with none of
    // the kind, not with the old one.
    EXPECT_THROW(e.AddComponent(Fragile(true)), core::InvalidOperationError);
    EXPECT_FALSE(e.HasComponent<Fragile>());
    EXPECT_EQ(e.GetComponent<Fragile>(), nullptr);
    world.Update(1.0f);
    // Entity 0 is visited in the first pass only; the last name stands alone because the failure
    // took the entity off the list.
    EXPECT_EQ(trace, (std::vector<std::string>{"s", "s:0@1.000000", "s"}));
}

// Adding a kind an entity lacks takes a shorter path once the world stores
// that kind; a component that fails to be stored must leave the entity as
// the longer path does, whichever one stored it.
TEST(EntityProcessingSystem, AComponentThatFailsToBeStoredLeavesTheEntityWithoutItsKind) {
    struct Case {
        const char* label;
        bool storedBefore;  // another entity of the world carries the kind already
        bool replacing;     // the entity carries the kind already
    };
    const Case cases[] = {
        {"the world's first of the kind", false, false},
        {"a kind the world stores", true, false},
        {"a replacement", true, true},
    };
    for (const Case& c : cases) {
        // Names the case in the message of every failed check below, so they need no label of
        // their own.
        SCOPED_TRACE(c.label);
        std::vector<std::string> trace;
        EntityWorld world;
        world.SystemManager().SetSystem(std::make_unique<TraceSystem>("s", trace, Aspect::All<Fragile>()),
                                        GameLoopType::Update, 0);
        int announced = 0;
        world.EntityManager().AddedComponentEvent.Add([&](Entity&, core::IComponent&) { ++announced; });
        // Gives the world a carrier of the kind, so e is entity 1 in these cases and entity 0 in
        // the first one.
        if (c.storedBefore) world.CreateEntity().AddComponent(Fragile(false));
        Entity& e = world.CreateEntity();
        if (c.replacing) e.AddComponent(Fragile(false));
        // Successful additions up to here are announced as well: 0, 1 and 2 of them in the three
        // cases. Only a change after this point counts.
        const int announcedBefore = announced;
        EXPECT_THROW(e.AddComponent(Fragile(true)), core::InvalidOperationError);
        EXPECT_EQ(announced, announcedBefore) << "a failed component is not announced";
        EXPECT_FALSE(e.HasComponent<Fragile>());
        EXPECT_EQ(e.GetComponent<Fragile>(), nullptr);
        trace.clear();
        world.Update(1.0f);
        const std::string visitOfE = "s:" + std::to_string(e.Id()) + "@1.000000";
        // Counts only the visits of e, because in two of the cases entity 0 carries the kind and
        // is visited in the same pass.
        EXPECT_EQ(std::count(trace.begin(), trace.end(), visitOfE), 0);

        // The kind can be stored again, and the entity then joins the system.
        e.AddComponent(Fragile(false));
        EXPECT_TRUE(e.HasComponent<Fragile>());
        trace.clear();
        world.Update(1.0f);
        // Exactly one visit: an entry left over from the failed attempt could make it two.
        EXPECT_EQ(std::count(trace.begin(), trace.end(), visitOfE), 1);
    }
}

// A world tells a system of a gained kind only when some system names it, so
// a system set late must make the kinds it names reach it from then on.
TEST(EntityProcessingSystem, ASystemSetLateListsTheEntitiesThatGainItsKindsAfterwards) {
    // One bit for each kind, so a case can name several at once: kHealth | kVelocity is 3.
    enum Kinds { kHealth = 1, kVelocity = 2, kPosition = 4 };
    // Adds the kinds in a fixed order, Health, Velocity, Position, and does nothing for 0.
    const auto add = [](Entity& e, int kinds) {
        if (kinds & kHealth) e.AddComponent(Health{});
        if (kinds & kVelocity) e.AddComponent(Velocity{});
        if (kinds & kPosition) e.AddComponent(Position{});
    };
    struct Case {
        const char* label;
        bool clearedFirst;  // a system naming every kind was set and the world cleared before
        Aspect aspect;
        int kindsBefore;  // gained before the system is set
        int kindsAfter;
        bool listed;
    };
    const Case cases[] = {
        {"every kind gained afterwards", false, Aspect::All<Health, Velocity>(), 0, kHealth | kVelocity, true},
        {"the last required kind gained afterwards", false, Aspect::All<Health, Velocity>(), kHealth, kVelocity, true},
        {"one of its alternatives gained afterwards", false, Aspect::One<Velocity, Position>(), kHealth, kPosition, true},
        {"a kind it does not name gained afterwards", false, Aspect::All<Health>(), 0, kVelocity, false},
        {"every kind gained before", false, Aspect::All<Health, Velocity>(), kHealth | kVelocity, 0, true},
        {"a kind gained afterwards in a cleared world", true, Aspect::All<Velocity>(), kHealth, kVelocity, true},
        {"a kind it does not name in a cleared world", true, Aspect::All<Health>(), 0, kVelocity | kPosition, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> trace;
        EntityWorld world;
        if (c.clearedFirst) {
            // The clear drops this system along with the kinds it names, so the one set later has
            // to make its own kinds known again.
            world.SystemManager().SetSystem(
                std::make_unique<TraceSystem>("old", trace, Aspect::All<Health, Velocity, Position>()),
                GameLoopType::Update, 0);
            add(world.CreateEntity(), kHealth | kVelocity | kPosition);
            world.Clear();
        }
        Entity& e = world.CreateEntity();
        add(e, c.kindsBefore);
        // Set while e is already there with kindsBefore. If those are enough, e is listed now; if
        // not, the kind that completes the set must bring it in. With All<Health, Velocity> and
        // Health held before, that is the Velocity added on the next line.
        world.SystemManager().SetSystem(std::make_unique<TraceSystem>("s", trace, c.aspect), GameLoopType::Update, 0);
        add(e, c.kindsAfter);
        // Drops the removal line that clearing the world leaves in the trace.
        trace.clear();
        world.Update(1.0f);
        // The id is read from e, as it is 1 and not 0 in a world that held an entity before the
        // clear.
        const std::vector<std::string> listed{"s", "s:" + std::to_string(e.Id()) + "@1.000000"};
        EXPECT_EQ(trace, c.listed ? listed : std::vector<std::string>{"s"}) << c.label;
    }
}

struct Counter : core::IComponent {
    explicit Counter(int count = 0) : count(count) {}
    int count;
};

// Adds the entity's health to its counter and records who it saw.
class TallySystem final : public core::ComponentProcessingSystem<TallySystem, Counter, Health> {
public:
    // false picks the view step, so the traces show the 0.5 from SetViewDelta and not the 0.02
    // given to Update.
    explicit TallySystem(std::vector<std::string>& trace) : ComponentProcessingSystem(false), trace_(trace) {}
    using ComponentProcessingSystem::Process;
    // Not an override: the base template knows this class through its first parameter and hands
    // over each listed entity with its components. They come in the order of the template list,
    // Counter and then Health, and a kind that is only read can be taken as const.
    void Process(Entity& entity, Counter& counter, const Health& health, float deltaTime) {
        // Writes to the stored counter, so the totals carry over from one pass to the next.
        counter.count += health.hp;
        trace_.push_back(std::to_string(entity.Id()) + "=" + std::to_string(counter.count) + "@" + std::to_string(deltaTime));
    }

private:
    std::vector<std::string>& trace_;
};

TEST(ComponentProcessingSystem, HandsEveryEntityOfItsKindsItsOwnComponentsInIdOrder) {
    std::vector<std::string> trace;
    EntityWorld world;
    world.SetViewDelta(0.5f);
    Entity& both = world.CreateEntity();
    both.AddComponent(Counter());
    both.AddComponent(Health(1));
    Entity& late = world.CreateEntity();
    late.AddComponent(Counter(100));
    Entity& reversed = world.CreateEntity();
    reversed.AddComponent(Health(2));
    reversed.AddComponent(Counter(10));
    // Entity 3 has no Counter, so it must not show up in any pass.
    world.CreateEntity().AddComponent(Health(7));

    // Registered after the entities: it lists those already there.
    auto& tally = world.SystemManager().SetSystem(std::make_unique<TallySystem>(trace), GameLoopType::Update, 0);
    world.Update(0.02f);
    // Entity 0 gives 0 + 1 = 1. Entity 2 gives 10 + 2 = 12, although its components were added in
    // the opposite order. Entity 1 has no Health yet.
    EXPECT_EQ(trace, (std::vector<std::string>{"0=1@0.500000", "2=12@0.500000"}));

    trace.clear();
    late.AddComponent(Health(3));   // joins in its id order, not at the end
    both.AddComponent(Health(20));  // replaced in place: the system sees the new one
    world.Update(0.02f);
    // 1 + 20 = 21 with the replaced Health, 100 + 3 = 103 for the entity that joined, and 12 + 2 =
    // 14.
    EXPECT_EQ(trace, (std::vector<std::string>{"0=21@0.500000", "1=103@0.500000", "2=14@0.500000"}));

    // One entity through the vtable, as a caller holding the base type would.
    trace.clear();
    // This overload gets only the entity and a step, so the system has to look up the components
    // itself. 14 + 2 gives 16, and the step is the one passed here instead of the view step.
    static_cast<core::EntityProcessingSystemWithTime&>(tally).Process(reversed, 0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"2=16@0.250000"}));
}

// Counts its entities' health like TallySystem; while it processes entity 0
// on its first pass it makes entities of its own kinds.
class SpawningTallySystem final : public core::ComponentProcessingSystem<SpawningTallySystem, Counter, Health> {
public:
    SpawningTallySystem(std::vector<std::string>& trace, int spawned)
        : ComponentProcessingSystem(true), trace_(trace), spawned_(spawned) {}
    using ComponentProcessingSystem::Process;
    void Process(Entity& entity, Counter& counter, const Health& health, float) {
        if (entity.Id() == 0 && spawned_ > 0) {
            // Counts spawned_ down to 0, so later passes make nothing more.
            for (; spawned_ > 0; --spawned_) {
                Entity& made = World().CreateEntity();
                made.AddComponent(Counter(1000));
                // The negative health keeps the new entities out of the trace, which takes only hp
                // above 0, and still leaves a mark: a visit turns their counter from 1000 into
                // 999.
                made.AddComponent(Health(-1));
            }
        }
        // Both references were handed over before the spawning, so the components of entity 0 must
        // not have moved while the storage grew.
        counter.count += health.hp;
        if (health.hp > 0) trace_.push_back(std::to_string(entity.Id()) + "=" + std::to_string(counter.count));
    }

private:
    std::vector<std::string>& trace_;
    int spawned_;
};

// Entities made inside a pass fill new storage pages, and the tables that
// find them grow: the entities the pass has yet to visit keep their own
// components, and the new ones wait for the next pass.
TEST(ComponentProcessingSystem, APassThatMakesManyEntitiesHandsTheRestTheirOwnComponents) {
    std::vector<std::string> trace;
    EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<SpawningTallySystem>(trace, 3000), GameLoopType::Update, 0);
    for (int i = 0; i < 3; ++i) {
        Entity& entity = world.CreateEntity();
        entity.AddComponent(Counter(10 * i));
        entity.AddComponent(Health(i + 1));
    }
    world.Update(0.02f);
    // Counter 10 * i plus health i + 1 gives 1, 12 and 23; components of another entity would give
    // other sums for 1 and 2.
    EXPECT_EQ(trace, (std::vector<std::string>{"0=1", "1=12", "2=23"}));
    // Ids 0 to 2 are the first three entities and 3 to 3002 the ones made in the pass, so this is
    // the last of them.
    EXPECT_EQ(world.GetEntity(3002)->GetComponent<Counter>()->count, 1000) << "made during the pass, not yet visited";

    trace.clear();
    world.Update(0.02f);
    EXPECT_EQ(trace, (std::vector<std::string>{"0=2", "1=14", "2=26"}));
    // One visit takes off 1. Had the first pass visited it as well, 998 would be left.
    EXPECT_EQ(world.GetEntity(3002)->GetComponent<Counter>()->count, 999);
}

// An entity that leaves leaves a hole in the system's list until a quarter
// are holes: the pass passes over it, and the entity that takes its place in
// the world is seen in its own id order.
TEST(ComponentProcessingSystem, PassesOverTheEntitiesThatLeftAndSeesTheOnesMadeSince) {
    std::vector<std::string> trace;
    EntityWorld world;
    world.SetViewDelta(0.5f);
    world.SystemManager().SetSystem(std::make_unique<TallySystem>(trace), GameLoopType::Update, 0);
    std::vector<Entity*> entities;
    for (int i = 0; i < 8; ++i) {
        Entity& entity = world.CreateEntity();
        entity.AddComponent(Counter());
        entity.AddComponent(Health(1));
        entities.push_back(&entity);
    }
    // One hole among eight entries is less than a quarter, so it stays in the list and the next
    // pass has to step over it.
    entities[1]->Delete();
    world.Update(0.02f);
    EXPECT_EQ(trace, (std::vector<std::string>{"0=1@0.500000", "2=1@0.500000", "3=1@0.500000", "4=1@0.500000",
                                               "5=1@0.500000", "6=1@0.500000", "7=1@0.500000"}));

    trace.clear();
    Entity& newcomer = world.CreateEntity();  // in the place the deleted one freed
    newcomer.AddComponent(Counter(40));
    newcomer.AddComponent(Health(2));
    world.Update(0.02f);
    // The newcomer has id 8 and comes last, with 40 + 2 = 42, although it took the place that
    // entity 1 had between 0 and 2.
    EXPECT_EQ(trace, (std::vector<std::string>{"0=2@0.500000", "2=2@0.500000", "3=2@0.500000", "4=2@0.500000",
                                               "5=2@0.500000", "6=2@0.500000", "7=2@0.500000", "8=42@0.500000"}));
}

// Components of three sizes, each knowing the entity it was made for, so a
// pass can tell whether it was handed the entity's own.
struct Small : core::IComponent {
    // The default of -1 matches no entity, as ids start at 0.
    explicit Small(int owner = -1) : owner(owner) {}
    int owner;
};
struct SmallPeer : core::IComponent {  // as large as Small
    explicit SmallPeer(int owner = -1) : owner(owner) {}
    int owner;
};
struct Mid : core::IComponent {  // 24 bytes: an odd part of 3, like Large's 7
    explicit Mid(int owner = -1) : owner(owner) {}
    int owner;
    // On a 64-bit platform 8 bytes for the virtual table pointer, 4 for owner and these 12 make up
    // the 24, which is 3 times 8.
    int padding[3] = {};
};
struct Large : core::IComponent {
    explicit Large(int owner = -1) : owner(owner) {}
    int owner;
    // Counted the same way, 8 + 4 + 100 makes 112 bytes, which is 7 times 16.
    char padding[100] = {};
};

// Checks that every component it is handed is the entity's own, and records
// the ids it sees.
template <class... Kinds>
class OwnerCheckSystem final : public core::ComponentProcessingSystem<OwnerCheckSystem<Kinds...>, Kinds...> {
public:
    explicit OwnerCheckSystem(std::vector<int>& seen)
        : core::ComponentProcessingSystem<OwnerCheckSystem<Kinds...>, Kinds...>(true), seen_(seen) {}
    using core::ComponentProcessingSystem<OwnerCheckSystem<Kinds...>, Kinds...>::Process;
    // The base hands over one reference for each kind, in the order of the template list, and then
    // the step, which is not used here.
    void Process(Entity& entity, Kinds&... components, float) {
        seen_.push_back(entity.Id());
        const auto check = [&entity](auto& component) {
            // Compares the component handed over with a separate lookup by kind. decltype yields a
            // reference type here, so the reference is stripped to get the kind itself.
            EXPECT_EQ(&component, entity.GetComponent<std::remove_reference_t<decltype(component)>>()) << entity.Id();
            // Catches the case in which the pass and the lookup agree on the same wrong component.
            EXPECT_EQ(component.owner, entity.Id());
        };
        (check(components), ...);
    }

private:
    std::vector<int>& seen_;
};

// A pass finds each entity's components from the slot it lives in, whatever
// the sizes and order of the kinds, once freed slots are taken again out of
// order and components replaced.
template <class... Kinds>
void CheckEveryEntityGetsItsOwnComponents() {
    // Declared before the world, so the list outlives the system that refers to it.
    std::vector<int> seen;
    EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<OwnerCheckSystem<Kinds...>>(seen), GameLoopType::Update, 0);
    // Gives an entity all four kinds, including those the system under test does not ask for, in
    // one of two opposite orders. Each component records the entity's id as its owner.
    const auto give = [](Entity& entity, bool reversed) {
        const int id = entity.Id();
        if (reversed) {
            entity.AddComponent(Large(id));
            entity.AddComponent(Mid(id));
            entity.AddComponent(SmallPeer(id));
            entity.AddComponent(Small(id));
        } else {
            entity.AddComponent(Small(id));
            entity.AddComponent(SmallPeer(id));
            entity.AddComponent(Mid(id));
            entity.AddComponent(Large(id));
        }
    };
    std::vector<Entity*> entities;
    for (int i = 0; i < 12; ++i) {
        entities.push_back(&world.CreateEntity());
        // Odd entities are filled in the reversed order, so neighbours received their components
        // in opposite orders.
        give(*entities.back(), i % 2 == 1);
    }
    // Slots freed in this order are taken again from the last freed.
    for (const int i : {3, 9, 0, 7}) entities[static_cast<std::size_t>(i)]->Delete();
    // Ids 0 to 11 without the deleted 0, 3, 7 and 9.
    std::vector<int> expected{1, 2, 4, 5, 6, 8, 10, 11};
    for (int i = 0; i < 4; ++i) {
        Entity& made = world.CreateEntity();
        give(made, i % 2 == 0);
        // The new ids, 12 to 15, go at the end of the expected list although their slots lie among
        // those of older entities.
        expected.push_back(made.Id());
    }
    // Index and id agree here, since the entities were made in a new world, and 5 is not among the
    // deleted ones.
    entities[5]->AddComponent(Mid(5));  // replaced in its place
    world.Update(0.02f);
    // The ids are compared last: the checks inside the system would pass trivially if it were
    // handed no entities.
    EXPECT_EQ(seen, expected);
}

TEST(ComponentProcessingSystem, FindsEachEntitysComponentsWhateverTheSizesAndOrderOfTheKinds) {
    // Each call builds a world of its own. These two take the same three kinds in opposite orders.
    CheckEveryEntityGetsItsOwnComponents<Small, Mid, Large>();
    CheckEveryEntityGetsItsOwnComponents<Large, Mid, Small>();
    CheckEveryEntityGetsItsOwnComponents<Mid, Large>();
    // Two kinds of equal size, which can be told apart by address and kind but not by their
    // layout.
    CheckEveryEntityGetsItsOwnComponents<Small, SmallPeer>();
    CheckEveryEntityGetsItsOwnComponents<Mid, SmallPeer, Small>();
    // A single kind, so each entity is found from one table only while the other three kinds are
    // stored beside it.
    CheckEveryEntityGetsItsOwnComponents<Large>();
}

}  // namespace
