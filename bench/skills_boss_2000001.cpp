// Boss 2000001's row barrage with three waves laying rows of packs for 1,000
// steps, beside its blood link with five homing shots chasing an enemy: ns
// and allocations per step of one cast on a caster among enemies.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "core_AllocationCounter.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/monsters/Monster2000001/Monster2000001Skill1.h"
#include "skills/monsters/Monster2000001/Monster2000001Skill8.h"
#include "skills_BareProjectileEntities.h"
#include "skills_CasterAmongEnemies.h"

namespace GAME_FILE_LOCAL {

using namespace skills;

constexpr int kEnemies = 20;
// 20 s of battle time per iteration at 0.02 s a step.
constexpr int kStepsPerIteration = 1000;
// 2 s of battle: more than the latest wave startup (0.3 s), the spawn and launch delays (0.5 s)
// and a shot's life (1 s) together.
constexpr int kWarmUpSteps = 100;
constexpr float kStep = 0.02f;

// Ends in the separator before a nested class name, so Element just appends the kind.
constexpr const char* kHint = "Assets.Scripts.Krel.Combat.Skills.Logic.Monster2000001.Monster2000001Skill1+";

// Wraps fields in a typed JSON element. The fields are the inside of an object, without its
// braces: kind "Pack" gives a "__type__" ending in "Monster2000001Skill1+Pack, krel" and puts the
// fields under "__value__".
std::string Element(const std::string& kind, const std::string& fields) {
    return std::string(R"({"__type__": ")") + kHint + kind + R"(, krel", "__value__": {)" + fields + "}}";
}

// Three waves, each laying a row every 0.5 s for the whole run: rows of two
// packs of three or three packs of five, appearing along the row.
std::string BarrageInfo() {
    // 100,000 rows at 0.5 s last 50,000 s, which is 2,500,000 steps or 2,500 iterations. The three
    // waves share this text.
    const std::string wave = R"("rowCount": 100000, "interval": 0.5, "size": {"x": 6, "y": 2}, "randomStep": 5,)"
                             R"( "rowPickingMode": 0, "delaySpawnProjectile": 0.2, "delayLaunchProjectile": 0.3)";
    // The waves differ in startup time and center alone. Starting 0.15 s apart with a 0.5 s
    // interval, they lay their rows on different steps instead of all at once.
    return R"({"packs": [)" + Element("Pack", R"("projectileCount": 3, "gapBetweenProjectile": 1)") + ", " +
           Element("Pack", R"("projectileCount": 5, "gapBetweenProjectile": 0.5)") + R"(], "rows": [)" +
           Element("Row", R"("packCount": 2, "gapBetweenPack": 2, "spawnMode": 1, "spawnDuration": 0.4)") + ", " +
           Element("Row", R"("packCount": 3, "gapBetweenPack": 1, "spawnMode": 4, "spawnDuration": 0.3,)"
                          R"( "packPickingMode": 2, "packList": "1,2")") +
           R"(], "waves": [)" + Element("Wave", R"("startupTime": 0, "center": {"x": 4, "y": 3}, )" + wave) + ", " +
           Element("Wave", R"("startupTime": 0.15, "center": {"x": 8, "y": 3}, )" + wave) + ", " +
           Element("Wave", R"("startupTime": 0.3, "center": {"x": 12, "y": 3}, )" + wave) + "]}";
}

// Builds a template from JSON in memory, with one component whose vfxType is the kind. The kind is
// pasted in unescaped, so it must hold no quotes or backslashes, and Value() is taken without a
// check, so the text has to stay parseable.
TemplateRef Marked(const std::string& kind) {
    const std::string path = "Effect/Skill/2000001_1/Bench" + kind;
    auto parsed = platform::engine::SceneTemplate::Parse(
        path, R"({"name": ")" + kind + R"(", "components": [{"type": "VfxNotAutoSpawn", "vfxType": ")" + kind + R"("}]})");
    return std::make_shared<SceneObjectTemplate>(path, std::move(parsed).Value());
}

std::unique_ptr<EventFrame> EffectFrame(const TemplateRef& effect) {
    return EventFrame::OfVfx(0.0f, {effect}, false, false, false, CoordinateOrigin::CasterPosition, {0.0f, 0.0f});
}

// Shots that live one second (the barrage's) or for ever without hitting
// anyone (the chasers').
std::unique_ptr<EventFrame> Shots(float timeToLive, bool hitsEnemies, float speed) {
    // EndlessDamage supplies the base fields; the lifetime and the hitbox rules are then replaced,
    // so those two come from the lines below.
    DamageFields fields = bench::EndlessDamage(ProjectileType::Ranger, {1.0f, 1.0f}, false);
    fields.timeToLive = timeToLive;
    fields.hitboxParams = HitboxParams(0, -1, 0, 5, hitsEnemies, false);
    RangerDamageFields ranger;
    ranger.rangerProjectileHitboxRadius = 0.3f;
    ranger.rangerProjectileVelocity = {speed, 0.0f};
    return EventFrame::OfDamageWithRangerProjectile(0.0f, std::move(fields), std::move(ranger));
}

// Owns one running cast and what it stands on. Members are destroyed in reverse order, so the
// skill goes first, then the services, and the scene holding the effect object after them.
class BossCast {
public:
    BossCast() { services.World().ShowEffectsOn(&scene.CreateObject("effect")); }

    // The config is filled in before the skill is built from the dependencies, and the frames are
    // added before OnCast, so the skill starts with its complete frame list. The skill is stored
    // last.
    template <class Kind>
    void Cast(const std::string& extras, std::vector<std::unique_ptr<EventFrame>> frames) {
        services.Config().skillStatsId = "2000001_1_1";
        services.Config().extras = extras;
        auto made = std::make_shared<Kind>(services.MakeDependencies());
        for (auto& frame : frames) made->AddEventFrame(std::move(frame));
        made->OnCast(services.Caster());
        skill = std::move(made);
    }
    // Needs an earlier Cast, as the skill pointer is null until then.
    void Step() { skill->Update(kStep); }
    std::size_t LiveProjectiles() const { return skill->Projectiles().size(); }

private:
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    bench::CasterAmongEnemies services{"monsters", "heroes", kEnemies};
    std::shared_ptr<Skill> skill;
};

void StepCast(benchmark::State& state, BossCast& cast) {
    for (int step = 0; step < kWarmUpSteps; ++step) cast.Step();
    // A snapshot at the end of the warm-up, not an average over the timed steps.
    const std::size_t projectiles = cast.LiveProjectiles();
    {
        // This scope has to close before the counters below are set, because they read the
        // allocs/iter value it leaves behind.
        bench::AllocationsPerIteration allocations(state);
        for (auto _ : state) {
            for (int step = 0; step < kStepsPerIteration; ++step) cast.Step();
        }
    }
    const double steps = static_cast<double>(state.iterations()) * kStepsPerIteration;
    // Rate and invert together give time per step: 10 iterations in 0.1 s are 10,000 steps, so 10
    // us each.
    state.counters["step"] = benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Divides the raw value by the steps here and leaves the division by iterations to the flag:
    // 5,000 allocations over 5 iterations become 5, then 1 per step.
    state.counters["allocs/step"] = benchmark::Counter(state.counters["allocs/iter"].value / kStepsPerIteration,
                                                       benchmark::Counter::kAvgIterations);
    state.counters["projectiles"] = static_cast<double>(projectiles);
}

void BM_Boss2000001RowBarrageOfThreeWavesStep(benchmark::State& state) {
    BossCast cast;
    std::vector<std::unique_ptr<EventFrame>> frames;
    // These shots expire after a second and may hit enemies, so projectiles keep leaving and
    // arriving while steps are timed.
    frames.push_back(Shots(1.0f, true, 4.0f));
    frames.push_back(EffectFrame(Marked("Startup")));
    frames.push_back(EffectFrame(Marked("Normal")));
    cast.Cast<Monster2000001::Monster2000001Skill1>(BarrageInfo(), std::move(frames));
    StepCast(state, cast);
}
BENCHMARK(BM_Boss2000001RowBarrageOfThreeWavesStep)->Unit(benchmark::kMicrosecond);

void BM_Boss2000001BloodLinkOfFiveChasersStep(benchmark::State& state) {
    BossCast cast;
    std::vector<std::unique_ptr<EventFrame>> frames;
    // A life of 1,000,000 s is 50 million steps, and hitting is off, so the chasers remain for the
    // whole run. The frame's own velocity is zero; the speed of 6 is given in the skill's extras.
    frames.push_back(Shots(1.0e6f, false, 0.0f));
    cast.Cast<Monster2000001::Monster2000001Skill8>(
        R"({"launchingIntervalInFrames": 3, "projectileCount": 5, "speed": 6, "maxSteeringForce": 1.5, "mass": 1,)"
        R"( "angleThreshold": 8, "initAngle": 45, "openAngle": 60, "minAngle": 10, "chaseMode": 1,)"
        R"( "isRecordPath": false})",
        std::move(frames));
    StepCast(state, cast);
}
BENCHMARK(BM_Boss2000001BloodLinkOfFiveChasersStep)->Unit(benchmark::kMicrosecond);

}  // namespace GAME_FILE_LOCAL
