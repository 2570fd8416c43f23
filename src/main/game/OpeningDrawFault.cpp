/*
 * Spends one extra draw of the battle's generator in each frame a loaded battle still stands at
 * frame 0, once the constructor has found the environment variable set to 1.
 */
#include "main/game/OpeningDrawFault.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

#include "core/DLog.h"
#include "dungeon/run/BattleStateHashWriter.h"
#include "dungeon/setup/BattleField.h"

namespace app_main {

OpeningDrawFault::OpeningDrawFault() {
#ifdef GAME_DEVELOPER_TOOLS
    const char* value = std::getenv(kOpeningDrawFaultVariable);
    // The match is exact: unset, empty, "01" and "true" all leave it off.
    if (value == nullptr || std::string_view(value) != "1") return;
    on_ = true;
    core::DLog::LogWarning(fmt::format("{0}=1: the battle draws while its opening waits, so a longer wait "
                                       "plays another battle",
                                       kOpeningDrawFaultVariable));
#endif
}

void OpeningDrawFault::AfterFrame(const platform::engine::Scene& scene) {
    if (!on_) return;
    dungeon::BattleField* field = dungeon::BattleFieldOf(scene);
    // The drawn value is dropped; only the generator's advance counts, so 30 waiting frames cost
    // 30 draws and 31 cost 31.
    if (field != nullptr && field->frame.GetCurrentFrame() == 0) field->random.RandomRange(0.0f, 1.0f);
}

}  // namespace app_main
