/*
 * Fetches the run's data from the battle blackboard, turning a null entry into an exception so
 * that callers need no check.
 */
#include "battle/templates/HeroRunData.h"

#include "core/BlackBoard.h"
#include "core/Errors.h"

namespace battle {

HeroRunData& HeroRunData::From(const core::BlackBoard& dungeonBlackBoard) {
    auto* data = dungeonBlackBoard.GetEntry<HeroRunData*>(BLACKBOARD_NAME);
    if (data == nullptr) throw core::InvalidOperationError("The battle has no hero run data");
    return *data;
}

}  // namespace battle
