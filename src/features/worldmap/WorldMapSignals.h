#pragma once

#include <cstdint>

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

}  // namespace features
