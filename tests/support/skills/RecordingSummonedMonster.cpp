/*
 * Writes each call made on the monster to the shared call log as one line with its name, the call
 * and its arguments, so the log keeps the order of the calls. UpdateDirection is the only one that
 * also answers its caller.
 */
#include "support/skills/RecordingSummonedMonster.h"

#include <fmt/format.h>

namespace skills::testing {

int RecordingSummonedMonster::UpdateDirection(int direction) {
    log->Add(fmt::format("monster {0} UpdateDirection {1}", name, direction));
    // Zero means no forced facing. With forcedFacing -1, an asked 1 is logged as 1 but answered
    // with -1.
    return forcedFacing != 0 ? forcedFacing : direction;
}

void RecordingSummonedMonster::SetMovementDirection(int direction) {
    log->Add(fmt::format("monster {0} SetMovementDirection {1}", name, direction));
}

void RecordingSummonedMonster::QueueJump(float distance, float durationReachMaxHeight, float durationLandGround,
                                         float height) {
    log->Add(fmt::format("monster {0} QueueJump {1} {2} {3} {4}", name, distance, durationReachMaxHeight,
                         durationLandGround, height));
}

void RecordingSummonedMonster::MarkSpawnedByOtherFighter() {
    log->Add(fmt::format("monster {0} MarkSpawnedByOtherFighter", name));
}

void RecordingSummonedMonster::SetSuicideCountdown(float seconds) {
    log->Add(fmt::format("monster {0} SetSuicideCountdown {1}", name, seconds));
}

}  // namespace skills::testing
