// Entities leaving and coming in numbers, inside and between updates: every
// system keeps passing over exactly the entities of its aspect in id order,
// and look-ups by id find exactly the entities in the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/ecs/EntityWorld.h"

namespace GAME_FILE_LOCAL {

using core::Aspect;
using core::Entity;
using core::EntityWorld;
using core::GameLoopType;

struct Health : core::IComponent {};
struct Speed : core::IComponent {};
// Its move throws when asked to, as a component that fails to be stored.
struct Fragile : core::IComponent {
    explicit Fragile(bool failOnMove) : failOnMove(failOnMove) {}
    Fragile(Fragile&& other) : failOnMove(other.failOnMove) {
        if (failOnMove) throw core::InvalidOperationError("fragile");
    }
    bool failOnMove;
};

// Records the ids of each pass and runs a hook on each entity.
class RecordingSystem final : public core::EntityProcessingSystemWithTime {
public:
    explicit RecordingSystem(Aspect aspect) : EntityProcessingSystemWithTime(aspect, true) {}
    void Process() override {
        seen.clear();
        EntityProcessingSystemWithTime::Process();
    }
    void Process(Entity& entity, float) override {
        seen.push_back(entity.Id());
        if (hook) hook(entity);
    }

    std::vector<int> seen;
    std::function<void(Entity&)> hook;
};

// Records the ids of each pass of a system over components, and checks that
// each entity is handed its own components.
template <class... Kinds>
class RecordingComponentSystem final : public core::ComponentProcessingSystem<RecordingComponentSystem<Kinds...>, Kinds...> {
public:
    RecordingComponentSystem() : core::ComponentProcessingSystem<RecordingComponentSystem<Kinds...>, Kinds...>(true) {}
    void Process() override {
        seen.clear();
        core::ComponentProcessingSystem<RecordingComponentSystem<Kinds...>, Kinds...>::Process();
    }
    using core::ComponentProcessingSystem<RecordingComponentSystem<Kinds...>, Kinds...>::Process;
    void Process(Entity& entity, Kinds&... components, float) {
        seen.push_back(entity.Id());
        const bool own = ((&components == entity.GetComponent<Kinds>()) && ...);
        EXPECT_TRUE(own) << entity.Id();
        if (hook) hook(entity);
    }

