/*
 * Advances the battle's generator in frames picked by the real clock instead of the simulation,
 * once the constructor has found the environment variable set to 1.
 */
#include "main/game/ScreenDrawFault.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "core/DLog.h"
#include "dungeon/run/BattleStateHashWriter.h"
#include "dungeon/setup/BattleField.h"

namespace app_main {

// Outside developer builds the body is empty, so on_ stays false and AfterFrame returns at once.
ScreenDrawFault::ScreenDrawFault() {
#ifdef GAME_DEVELOPER_TOOLS
    const char* value = std::getenv(kScreenDrawFaultVariable);
    if (value == nullptr || std::string_view(value) != "1") return;
    on_ = true;
    core::DLog::LogWarning(fmt::format("{0}=1: the screens draw from the battle's generator, so no two runs are alike",
                                       kScreenDrawFaultVariable));
#endif
}

void ScreenDrawFault::AfterFrame(const platform::engine::Scene& scene) {
    if (!on_) return;
    dungeon::BattleField* field = dungeon::BattleFieldOf(scene);
    // Rounded down to whole milliseconds: 1.2345 s gives 1234, even, no draw; 1.2357 s gives 1235,
    // odd, one draw.
    const auto milliseconds = static_cast<int64_t>(std::floor(clock_.SecondsSinceStart() * 1000.0));
    if (field != nullptr && milliseconds % 2 == 1) field->random.RandomRange(0.0f, 1.0f);
}

}  // namespace app_main
