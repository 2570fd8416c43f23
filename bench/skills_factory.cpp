// Building a skill at every cast: DefaultSkillFactory::Create of a skill with
// ten melee damage frames, beside cloning an already built list of the same
// ten frames (the least a cast could cost if frames were prebuilt).

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/fighters/AbsHeroData.h"
#include "config/stats/EntityAbilities.h"
#include "core_AllocationCounter.h"
#include "skills_QuietEnvironment.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/BuffFactory.h"
#include "skills/engine/EventFrameHandlers.h"
#include "skills/engine/MonsterSpawner.h"
#include "skills/engine/Skill.h"
#include "skills/engine/events/EventFrame.h"

namespace GAME_FILE_LOCAL {

using namespace skills;

constexpr int kFrames = 10;
// At namespace scope because OneSkillTable hands out a span that points straight at it.
const std::string kSkillId = "1002_1_1";

class QuietRandom final : public BattleRandom {
public:
    float RandomRange(float min, float) override { return min; }
    int32_t RandomRangeInteger(int32_t min, int32_t) override { return min; }
    bool RandomHit(float) override { return false; }
};

// A world no frame reaches: building a skill asks nothing of it.
class QuietWorld final : public bench::QuietEnvironment {
public:
    QuietWorld() : QuietEnvironment(random) {}

private:
    QuietRandom random;
};

class NoBuffs final : public BuffFactory {
public:
    bool Create(const EventFrame&, Character&, Character&, const SkillBuffPower&, std::shared_ptr<Modifier>&) override { return false; }
};

class NoSpawns final : public MonsterSpawner {
public:
    void Spawn(const std::string&, float, float, OnSpawnSuccess) override {}
};

class FixedConfig final : public Skill::Config {
public:
    float Duration() const override { return 1.0f; }
    float ChannelingDuration() const override { return 0.5f; }
    bool IsActiveSkill() const override { return true; }
};

// Adds no frames of its own, unlike a skill that queues them in its constructor, so the frames on
// a created skill are the ones the factory built from the records. The callbacks are empty because
// these benchmarks do not cast it.
class BenchSkill final : public Skill {
public:
    BenchSkill(QuietWorld& world, NoBuffs& buffs, NoSpawns& spawns, const EventFrameHandlers& handlers,
               std::shared_ptr<const Config> config)
        : Skill(buffs, {}, world, spawns, std::move(config), handlers) {}