    std::vector<int> seen;
    std::function<void(Entity&)> hook;
};

// Deletes, on the next update, the entities whose ids it is given.
class ReaperSystem final : public core::EntitySystemWithTime {
public:
    void Process(float) override {
        for (const int id : victims) World().GetEntity(id)->Delete();
        victims.clear();
    }
    std::vector<int> victims;
};

std::vector<int> Ids(const core::Bag<Entity*>& entities) {
    std::vector<int> ids;
    for (const Entity* entity : entities) ids.push_back(entity ? entity->Id() : -1);
    return ids;
}

// A world driven at random for many steps beside a model of which entities
// it holds and which kinds each carries. Entities leave by the dozen, inside
// updates and between them, join the systems late (a kind added after they
// were made) and leave one system alone (a failed replacement), so the
// systems' lists get holes, have them closed up and refilled. The systems'
// aspects cover every way the world picks the systems to tell: every entity,
// kinds required (the lowest one added first or last), one of several kinds,
// and a system set while the world is full; systems over components keep
// their entities' components beside them. Entities are marked as being
// deleted and unmarked, which every system passes over while it lasts.
TEST(EntityChurn, EverySystemPassesOverExactlyItsEntitiesInIdOrder) {
    EntityWorld world;
    auto& healthy = world.SystemManager().SetSystem(std::make_unique<RecordingSystem>(Aspect::All<Health>()),
                                                    GameLoopType::Update, 0);
    auto& fast = world.SystemManager().SetSystem(std::make_unique<RecordingSystem>(Aspect::All<Health, Speed>()),
                                                 GameLoopType::Update, 1);
    auto& fragile = world.SystemManager().SetSystem(std::make_unique<RecordingSystem>(Aspect::One<Fragile, Speed>()),
                                                    GameLoopType::Update, 2);
    auto& reaper = world.SystemManager().SetSystem(std::make_unique<ReaperSystem>(), GameLoopType::Update, 3);
    auto& everyone =
        world.SystemManager().SetSystem(std::make_unique<RecordingSystem>(Aspect::All<>()), GameLoopType::Update, 0);
    // Speed, the lower kind of the two, is added before Fragile.
    auto& fastFragile = world.SystemManager().SetSystem(
        std::make_unique<RecordingSystem>(Aspect::All<Fragile, Speed>()), GameLoopType::Update, 0);
    auto& healthyComponents = world.SystemManager().SetSystem(std::make_unique<RecordingComponentSystem<Health>>(),
                                                              GameLoopType::Update, 1);
    auto& fastComponents = world.SystemManager().SetSystem(
        std::make_unique<RecordingComponentSystem<Speed, Health>>(), GameLoopType::Update, 2);
    RecordingSystem* late = nullptr;  // One<Speed>, set half-way
    struct Kinds {
        bool health = false, speed = false, fragile = false;
        bool marked = false;  // in the deleting state
    };
    std::map<int, Kinds> model;  // by id: the entities the world should hold
    std::mt19937 random(20);
    const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    const auto anyLiving = [&] {
        auto it = model.begin();
        std::advance(it, static_cast<long>(random() % model.size()));
        return it->first;
    };
    const auto expected = [&](auto accepts) {
        std::vector<int> ids;
        for (const auto& [id, kinds] : model) {
            if (!kinds.marked && accepts(kinds)) ids.push_back(id);
        }
        return ids;
    };

    for (int step = 0; step < 300; ++step) {
        if (step == 150) {
            late = &world.SystemManager().SetSystem(std::make_unique<RecordingSystem>(Aspect::One<Speed>()),
                                                    GameLoopType::Update, 0);
        }
        for (int i = 0; i < 8; ++i) {
            Entity& e = world.CreateEntity();
            Kinds& kinds = model[e.Id()];
            if ((kinds.health = chance(80))) e.AddComponent(Health{});
            if ((kinds.speed = chance(50))) e.AddComponent(Speed{});
            if ((kinds.fragile = chance(20))) e.AddComponent(Fragile(false));
        }
        for (int i = 0; i < 3 && !model.empty(); ++i) {
            const int id = anyLiving();
            Kinds& kinds = model[id];
            Entity& e = *world.GetEntity(id);
            if (!kinds.health) {
                e.AddComponent(Health{});
                kinds.health = true;
            } else if (kinds.fragile) {
                EXPECT_THROW(e.AddComponent(Fragile(true)), core::InvalidOperationError);
                kinds.fragile = false;
            }
        }
        for (int i = 0; i < 3 && !model.empty(); ++i) {
            const int id = anyLiving();
            Kinds& kinds = model[id];
            kinds.marked = !kinds.marked;
            world.GetEntity(id)->SetDeletingState(kinds.marked);
        }
        // Between updates: each leaves at once.
        for (int i = 0; i < 4 && !model.empty(); ++i) {
            const int id = anyLiving();
            world.GetEntity(id)->Delete();
            model.erase(id);
            ASSERT_EQ(world.GetEntity(id), nullptr);
        }
        // Inside the update: they leave when it ends, after every pass saw them.
        for (int i = 0; i < 5 && !model.empty(); ++i) {
            const int id = anyLiving();
            if (std::find(reaper.victims.begin(), reaper.victims.end(), id) == reaper.victims.end()) {
                reaper.victims.push_back(id);
            }
        }
        const std::vector<int> healthyIds = expected([](const Kinds& k) { return k.health; });
        const std::vector<int> fastIds = expected([](const Kinds& k) { return k.health && k.speed; });
        const std::vector<int> fragileIds = expected([](const Kinds& k) { return k.fragile || k.speed; });
        const std::vector<int> everyId = expected([](const Kinds&) { return true; });
        const std::vector<int> fastFragileIds = expected([](const Kinds& k) { return k.fragile && k.speed; });
        const std::vector<int> speedIds = expected([](const Kinds& k) { return k.speed; });
        for (const int id : reaper.victims) model.erase(id);

        world.Update(0.02f);

        ASSERT_EQ(healthy.seen, healthyIds) << "step " << step;
        ASSERT_EQ(fast.seen, fastIds) << "step " << step;
        ASSERT_EQ(fragile.seen, fragileIds) << "step " << step;
        ASSERT_EQ(everyone.seen, everyId) << "step " << step;
        ASSERT_EQ(fastFragile.seen, fastFragileIds) << "step " << step;
        ASSERT_EQ(healthyComponents.seen, healthyIds) << "step " << step;
        ASSERT_EQ(fastComponents.seen, fastIds) << "step " << step;
        if (late) {
            ASSERT_EQ(late->seen, speedIds) << "step " << step;
        }
        std::vector<int> living;
        for (const auto& [id, kinds] : model) living.push_back(id);
        ASSERT_EQ(Ids(world.EntityManager().ActiveEntities()), living) << "step " << step;
    }
    for (int id = 0; id < world.EntityManager().NextId(); ++id) {
        const Entity* found = world.GetEntity(id);
        if (model.count(id)) {
            ASSERT_NE(found, nullptr) << id;
            EXPECT_EQ(found->Id(), id);
        } else {
            EXPECT_EQ(found, nullptr) << id;
        }
    }
}

TEST(EntityChurn, LookUpByIdFindsOnlyEntitiesInTheWorld) {
    EntityWorld world;
    // Ids over several pages of the index, the first entity living on while
    // whole pages behind it empty and the places of the leavers are reused.
    for (int i = 0; i < 6000; ++i) world.CreateEntity();
    for (int id = 1; id < 4500; ++id) world.GetEntity(id)->Delete();
    Entity& reused = world.CreateEntity();
    Entity* const first = world.GetEntity(0);
    Entity* const oldestLater = world.GetEntity(4500);

    struct Case {
        const char* label;
        int32_t id;
        const Entity* found;
    };
    const Case cases[] = {
        {"a negative id", -1, nullptr},
        {"the smallest id", INT32_MIN, nullptr},
        {"an id not given yet", world.EntityManager().NextId(), nullptr},
        {"an id far beyond those given", 5'000'000, nullptr},
        {"the largest id", INT32_MAX, nullptr},
        {"a removed id beside the first", 1, nullptr},
        {"a removed id whose page emptied", 2000, nullptr},
        {"a removed id beside living ones", 4499, nullptr},
        {"the first id", 0, first},
        {"the oldest living id after the gap", 4500, oldestLater},
        {"the id of an entity in a reused place", 6000, &reused},
    };
    for (const Case& c : cases) EXPECT_EQ(world.GetEntity(c.id), c.found) << c.label;
    EXPECT_EQ(reused.Id(), 6000) << "ids are never reused, places are";
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id(), 0);

