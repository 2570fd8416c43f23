/*
 * Runs a small scripted world twice from one seed and checks that both runs agree after each step.
 * In a step one system spawns fighters, one moves them and one wounds them; the first and the last
 * draw from one shared random source, so the order of their draws is part of what is tested. The
 * state left after the step is folded into one hash, and the two lists of hashes are compared.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "core/ecs/EntityWorld.h"
#include "platform/engine/Random.h"

namespace GAME_FILE_LOCAL {

using core::Aspect;
using core::Entity;
using core::EntityWorld;
using core::GameLoopType;

struct Body : core::IComponent {
    Body(float x, float speed) : x(x), speed(speed) {}
    float x;
    float speed;
};
struct Life : core::IComponent {
    explicit Life(int hp) : hp(hp) {}
    int hp;
};

class MoveSystem : public core::EntityProcessingSystemWithTime {
public:
    MoveSystem() : EntityProcessingSystemWithTime(Aspect::All<Body>(), true) {}
    void Process(Entity& entity, float deltaTime) override {
        // The aspect lists only entities that carry Body, so the pointer is used without a check.
        Body& body = *entity.GetComponent<Body>();
        body.x += body.speed * deltaTime;
    }
};

// Hits random fighters; the fallen are deleted mid-update.
class HitSystem : public core::EntityProcessingSystemWithTime {
public:
    explicit HitSystem(platform::engine::Random& random)
        : EntityProcessingSystemWithTime(Aspect::All<Life>(), true), random_(random) {}
    void Process(Entity& entity, float) override {
        Life& life = *entity.GetComponent<Life>();
        life.hp -= random_.Range(0, 4);
        // The removal waits for the end of the update, so the hash taken after it no longer sees
        // this entity.
        if (life.hp <= 0) entity.Delete();
    }

private:
    platform::engine::Random& random_;
};

// Spawns a fighter now and then, at a random place and speed.
class SpawnSystem : public core::EntitySystemWithTime {
public:
    using EntitySystemWithTime::Process;
    explicit SpawnSystem(platform::engine::Random& random) : random_(random) {}
    void Process(float) override {
        // This draw happens on every step, even when nobody is spawned.
        if (random_.Value() > 0.3f) return;
        Entity& e = World().CreateEntity();
        e.AddComponent(Body(random_.Range(-10.0f, 10.0f), random_.Range(-2.0f, 2.0f)));
        e.AddComponent(Life(random_.Range(1, 12)));
        e.SetGroup(random_.Value() < 0.5f ? "a" : "e");
    }

private:
    platform::engine::Random& random_;
};

// Folds value in byte by byte from the lowest: 0x0102 feeds 0x02, then 0x01, then six zero bytes.
// The order of the calls matters to the result.
uint64_t Mix(uint64_t hash, uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        hash ^= (value >> (8 * i)) & 0xFF;
        hash *= 1099511628211ull;
    }
    return hash;
}

// One hash per step of everything the world holds.
std::vector<uint64_t> RunScript(int32_t seed, int steps) {
    // Declared before the world, so it outlives the systems that hold a reference to it.
    platform::engine::Random random(seed);
    EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<SpawnSystem>(random), GameLoopType::Update, 0);
    world.SystemManager().SetSystem(std::make_unique<MoveSystem>(), GameLoopType::Update, 1);
    world.SystemManager().SetSystem(std::make_unique<HitSystem>(random), GameLoopType::Update, 2);
    std::vector<uint64_t> trace;
    for (int step = 0; step < steps; ++step) {
        world.Update(0.02f);
        uint64_t hash = 14695981039346656037ull;
        for (Entity* e : world.EntityManager().ActiveEntities()) {
            hash = Mix(hash, static_cast<uint64_t>(e->Id()));
            // The bits are hashed instead of a rounded value, so the smallest difference in x
            // shows.
            hash = Mix(hash, std::bit_cast<uint32_t>(e->GetComponent<Body>()->x));
            hash = Mix(hash, static_cast<uint64_t>(e->GetComponent<Life>()->hp));
            hash = Mix(hash, e->Group() == "a" ? 1 : 2);
        }
        trace.push_back(hash);
    }
    return trace;
}

TEST(EntityWorldDeterminism, TheSameSeedGivesTheSameTraceStepByStep) {
    const std::vector<uint64_t> first = RunScript(12345, 600);
    const std::vector<uint64_t> second = RunScript(12345, 600);
    ASSERT_EQ(first.size(), second.size());
    // Stops at the first step that differs and names it.
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "step " << i;

    // The script really does something: another seed goes another way.
    EXPECT_NE(first, RunScript(54321, 600));
}

}  // namespace
