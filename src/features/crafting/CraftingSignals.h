#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/economy/crafting/CraftConfig.h"
#include "core/signals/Signal.h"
#include "features/crafting/CraftableItem.h"
#include "features/equipment/IItem.h"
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

// The item a craft made, and what runs when its success popup closes.
struct CraftItemSuccessParams {
    CraftedItem collectData;
    std::function<void()> callback;
};

// A piece to pick for salvage (isAdd) or to put back.
struct SelectItemToSalvageParameter {
    std::shared_ptr<const IItem> item;
    bool isAdd = true;
};

// The pieces to salvage, in the order picked.
struct ExtractItemToMaterialParameter {
    std::vector<std::shared_ptr<const IItem>> Items;
};

// The feature's signal bag: it has no members.
struct CraftingSignalBags {};

struct ShowCraftingMaterialManagerPopupSignal : core::Signal<userdata::CraftingMaterial> {};
struct ShowSellMaterialPopupSignal : core::Signal<userdata::CraftingMaterial> {};
struct ShowCraftingMaterialInfoPopupSignal : core::Signal<userdata::CraftingMaterial> {};
struct ShowCraftItemSuccessPopupSignal : core::Signal<CraftItemSuccessParams> {};
struct ShowCraftableItemFilterPopupSignal : core::Signal<> {};
struct OnSelectSalvageItemSignal : core::Signal<> {};
struct OnUpdateCraftingDataSignal : core::Signal<> {};
struct SelectItemToSalvageSignal : core::Signal<SelectItemToSalvageParameter> {};
struct ExtractItemToMaterialSignal : core::Signal<ExtractItemToMaterialParameter> {};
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