    // Every page emptied, then ids far on: the index starts again from them.
    world.EntityManager().RemoveAll();
    for (int id = 0; id <= 6000; ++id) ASSERT_EQ(world.GetEntity(id), nullptr) << id;
    for (int i = 0; i < 3000; ++i) world.CreateEntity();
    for (int id = 6001; id < 9001; ++id) {
        const Entity* found = world.GetEntity(id);
        ASSERT_NE(found, nullptr) << id;
        EXPECT_EQ(found->Id(), id);
    }
    EXPECT_EQ(world.GetEntity(0), nullptr);
}

// Looks its entity up by id when it is destroyed, as a component that
// tells others about its entity's end would.
struct LookingBack : core::IComponent {
    LookingBack(EntityWorld& world, int32_t id, std::vector<const Entity*>& found)
        : world(&world), id(id), found(&found) {}
    LookingBack(LookingBack&& other) noexcept : world(other.world), id(other.id), found(other.found) { other.found = nullptr; }
    ~LookingBack() override {
        if (found) found->push_back(world->GetEntity(id));
    }
    EntityWorld* world;
    int32_t id;
    std::vector<const Entity*>* found;  // null when moved from
};

// Tells, from the system's own notice, whether the leaving entity is still
// found by its id.
class FindingOnRemoval final : public core::EntityProcessingSystemWithTime {
public:
    FindingOnRemoval() : EntityProcessingSystemWithTime(Aspect::All<>(), true) {}
    void Process(Entity&, float) override {}
    void OnRemoved(Entity& entity) override { found.push_back(World().GetEntity(entity.Id()) == &entity); }
    std::vector<bool> found;
};

TEST(EntityChurn, ALeavingEntityIsFoundUntilTheSystemsAreToldAndNeverAgain) {
    std::vector<const Entity*> fromDestructors;  // outlives the world, whose last entities go with it
    EntityWorld world;
    auto& watcher = world.SystemManager().SetSystem(std::make_unique<FindingOnRemoval>(), GameLoopType::Update, 0);
    std::vector<Entity*> kept;
    // Enough ids that the pages of the first ones empty and are taken again
    // for later ids, so the kept entities' memory holds later entities too.
    for (int i = 0; i < 5000; ++i) {
        Entity& e = world.CreateEntity();
        e.AddComponent(LookingBack(world, e.Id(), fromDestructors));
        if (i % 1000 == 0) kept.push_back(&e);
        if (i >= 100) world.GetEntity(i - 100)->Delete();
    }
    EXPECT_EQ(watcher.found, std::vector<bool>(4900, true)) << "found by id while the systems are told";
    EXPECT_EQ(fromDestructors, std::vector<const Entity*>(4900, nullptr)) << "gone by the time its components go";
    // An entity that left never answers its id again, whatever now uses its memory.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_NE(kept[i]->Id(), static_cast<int32_t>(i * 1000)) << i;
        EXPECT_EQ(world.GetEntity(static_cast<int32_t>(i * 1000)), nullptr) << i;
    }
}

// The systems a clear dropped are told nothing more; those set after it see
// the entities made since, and only those, whatever their aspect.
TEST(EntityChurn, OnlyTheSystemsSetSinceAClearFollowTheEntities) {
    EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<RecordingSystem>(Aspect::All<Health>()), GameLoopType::Update, 0);
    world.SystemManager().SetSystem(std::make_unique<RecordingSystem>(Aspect::All<>()), GameLoopType::Update, 0);
    world.SystemManager().SetSystem(std::make_unique<RecordingSystem>(Aspect::One<Speed>()), GameLoopType::Update, 0);
    for (int i = 0; i < 4; ++i) world.CreateEntity().AddComponent(Health{});
    world.Clear();

    auto& healthy = world.SystemManager().SetSystem(std::make_unique<RecordingSystem>(Aspect::All<Health>()),
                                                    GameLoopType::Update, 0);
    auto& everyone =
        world.SystemManager().SetSystem(std::make_unique<RecordingSystem>(Aspect::All<>()), GameLoopType::Update, 0);
    for (int i = 0; i < 3; ++i) {
        Entity& e = world.CreateEntity();
        if (i != 1) e.AddComponent(Health{});
        e.AddComponent(Speed{});
    }
    world.GetEntity(6)->Delete();
    world.Update(0.02f);
    EXPECT_EQ(healthy.seen, (std::vector<int>{4}));
    EXPECT_EQ(everyone.seen, (std::vector<int>{4, 5}));
}

