#include "helpers/SinTable.h"

#include <array>
#include <cmath>
#include <numbers>

namespace helpers {
namespace {

const std::array<float, 360>& Table() {
    static const std::array<float, 360> table = [] {
        std::array<float, 360> values{};
        for (int degree = 0; degree < 360; ++degree) {
            values[degree] = static_cast<float>(std::sin(degree * std::numbers::pi / 180.0));
        }
        return values;
    }();
    return table;
}

}  // namespace

float SinTable::Sin(float radian) {
    const float degrees = radian * (180.0f / std::numbers::pi_v<float>);
    if (!std::isfinite(degrees)) return 0.0f;
    // fmod keeps huge angles exact and bounded, where adding 360 while
    // negative would take forever.
    double wrapped = std::fmod(static_cast<double>(std::nearbyint(degrees)), 360.0);
    if (wrapped < 0) wrapped += 360.0;
    return Table()[static_cast<size_t>(wrapped) % 360];
}

}  // namespace helpers
