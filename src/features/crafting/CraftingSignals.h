#pragma once

#include <cstdint>
#include <functional>

#include "config/economy/crafting/CraftConfig.h"
#include "core/signals/Signal.h"
#include "features/crafting/CraftableItem.h"
#include "userdata/records/CraftingData.h"
#include "userdata/records/RuneAndMaterial.h"

// The crafting feature's signals and their payloads, held by
// CraftingSignalManager. The crafting popup's open signal is the hub's.
namespace features {

struct CrafItemParameter {
    CraftableItem item;
};

// The craft to receive, and what runs when its success popup closes.
struct ReceiveCraftItemParams {
    userdata::CraftItemProgress Progress;
    std::function<void()> callback;
};

struct ShowCraftingMaterialManagerPopupSignal : core::Signal<userdata::CraftingMaterial> {};
struct ShowSellMaterialPopupSignal : core::Signal<userdata::CraftingMaterial> {};
struct ShowCraftingMaterialInfoPopupSignal : core::Signal<userdata::CraftingMaterial> {};
// Its payload comes with the crafted items' records.
struct ShowCraftItemSuccessPopupSignal : core::Signal<> {};
struct ShowCraftableItemFilterPopupSignal : core::Signal<> {};
struct OnSelectSalvageItemSignal : core::Signal<> {};
struct OnUpdateCraftingDataSignal : core::Signal<> {};
// Their payloads come with the salvage commands.
struct SelectItemToSalvageSignal : core::Signal<> {};
struct ExtractItemToMaterialSignal : core::Signal<> {};
struct CraftItemSignal : core::Signal<CrafItemParameter> {};
// The stack and how many of it.
struct SellMaterialSignal : core::Signal<userdata::CraftingMaterial, int32_t> {};
struct ReceiveCraftItemSignal : core::Signal<ReceiveCraftItemParams> {};
struct ClaimCraftInitRewardsSignal : core::Signal<config::CraftConfig::Feature> {};

struct OnSalvageItemSuccessSignal : core::Signal<> {};
struct OnCraftItemSuccessSignal : core::Signal<> {};
struct OnSellMaterialSuccessSignal : core::Signal<> {};

struct ShowChestPopupSignal : core::Signal<> {};

}  // namespace features