    void OnFinish(Character&) override {}
    void OnProjectileHitTargets(Projectile&, std::span<Character* const>) override {}
    void OnProjectileHitObstacles(Projectile&, std::span<Obstacle* const>) override {}
    void PlayVfx(EventFrame&) override {}
    std::vector<std::shared_ptr<Projectile>> LaunchProjectiles(EventFrame&) override { return {}; }
    std::array<float, 2> InputIgnoreWindow() const override { return {0.0f, 0.0f}; }
};

// Returns the same stats whatever id is asked for, while FindSkillPlace recognises kSkillId alone.
class OneSkillTable final : public DefaultSkillFactory::FactoryMonsterConfig {
public:
    const config::AbsHeroConfig::SkillStats* FindSkillStatsById(const std::string&) override { return &stats; }
    // A view of one element over the global string, so listing the skills allocates nothing.
    std::span<const std::string> ListAllActiveAndPassiveSkills(int32_t, int32_t) override { return {&kSkillId, 1}; }
    std::optional<config::AbsHeroConfig::SkillListPlace> FindSkillPlace(int32_t, int32_t,
                                                                        const std::string& id) override {
        if (id != kSkillId) return std::nullopt;
        return config::AbsHeroConfig::SkillListPlace{true, 0};
    }
    float ShowSkillCooldown(const std::string&) override { return 1.0f; }

private:
    config::AbsHeroConfig::SkillStats stats;
};

class GoblinData final : public config::AbsHeroData {
public:
    // The same three numbers, in the same order, make up kSkillId.
    GoblinData() : AbsHeroData(1002, 1, 1) {}
    // This and the two getters below return null, so a skill class used with this data must not
    // read stats from it.
    std::unique_ptr<config::EntityAbilities> GetTotalStats() override { return nullptr; }
    std::shared_ptr<const config::HeroBasicStats> GetHeroBasicStats() override { return nullptr; }
    std::shared_ptr<const config::HeroLevelStats> GetHeroLevelStats() override { return nullptr; }
};

// A goblin's factory over one skill of ten melee strikes.
struct FactoryBench {
    // Wires one skill record, its class and the services into a factory. The registered lambda
    // captures this, and the services hold pointers to members, so a FactoryBench must stay where
    // it was constructed: a copy or a move would still refer to the old object.
    FactoryBench() {
        auto records = std::make_shared<SkillEventFrameConfig>();
        SkillConfig skill;
        skill.skillClassName = "DefaultMeleeSkill";
        skill.skillStatsId = kSkillId;
        for (int i = 0; i < kFrames; ++i) {
            EventFrameConfig efc;
            efc.eventType = static_cast<int32_t>(EventType::Damage);
            // Ten distinct frames in ascending order: 0, 3, 6 and so on to 27.
            efc.frame = 3 * i;
            efc.actionFrameConfig.meleeDimension = {2.0f, 1.0f};
            skill.eventFrameConfigs.push_back(std::move(efc));
        }
        records->EditSkillConfigs().push_back(std::move(skill));
        // The shipped classes are declared first, then the constructor for the one class name the
        // record uses. That name must match skillClassName above.
        DeclareShippedSkillClasses(classes);
        classes.Register(DefaultSkillFactory::ConstructSkillClassFullName("DefaultMeleeSkill"), [this](const Dependencies&) {
            return std::make_unique<BenchSkill>(world, buffs, spawns, handlers, config);
        });
        // Apart from the records, which are shared, these are plain pointers to members of this
        // struct.
        DefaultSkillFactory::Services services;
        services.monsterConfig = &table;
        services.skillEventFrameConfig = records;
        services.hd = &goblin;
        services.environment = &world;
        services.skillClasses = &classes;
        services.buffFactory = &buffs;
        factory = std::make_unique<DefaultSkillFactory>(std::move(services));
    }

    QuietWorld world;
    NoBuffs buffs;
    NoSpawns spawns;
    EventFrameHandlers handlers;
    std::shared_ptr<const Skill::Config> config = std::make_shared<FixedConfig>();
    OneSkillTable table;
    GoblinData goblin;
    SkillClassRegistry classes;
    // Declared last and so destroyed first, while the members it points to still exist.
    std::unique_ptr<DefaultSkillFactory> factory;
};

void BM_FactoryCreateTenFrameSkill(benchmark::State& state) {
    FactoryBench bench;
    // An untimed first build, so any work done just once, on first use, stays out of the figures.
    benchmark::DoNotOptimize(bench.factory->Create(kSkillId));
    // Declared after the bench and destroyed before it, so tearing down the factory is not
    // counted.
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        // The skill is released at the end of each iteration, so its destruction is timed along
        // with its construction.
        auto skill = bench.factory->Create(kSkillId);
        benchmark::DoNotOptimize(skill.get());
    }
}
BENCHMARK(BM_FactoryCreateTenFrameSkill);

void BM_CloneTenPrebuiltFrames(benchmark::State& state) {
    FactoryBench bench;
    // Keeps the skill alive for the whole run, as the list below is a reference taken from it. It
    // is never cast, so its frames are still pending when they are cloned.
    const auto built = bench.factory->Create(kSkillId);
    const auto& frames = built->PendingEventFrames();
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        std::vector<std::unique_ptr<EventFrame>> copies;
        // Sizes the vector in one allocation, so regrowth does not add to the cost of the clones.
        copies.reserve(frames.size());
        // This clone function is for melee damage frames, which fits because the records hold no
        // other kind. The copies are freed within the iteration, as the skill is in the benchmark
        // above.
        for (const auto& frame : frames) copies.push_back(EventFrame::CloneFromOtherDamageWithMeleeProjectile(*frame));
        benchmark::DoNotOptimize(copies.data());
    }
}
BENCHMARK(BM_CloneTenPrebuiltFrames);

}  // namespace