// Entities mostly leave oldest first, so the fronts of the systems' lists
// empty while their backs fill. After each step below every system passes
// over exactly its entities, each with its own components, and the world
// holds and finds exactly the living ones.
TEST(EntityChurn, ListsWhoseFrontsEmptyPassOverExactlyTheirEntities) {
    EntityWorld world;
    // First, so the entities it deletes are already skipped by the passes of
    // that update.
    auto& reaper = world.SystemManager().SetSystem(std::make_unique<ReaperSystem>(), GameLoopType::Update, 0);
    auto& healthy = world.SystemManager().SetSystem(std::make_unique<RecordingSystem>(Aspect::All<Health>()),
                                                    GameLoopType::Update, 0);
    auto& everyone =
        world.SystemManager().SetSystem(std::make_unique<RecordingSystem>(Aspect::All<>()), GameLoopType::Update, 0);
    auto& healthyComponents = world.SystemManager().SetSystem(std::make_unique<RecordingComponentSystem<Health>>(),
                                                              GameLoopType::Update, 0);
    auto& fragileComponents = world.SystemManager().SetSystem(
        std::make_unique<RecordingComponentSystem<Fragile, Health>>(), GameLoopType::Update, 0);
    struct Kinds {
        bool health = false, fragile = false;
    };
    std::map<int, Kinds> model;  // by id: the entities the world should hold
    const auto make = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Entity& e = world.CreateEntity();
            e.AddComponent(Health{});
            e.AddComponent(Fragile(false));
            model[e.Id()] = {true, true};
        }
    };
    const auto remove = [&](int first, int last) {
        for (int id = first; id <= last; ++id) {
            world.GetEntity(id)->Delete();
            model.erase(id);
        }
    };
    const auto expected = [&](auto accepts) {
        std::vector<int> ids;
        for (const auto& [id, kinds] : model) {
            if (accepts(kinds)) ids.push_back(id);
        }
        return ids;
    };
    world.CreateEntity();  // id 0, bare for now
    model[0] = {};
    make(40);

    struct Step {
        const char* label;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"the oldest listed leave between updates", [&] { remove(1, 5); }},
        {"an entity older than every listed one joins",
         [&] {
             world.GetEntity(0)->AddComponent(Health{});
             world.GetEntity(0)->AddComponent(Fragile(false));
             model[0] = {true, true};
         }},
        {"the entity at the front leaves one list and joins it again",
         [&] {
             EXPECT_THROW(world.GetEntity(0)->AddComponent(Fragile(true)), core::InvalidOperationError);
             world.GetEntity(0)->AddComponent(Fragile(false));
         }},
        {"the entity at the front leaves one list", [&] {
             EXPECT_THROW(world.GetEntity(0)->AddComponent(Fragile(true)), core::InvalidOperationError);
             model[0].fragile = false;
         }},
        {"the oldest leave inside an update",
         [&] {
             reaper.victims = {0, 6, 7};
             for (const int id : reaper.victims) model.erase(id);
         }},
        {"new entities join behind", [&] { make(6); }},
        {"a hole behind the front, then the front leaves up to it",
         [&] {
             remove(12, 12);
             remove(8, 11);
         }},
        {"enough leave for the holes to be closed up", [&] { remove(13, 30); }},
        {"every entity leaves", [&] { remove(31, 46); }},
        {"new entities after the lists emptied", [&] { make(3); }},
    };
    for (const Step& step : steps) {
        step.act();
        world.Update(0.02f);
        const std::vector<int> healthyIds = expected([](const Kinds& k) { return k.health; });
        EXPECT_EQ(healthy.seen, healthyIds) << step.label;
        EXPECT_EQ(healthyComponents.seen, healthyIds) << step.label;
        EXPECT_EQ(fragileComponents.seen, expected([](const Kinds& k) { return k.fragile; })) << step.label;
        EXPECT_EQ(everyone.seen, expected([](const Kinds&) { return true; })) << step.label;
        EXPECT_EQ(Ids(world.EntityManager().ActiveEntities()), expected([](const Kinds&) { return true; }))
            << step.label;
        for (int id = 0; id < world.EntityManager().NextId(); ++id) {
            const Entity* found = world.GetEntity(id);
            EXPECT_EQ(found ? found->Id() : -1, model.count(id) == 1 ? id : -1) << step.label;
        }
    }
}

