/*
 * Makes battle draws that follow from the seed and the number of draws before them. The draw
 * methods all go through Next, which raises the count and reseeds the generator before the value
 * is taken, so an extra or skipped draw shifts the ones after it.
 */
#include "battle/SeededDraws.h"

#include "platform/engine/MonotonicClock.h"

namespace battle {

void SeededDraws::InitRandomSeed(int32_t randomSeed) {
    randomSeed_ = randomSeed;
    generator_.InitState(randomSeed);
}

#ifdef GAME_DEVELOPER_TOOLS
namespace {
// Shared by all SeededDraws objects and not owned, so the clock must outlive its use here; null
// leaves the draws repeatable.
const platform::engine::MonotonicClock* clockInDraws = nullptr;
}

void SeededDraws::MixClockIntoDraws(const platform::engine::MonotonicClock* clock) { clockInDraws = clock; }
#endif

platform::engine::Random& SeededDraws::Next() {
    ++count_;
    // Seed plus count wraps like the 32-bit sum it is.
    auto seed = static_cast<uint32_t>(randomSeed_) + static_cast<uint32_t>(count_);
#ifdef GAME_DEVELOPER_TOOLS
    if (clockInDraws) seed += static_cast<uint32_t>(clockInDraws->SecondsSinceStart() * 1e6);
#endif
    // With seed 100 and a count of 3 the generator restarts from 103.
    generator_.InitState(static_cast<int32_t>(seed));
    return generator_;
}

float SeededDraws::RandomRange(float min, float max) { return Next().Range(min, max); }

int32_t SeededDraws::RandomRangeInteger(int32_t min, int32_t max) { return Next().Range(min, max); }

platform::engine::Vector2 SeededDraws::InsideUnitCircle() { return Next().InsideUnitCircle(); }

platform::engine::Vector3 SeededDraws::InsideUnitSphere() { return Next().InsideUnitSphere(); }

platform::engine::Vector3 SeededDraws::OnUnitSphere() { return Next().OnUnitSphere(); }

}  // namespace battle
