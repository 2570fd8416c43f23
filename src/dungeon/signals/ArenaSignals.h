/*
 * Declares the signal types through which an arena duel's start, popups, rune choice, spawns and
 * outcome are announced in the battle scene. Each type is an empty struct over core::Signal, so
 * the type itself is the key to bind and fetch it by, and two signals with equal payloads stay
 * distinct. Mode and popup parameters travel as shared pointers to const, so receivers share one
 * object they can't change.
 */
#pragma once

#include <functional>
#include <memory>

#include "core/signals/Signal.h"
#include "dungeon/arena/ArenaBattlePayloads.h"
#include "dungeon/signals/DungeonSignalParameters.h"

namespace battle {
struct ArenaModeParameter;
}
namespace core {
class Entity;
}
namespace userdata {
class MainCharacterData;
}

namespace dungeon {

// Arena duels inside the battle scene.

using ArenaMode = std::shared_ptr<const battle::ArenaModeParameter>;

struct OnArenaStartBattleSignal : core::Signal<> {};
struct ShowArenaOpponentInfoPopupSignal : core::Signal<std::shared_ptr<const ShowArenaOpponentInfoPopupParameter>> {};
struct HideArenaOpponentInfoPopupSignal : core::Signal<> {};
struct ShowArenaVersusPopupSignal : core::Signal<> {};
struct SelectArenaRuneSignal : core::Signal<std::shared_ptr<const SelectArenaRuneParameter>> {};
struct OnWinArenaSignal : core::Signal<ArenaMode> {};
struct OnLoseArenaSignal : core::Signal<ArenaMode> {};
struct OnWinArenaInReplayModeSignal : core::Signal<ArenaMode> {};
struct OnLoseArenaInReplayModeSignal : core::Signal<ArenaMode> {};
// What runs when the win effect ends.
struct PlayArenaWinEffectSignal : core::Signal<std::function<void()>> {};
// Carries the result by value, unlike the win signals above, which carry the mode; ArenaResultData
// must therefore be a complete type here.
struct ShowDuelArenaWinPopupSignal : core::Signal<ArenaResultData> {};
struct ShowArenaLosePopupSignal : core::Signal<ArenaResultData> {};
// The side's hero data and its entity.
struct OnSpawnLeftArenaCharacterSignal
    : core::Signal<std::shared_ptr<userdata::MainCharacterData>, core::Entity*> {};
struct OnSpawnRightArenaCharacterSignal
    : core::Signal<std::shared_ptr<userdata::MainCharacterData>, core::Entity*> {};

}  // namespace dungeon