// Entities leave oldest first, as they mostly do, between updates and inside
// them, while as many join, half of them during a pass over the list they
// join, and as many leave as soon as they came; each step one leaves from the
// middle, and some older than the newest listed join a list. Now and then the oldest and a middle one leave a list
// and join it again the next step. The places left at the fronts of the lists
// and of the active entities wait to be closed up until a joining entity
// needs their room, through many close-ups of lists small and big.
TEST(EntityChurn, EntitiesLeavingOldestFirstKeepEveryListExact) {
    struct Case {
        const char* label;
        int population;
        int churn;  // entities that leave and join each step
    };
    const Case cases[] = {
        {"a world smaller than a list's first rows", 12, 3},
        {"lists that grow past their first rows", 40, 7},
        {"lists of many hundreds", 1500, 97},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EntityWorld world;
        auto& reaper = world.SystemManager().SetSystem(std::make_unique<ReaperSystem>(), GameLoopType::Update, 0);
        auto& healthy = world.SystemManager().SetSystem(std::make_unique<RecordingSystem>(Aspect::All<Health>()),
                                                        GameLoopType::Update, 1);
        auto& fragileComponents = world.SystemManager().SetSystem(
            std::make_unique<RecordingComponentSystem<Fragile, Health>>(), GameLoopType::Update, 1);
        auto& fast =
            world.SystemManager().SetSystem(std::make_unique<RecordingSystem>(Aspect::All<Speed>()), GameLoopType::Update, 1);
        auto& everyone =
            world.SystemManager().SetSystem(std::make_unique<RecordingSystem>(Aspect::All<>()), GameLoopType::Update, 1);
        struct Kinds {
            bool fragile = true, speed = false;
        };
        std::map<int, Kinds> model;  // by id: the entities the world should hold
        const auto make = [&] {
            Entity& e = world.CreateEntity();
            e.AddComponent(Health{});
            e.AddComponent(Fragile(false));
            model[e.Id()] = {};
        };
        const auto expected = [&](auto accepts) {
            std::vector<int> ids;
            for (const auto& [id, kinds] : model) {
                if (accepts(kinds)) ids.push_back(id);
            }
            return ids;
        };
        const auto every = [](const Kinds&) { return true; };
        const auto at = [&](int place) { return std::next(model.begin(), place)->first; };
        for (int i = 0; i < c.population; ++i) make();
        int madeInPass = 0;
        healthy.hook = [&](Entity&) {
            if (madeInPass > 0) {
                --madeInPass;
                make();
            }
        };
        std::vector<int> rejoining;  // left the fragile list last step
        const int steps = 3 * c.population / c.churn + 10;
        for (int step = 0; step < steps; ++step) {
            // The oldest of them is at the front: its row was dropped when
            // the entities before it left.
            for (const int id : rejoining) {
                world.GetEntity(id)->AddComponent(Fragile(false));
                model[id].fragile = true;
            }
            rejoining.clear();
            for (int i = 0; i < c.churn / 2; ++i) {
                const int oldest = model.begin()->first;
                world.GetEntity(oldest)->Delete();
                model.erase(oldest);
            }
            const int fromTheMiddle = at(c.population / 3);
            world.GetEntity(fromTheMiddle)->Delete();
            model.erase(fromTheMiddle);
            // The newest first: the others join among the listed.
            for (int place = c.population / 2 + 2; place >= c.population / 2; --place) {
                const int gainer = at(place);
                if (model[gainer].speed) continue;
                world.GetEntity(gainer)->AddComponent(Speed{});
                model[gainer].speed = true;
            }
            auto kept = model.begin();
            for (int i = c.churn / 2; i < c.churn; ++i) reaper.victims.push_back((kept++)->first);
            if (step % 3 == 0) {
                rejoining.push_back(kept->first);
                rejoining.push_back(std::next(kept, c.population / 2)->first);
            }
            for (const int id : rejoining) {
                EXPECT_THROW(world.GetEntity(id)->AddComponent(Fragile(true)), core::InvalidOperationError);
                model[id].fragile = false;
            }
            for (const int id : reaper.victims) model.erase(id);
            for (int i = 0; i <= c.churn / 2; ++i) {
                make();
                world.CreateEntity().Delete();  // gone as soon as it came
            }
            const std::vector<int> healthyIds = expected(every);
            madeInPass = c.churn - c.churn / 2;

            world.Update(0.02f);

            ASSERT_EQ(healthy.seen, healthyIds) << "step " << step;
            ASSERT_EQ(fragileComponents.seen, expected([](const Kinds& k) { return k.fragile; })) << "step " << step;
            ASSERT_EQ(fast.seen, expected([](const Kinds& k) { return k.speed; })) << "step " << step;
            ASSERT_EQ(everyone.seen, expected(every)) << "step " << step;
            // Asking for them closes them up: asked only now and then.
            if (step % 5 == 4) {
                ASSERT_EQ(Ids(world.EntityManager().ActiveEntities()), expected(every)) << "step " << step;
            }
        }
        for (int id = 0; id < world.EntityManager().NextId(); ++id) {
            const Entity* found = world.GetEntity(id);
            ASSERT_EQ(found ? found->Id() : -1, model.count(id) == 1 ? id : -1);
        }
    }
}

