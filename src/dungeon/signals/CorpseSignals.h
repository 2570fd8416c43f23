/*
 * Declares the signals for showing, praying at, cursing, spawning and clearing player corpses;
 * those about one corpse share its read-only record, while clearing carries no payload.
 */
#pragma once

#include <memory>

#include "core/signals/Signal.h"
#include "dungeon/corpse/PlayerCorpseData.h"

namespace dungeon {

// Player corpses lying on the node.

using PlayerCorpse = std::shared_ptr<const PlayerCorpseData>;

struct ShowPlayerCorpsePopupSignal : core::Signal<PlayerCorpse> {};
struct PrayPlayerCorpseSignal : core::Signal<PlayerCorpse> {};
struct CursePlayerCorpseSignal : core::Signal<PlayerCorpse> {};
struct SpawnPlayerCorpseSignal : core::Signal<PlayerCorpse> {};
struct ClearAllCoprseSignal : core::Signal<> {};

}  // namespace dungeon
