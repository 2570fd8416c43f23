#include "battle/SeededDraws.h"

namespace battle {

void SeededDraws::InitRandomSeed(int32_t randomSeed) {
    randomSeed_ = randomSeed;
    generator_.InitState(randomSeed);
}

platform::engine::Random& SeededDraws::Next() {
    ++count_;
    // Seed plus count wraps like the 32-bit sum it is.
    generator_.InitState(static_cast<int32_t>(static_cast<uint32_t>(randomSeed_) + static_cast<uint32_t>(count_)));
    return generator_;
}

float SeededDraws::RandomRange(float min, float max) { return Next().Range(min, max); }

int32_t SeededDraws::RandomRangeInteger(int32_t min, int32_t max) { return Next().Range(min, max); }

platform::engine::Vector2 SeededDraws::InsideUnitCircle() { return Next().InsideUnitCircle(); }

platform::engine::Vector3 SeededDraws::InsideUnitSphere() { return Next().InsideUnitSphere(); }

platform::engine::Vector3 SeededDraws::OnUnitSphere() { return Next().OnUnitSphere(); }

}  // namespace battle