TEST(EntityChurn, ARemovedEntityGetsBackItsPlaceInASystemWhenItRejoins) {
    EntityWorld world;
    auto& fragile = world.SystemManager().SetSystem(std::make_unique<RecordingSystem>(Aspect::All<Fragile>()),
                                                    GameLoopType::Update, 0);
    for (int i = 0; i < 8; ++i) world.CreateEntity().AddComponent(Fragile(false));
    Entity& second = *world.GetEntity(1);
    EXPECT_THROW(second.AddComponent(Fragile(true)), core::InvalidOperationError);
    world.Update(0.02f);
    EXPECT_EQ(fragile.seen, (std::vector<int>{0, 2, 3, 4, 5, 6, 7}));
    second.AddComponent(Fragile(false));
    world.Update(0.02f);
    EXPECT_EQ(fragile.seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(EntityChurn, EntitiesDeletedDuringAPassOutsideAnUpdateLeaveTheRestInOrder) {
    // A pass run by hand, not by the world's update: deletions apply at once.
    EntityWorld world;
    auto& healthy = world.SystemManager().SetSystem(std::make_unique<RecordingSystem>(Aspect::All<Health>()),
                                                    GameLoopType::Update, 0);
    for (int i = 0; i < 8; ++i) world.CreateEntity().AddComponent(Health{});
    healthy.hook = [&](Entity& entity) {
        if (entity.Id() == 2) {
            entity.Delete();
            world.GetEntity(5)->Delete();
            world.GetEntity(0)->Delete();
        }
    };
    healthy.Process();
    EXPECT_EQ(healthy.seen, (std::vector<int>{0, 1, 2, 3, 4, 6, 7}));
    healthy.hook = nullptr;
    world.Update(0.02f);
    EXPECT_EQ(healthy.seen, (std::vector<int>{1, 3, 4, 6, 7}));
}

TEST(EntityChurn, AWalkOverTheActiveEntitiesSeesNullWhereOneLeftUntilAskedAgain) {
    EntityWorld world;
    for (int i = 0; i < 8; ++i) world.CreateEntity();
    const core::Bag<Entity*>& active = world.EntityManager().ActiveEntities();
    std::vector<int> walked;
    for (int i = 0; i < active.Count(); ++i) {
        walked.push_back(active[i] ? active[i]->Id() : -1);
        if (i == 2) world.GetEntity(4)->Delete();
    }
    EXPECT_EQ(walked, (std::vector<int>{0, 1, 2, 3, -1, 5, 6, 7}));
    EXPECT_EQ(Ids(world.EntityManager().ActiveEntities()), (std::vector<int>{0, 1, 2, 3, 5, 6, 7}));
}

// A pass starts with no row to pass over (when it visits the rows without
// testing each), or with one that an earlier pass passed over already: an
// entity that left from the middle or one being deleted. A visit on the way
// deletes, marks, lists or makes entities. The pass by hand (outside an
// update, so deletions apply at once) and the next one see exactly the
// listed entities not being deleted, in id order, in a system over
// components and in one that reads only the entities.
TEST(EntityChurn, APassFollowsTheChangesItsOwnVisitsMake) {
    struct Start {
        const char* label;
        std::function<void(EntityWorld&)> prepare;  // entity 7 is never seen afterwards, or not at all
    };
    const Start starts[] = {
        {"nothing to pass over", nullptr},
        {"a hole", [](EntityWorld& w) { w.GetEntity(7)->Delete(); }},
        {"an entity being deleted", [](EntityWorld& w) { w.GetEntity(7)->SetDeletingState(true); }},
    };
    struct Case {
        const char* label;
        int at;  // the action runs while this entity is visited in the first pass
        std::function<void(EntityWorld&)> action;
        std::vector<int> firstPass;
        std::vector<int> nextPass;
    };
    const auto kill = [](EntityWorld& w, std::initializer_list<int> ids) {
        for (const int id : ids) w.GetEntity(id)->Delete();
    };
    // Entities 0 to 9 carry Health, all but 5.
    const Case cases[] = {
        {"an entity ahead leaves", 2, [&](EntityWorld& w) { kill(w, {4}); }, {0, 1, 2, 3, 6, 7, 8, 9},
         {0, 1, 2, 3, 6, 7, 8, 9}},
        {"an entity behind leaves", 3, [&](EntityWorld& w) { kill(w, {1}); }, {0, 1, 2, 3, 4, 6, 7, 8, 9},
         {0, 2, 3, 4, 6, 7, 8, 9}},
        {"the visited entity leaves", 3, [&](EntityWorld& w) { kill(w, {3}); }, {0, 1, 2, 3, 4, 6, 7, 8, 9},
         {0, 1, 2, 4, 6, 7, 8, 9}},
        {"the last entity leaves as it is visited", 9, [&](EntityWorld& w) { kill(w, {9}); },
         {0, 1, 2, 3, 4, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 6, 7, 8}},
        // The front moves past the hole just made, which the pass has yet
        // to reach.
        {"the front leaves right after the entity behind it", 0, [&](EntityWorld& w) { kill(w, {1, 0}); },
         {0, 2, 3, 4, 6, 7, 8, 9}, {2, 3, 4, 6, 7, 8, 9}},
        {"enough leave for the holes to be closed up", 2, [&](EntityWorld& w) { kill(w, {3, 4, 6}); },
         {0, 1, 2, 7, 8, 9}, {0, 1, 2, 7, 8, 9}},
        {"an entity ahead is being deleted", 2, [](EntityWorld& w) { w.GetEntity(4)->SetDeletingState(true); },
         {0, 1, 2, 3, 6, 7, 8, 9}, {0, 1, 2, 3, 6, 7, 8, 9}},
        {"an entity ahead is being deleted no longer", 2,
         [](EntityWorld& w) {
             w.GetEntity(4)->SetDeletingState(true);
             w.GetEntity(4)->SetDeletingState(false);
         },
         {0, 1, 2, 3, 4, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 6, 7, 8, 9}},
        {"an entity ahead joins", 2, [](EntityWorld& w) { w.GetEntity(5)->AddComponent(Health{}); },
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"an entity behind joins", 6, [](EntityWorld& w) { w.GetEntity(5)->AddComponent(Health{}); },
         {0, 1, 2, 3, 4, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"an entity made during the pass", 2, [](EntityWorld& w) { w.CreateEntity().AddComponent(Health{}); },
         {0, 1, 2, 3, 4, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10}},
    };
    const auto withoutSeven = [](std::vector<int> ids) {
        ids.erase(std::remove(ids.begin(), ids.end(), 7), ids.end());
        return ids;
    };
    const auto run = [&](auto makeSystem, const char* systemLabel) {
        for (const Start& start : starts) {
            for (const Case& c : cases) {
                EntityWorld world;
                auto& system = world.SystemManager().SetSystem(makeSystem(), GameLoopType::Update, 0);
                for (int i = 0; i < 10; ++i) {
                    Entity& e = world.CreateEntity();
                    if (i != 5) e.AddComponent(Health{});
                }
                if (start.prepare) start.prepare(world);
                system.Process();
                bool done = false;
                system.hook = [&](Entity& entity) {
                    if (done || entity.Id() != c.at) return;
                    done = true;
                    c.action(world);
                };
                system.Process();
                const std::vector<int> firstPass = start.prepare ? withoutSeven(c.firstPass) : c.firstPass;
                EXPECT_EQ(system.seen, firstPass) << systemLabel << ", " << start.label << ": " << c.label;
                system.Process();
                const std::vector<int> nextPass = start.prepare ? withoutSeven(c.nextPass) : c.nextPass;
                EXPECT_EQ(system.seen, nextPass) << systemLabel << ", " << start.label << ": " << c.label;
            }
        }
    };
    run([] { return std::make_unique<RecordingComponentSystem<Health>>(); }, "over components");
    run([] { return std::make_unique<RecordingSystem>(Aspect::All<Health>()); }, "over entities");
}

// The entities being deleted are passed over however they came to be in the
// list, in a list with no hole from its front on (whose pass tests no row)
// and in one with a hole that an earlier pass passed over already.
TEST(EntityChurn, EntitiesBeingDeletedArePassedOverHoweverTheyJoinedTheList) {
    struct Start {
        const char* label;
        bool holeAtSeven;
    };
    const Start starts[] = {{"no hole", false}, {"a hole an earlier pass passed over", true}};
    struct Case {
        const char* label;
        std::function<void(EntityWorld&)> act;
        std::vector<int> pass;
    };
    const auto mark = [](EntityWorld& w, int id) { w.GetEntity(id)->SetDeletingState(true); };
    // Entities 0 to 8 carry Fragile, all but 5.
    const Case cases[] = {
        {"marked while listed", [&](EntityWorld& w) { mark(w, 3); }, {0, 1, 2, 4, 6, 7, 8}},
        {"marked, then listed as the newest",
         [&](EntityWorld& w) {
             Entity& newest = w.CreateEntity();
             newest.SetDeletingState(true);
             newest.AddComponent(Fragile(false));
         },
         {0, 1, 2, 3, 4, 6, 7, 8}},
        {"marked, then listed among older ones",
         [&](EntityWorld& w) {
             mark(w, 5);
             w.GetEntity(5)->AddComponent(Fragile(false));
         },
         {0, 1, 2, 3, 4, 6, 7, 8}},
        {"marked, then unlisted and listed again in its own place",
         [&](EntityWorld& w) {
             mark(w, 3);
             EXPECT_THROW(w.GetEntity(3)->AddComponent(Fragile(true)), core::InvalidOperationError);
             w.GetEntity(3)->AddComponent(Fragile(false));
         },
         {0, 1, 2, 4, 6, 7, 8}},
        {"marked, and the front leaves",
         [&](EntityWorld& w) {
             mark(w, 4);
             w.GetEntity(0)->Delete();
         },
         {1, 2, 3, 6, 7, 8}},
        {"marked, and one marked before it leaves",
         [&](EntityWorld& w) {
             mark(w, 0);
             mark(w, 4);
             w.GetEntity(0)->Delete();
         },
         {1, 2, 3, 6, 7, 8}},
        {"marked, and enough leave for the holes to be closed up",
         [&](EntityWorld& w) {
             mark(w, 4);
             w.GetEntity(1)->Delete();
             w.GetEntity(2)->Delete();
         },
         {0, 3, 6, 7, 8}},
        {"marked, and the front leaves up to a hole",
         [&](EntityWorld& w) {
             mark(w, 6);
             w.GetEntity(1)->Delete();
             w.GetEntity(0)->Delete();
         },
         {2, 3, 4, 7, 8}},
    };
    for (const Start& start : starts) {
        for (const Case& c : cases) {
            EntityWorld world;
            auto& system = world.SystemManager().SetSystem(std::make_unique<RecordingComponentSystem<Fragile>>(),
                                                           GameLoopType::Update, 0);
            for (int i = 0; i < 9; ++i) {
                Entity& e = world.CreateEntity();
                if (i != 5) e.AddComponent(Fragile(false));
            }
            std::vector<int> pass = c.pass;
            if (start.holeAtSeven) {
                world.GetEntity(7)->Delete();
                world.Update(0.02f);
                pass.erase(std::remove(pass.begin(), pass.end(), 7), pass.end());
            }
            c.act(world);
            world.Update(0.02f);
            EXPECT_EQ(system.seen, pass) << start.label << ": " << c.label;
        }
    }
}


// Gives entity heir Speed when entity mourned leaves, as a system that hands
// one entity's part to another on its removal would.
class BequeathingSystem final : public core::EntitySystemWithTime {
public:
    void Process(float) override {}
    void OnRemoved(Entity& entity) override {
        if (entity.Id() == mourned) World().GetEntity(heir)->AddComponent(Speed{});
    }
    int mourned = -1;
    int heir = -1;
};

// The world of the test below: systems over entities of Health, Speed and
// Fragile and over every entity, and one that hands on Speed.
struct BetweenUpdatesWorld {
    EntityWorld world;
    RecordingComponentSystem<Health, Speed>& both = Set<RecordingComponentSystem<Health, Speed>>();
    RecordingSystem& everyone = Set<RecordingSystem>(Aspect::All<>());
    RecordingSystem& healthy = Set<RecordingSystem>(Aspect::All<Health>());
    RecordingComponentSystem<Fragile>& fragile = Set<RecordingComponentSystem<Fragile>>();
    BequeathingSystem& bequeathing = Set<BequeathingSystem>();

    template <class System, class... Args>
    System& Set(Args... args) {
        return world.SystemManager().SetSystem(std::make_unique<System>(args...), GameLoopType::Update, 0);
    }
    Entity& Make(bool withSpeed) {
        Entity& e = world.CreateEntity();
        e.AddComponent(Health{});
        if (withSpeed) e.AddComponent(Speed{});
        return e;
    }
};
// Between updates no pass runs, so the entities that gain kinds then join
// the systems' lists when the next pass starts. Whatever happens to them in
// between, the next update's passes see exactly the entities of their aspect
// in id order, each once and with its own components. Entities 0 to 5 carry
// Health, the even ones Speed too, and have been through an update.
TEST(EntityChurn, EntitiesChangedBetweenUpdatesJoinTheListsBeforeTheNextPass) {
    struct Case {
        const char* label;
        std::function<void(BetweenUpdatesWorld&)> act;
        std::vector<int> both;
        std::vector<int> healthy;
        std::vector<int> fragile;
    };
    const Case cases[] = {
        {"made", [](BetweenUpdatesWorld& w) { w.Make(true), w.Make(false); }, {0, 2, 4, 6}, {0, 1, 2, 3, 4, 5, 6, 7}, {}},
        {"made bare", [](BetweenUpdatesWorld& w) { w.world.CreateEntity(); }, {0, 2, 4}, {0, 1, 2, 3, 4, 5}, {}},
        {"made bare and deleted", [](BetweenUpdatesWorld& w) { w.world.CreateEntity().Delete(); }, {0, 2, 4},
         {0, 1, 2, 3, 4, 5}, {}},
        {"made and deleted, its slot taken by the next",
         [](BetweenUpdatesWorld& w) {
             w.Make(true).Delete();
             w.Make(true);
         },
         {0, 2, 4, 7}, {0, 1, 2, 3, 4, 5, 7}, {}},
        {"an older one gains a kind", [](BetweenUpdatesWorld& w) { w.world.GetEntity(1)->AddComponent(Speed{}); }, {0, 1, 2, 4},
         {0, 1, 2, 3, 4, 5}, {}},
        {"an older one gains a kind after a newer one is made",
         [](BetweenUpdatesWorld& w) {
             w.Make(true);
             w.world.GetEntity(3)->AddComponent(Speed{});
         },
         {0, 2, 3, 4, 6}, {0, 1, 2, 3, 4, 5, 6}, {}},
        {"made and being deleted", [](BetweenUpdatesWorld& w) { w.Make(true).SetDeletingState(true); }, {0, 2, 4},
         {0, 1, 2, 3, 4, 5}, {}},
        {"made, being deleted and then no longer",
         [](BetweenUpdatesWorld& w) {
             Entity& e = w.Make(true);
             e.SetDeletingState(true);
             e.SetDeletingState(false);
         },
         {0, 2, 4, 6}, {0, 1, 2, 3, 4, 5, 6}, {}},
        {"made, its kind lost to a failed replacement",
         [](BetweenUpdatesWorld& w) {
             Entity& e = w.Make(false);
             e.AddComponent(Fragile(false));
             EXPECT_THROW(e.AddComponent(Fragile(true)), core::InvalidOperationError);
         },
         {0, 2, 4}, {0, 1, 2, 3, 4, 5, 6}, {}},
        {"made with a kind that stays", [](BetweenUpdatesWorld& w) { w.Make(false).AddComponent(Fragile(false)); }, {0, 2, 4},
         {0, 1, 2, 3, 4, 5, 6}, {6}},
        {"given a kind by the removal of another",
         [](BetweenUpdatesWorld& w) {
             w.bequeathing.mourned = 3;
             w.bequeathing.heir = 5;
             w.world.GetEntity(3)->Delete();
         },
         {0, 2, 4, 5}, {0, 1, 2, 4, 5}, {}},
        {"seen by a pass run by hand first",
         [](BetweenUpdatesWorld& w) {
             w.Make(true);
             w.both.Process();
             EXPECT_EQ(w.both.seen, (std::vector<int>{0, 2, 4, 6}));
             w.world.GetEntity(1)->AddComponent(Speed{});
         },
         {0, 1, 2, 4, 6}, {0, 1, 2, 3, 4, 5, 6}, {}},
        {"seen by a system set in the meantime",
         [](BetweenUpdatesWorld& w) {
             w.Make(true);
             auto& late = w.Set<RecordingComponentSystem<Health, Speed>>();
             w.world.GetEntity(1)->AddComponent(Speed{});
             w.world.Update(0.02f);
             EXPECT_EQ(late.seen, (std::vector<int>{0, 1, 2, 4, 6}));
             w.Make(true);
         },
         {0, 1, 2, 4, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7}, {}},
    };
    for (const Case& c : cases) {
        BetweenUpdatesWorld w;
        for (int i = 0; i < 6; ++i) w.Make(i % 2 == 0);
        w.world.Update(0.02f);
        c.act(w);
        w.world.Update(0.02f);
        EXPECT_EQ(w.both.seen, c.both) << c.label;
        EXPECT_EQ(w.healthy.seen, c.healthy) << c.label;
        EXPECT_EQ(w.fragile.seen, c.fragile) << c.label;
        std::vector<int> notBeingDeleted;
        for (const Entity* e : w.world.EntityManager().ActiveEntities()) {
            if (!e->DeletingState()) notBeingDeleted.push_back(e->Id());
        }
        EXPECT_EQ(w.everyone.seen, notBeingDeleted) << c.label;
    }
}

// An entity that left while waiting to join the lists leaves its object to a
// later one, which waits under its own id: the later one joins, once.
TEST(EntityChurn, AnEntityMadeInTheObjectOfOneThatLeftWaitingJoinsTheLists) {
    EntityWorld world;
    auto& healthy = world.SystemManager().SetSystem(std::make_unique<RecordingSystem>(Aspect::All<Health>()),
                                                    GameLoopType::Update, 0);
    std::vector<Entity*> first;
    for (int i = 0; i < 1024; ++i) {
        first.push_back(&world.CreateEntity());
        first.back()->AddComponent(Health{});
    }
    for (Entity* e : first) e->Delete();
    Entity& later = world.CreateEntity();
    ASSERT_EQ(&later, first.front()) << "the ids' places are reused as the test means";
    later.AddComponent(Health{});
    world.Update(0.02f);
    EXPECT_EQ(healthy.seen, (std::vector<int>{1024}));
}

}  // namespace
