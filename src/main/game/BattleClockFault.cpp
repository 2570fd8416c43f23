/*
 * Ties a clock mixed into the battle's draws to one object's lifetime: the constructor passes the
 * address of its own clock member, and the destructor passes null.
 */
#include "main/game/BattleClockFault.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

#include "battle/SeededDraws.h"
#include "core/DLog.h"

namespace app_main {

BattleClockFault::BattleClockFault() {
#ifdef GAME_DEVELOPER_TOOLS
    const char* value = std::getenv(kBattleClockFaultVariable);
    if (value == nullptr || std::string_view(value) != "1") return;
    on_ = true;
    battle::SeededDraws::MixClockIntoDraws(&clock_);
    core::DLog::LogWarning(fmt::format("{0}=1: the battle's draws read the clock, so no two runs are alike",
                                       kBattleClockFaultVariable));
#endif
}

BattleClockFault::~BattleClockFault() {
#ifdef GAME_DEVELOPER_TOOLS
    // on_ remembers that this object passed its clock, which is about to be destroyed with it.
    if (on_) battle::SeededDraws::MixClockIntoDraws(nullptr);
#endif
}

}  // namespace app_main
