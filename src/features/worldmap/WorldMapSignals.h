#pragma once

#include <cstdint>

#include "config/enums/ScenarioDifficulty.h"
#include "core/signals/Signal.h"
#include "userdata/records/InventoryData.h"

namespace features {

// The node-info popup's enter button: the node id.
struct CheckEnterNodeSignal : core::Signal<int32_t> {};

// An accepted entry: the node id.
struct EnterDungeonSignal : core::Signal<int32_t> {};

// Switches a boost kind on or off for the next adventure run.
struct UseBoostItemSignal : core::Signal<userdata::BoostItemType> {};
struct UnUseBoostItemSignal : core::Signal<userdata::BoostItemType> {};

// The shop sold a special item (a boost item among them).
struct OnBuySpecialItemSuccessSignal : core::Signal<> {};

// Opens the world map again over the hub, as it was left.
struct ReshowWorldMapSignal : core::Signal<> {};

// The difficulty the player picked on the world map.
struct ChangeScenarioDifficultySignal : core::Signal<config::ScenarioDifficulty> {};

// A star chest of the world map was opened.
struct OnOpenStarChestSuccessSignal : core::Signal<> {};

}  // namespace features
