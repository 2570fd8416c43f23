/*
 * Declares the signals that bring a companion into a raid and present raid and challenge wins,
 * with separate signals for the win presentation and its popup.
 */
#pragma once

#include <memory>

#include "core/signals/Signal.h"
#include "dungeon/challenge/ChallengeEndParameters.h"
#include "dungeon/raid/RaidBattlePayloads.h"
#include "dungeon/signals/WinSignals.h"

namespace dungeon {

// The raid's and the daily challenge's results, bound in every battle scene.

struct SpawnRaidCompanionSignal : core::Signal<std::shared_ptr<const SpawnRaidCompanionParameter>> {};
// The win parameter is shared and mutable, so a change by one listener is seen by all holders; the
// cinematic data is read-only.
struct ShowRaidWinSignal
    : core::Signal<std::shared_ptr<DungeonWinParameter>, std::shared_ptr<const DungeonWinCinematicData>> {};
struct ShowRaidWinPopupSignal : core::Signal<std::shared_ptr<const RaidWinParameter>> {};
struct ShowChallengeWinSignal
    : core::Signal<std::shared_ptr<DungeonWinParameter>, std::shared_ptr<const DungeonWinCinematicData>,
                   std::shared_ptr<const ChallengeEndParametersWithDemonInvasion>> {};
// Takes the challenge's own result first and the variant with demon invasion second.
struct ShowChallengeWinPopupSignal : core::Signal<std::shared_ptr<const ChallengeEndParameters>,
                                                  std::shared_ptr<const ChallengeEndParametersWithDemonInvasion>> {};

}  // namespace dungeon
