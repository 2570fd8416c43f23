#pragma once

#include <string_view>

#include "core/signals/Signal.h"
#include "features/crafting/CraftingSignals.h"
#include "platform/inject/View.h"
#include "ui/notices/NotBuilt.h"

// What the application's context binds for this part of the game before it
// is built: signals without their payloads yet, commands that say they are
// not built, views without behaviour, mediators and feature bindings that do
// nothing. Each goes when its part is built.
namespace features {

class ChestPopup final : public platform::inject::View {};

class ShowChestPopupCmd final : public ui::NotBuiltCommand<ShowChestPopupCmd, features::ShowChestPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowChestPopupCmd";
};

class ChestPopupMediator final : public ui::NotBuiltMediator<ChestPopupMediator, ChestPopup> {
public:
    static constexpr std::string_view kClassName = "ChestPopupMediator";
};

// The crafting feature's commands, material popups, salvage area and
// crafting inventory.

class ShowCraftingMaterialManagerPopupCmd final
    : public ui::NotBuiltCommand<ShowCraftingMaterialManagerPopupCmd, features::ShowCraftingMaterialManagerPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowCraftingMaterialManagerPopupCmd";
};

class ShowSellMaterialPopupCmd final
    : public ui::NotBuiltCommand<ShowSellMaterialPopupCmd, features::ShowSellMaterialPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowSellMaterialPopupCmd";
};

class ShowCraftingMaterialInfoPopupCmd final
    : public ui::NotBuiltCommand<ShowCraftingMaterialInfoPopupCmd, features::ShowCraftingMaterialInfoPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowCraftingMaterialInfoPopupCmd";
};

class ShowCraftItemSuccessPopupCmd final
    : public ui::NotBuiltCommand<ShowCraftItemSuccessPopupCmd, features::ShowCraftItemSuccessPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowCraftItemSuccessPopupCmd";
};

class SelectItemToSalvageCmd final
    : public ui::NotBuiltCommand<SelectItemToSalvageCmd, features::SelectItemToSalvageSignal> {
public:
    static constexpr std::string_view kClassName = "SelectItemToSalvageCmd";
};

class ExtractItemToMaterialCmd final
    : public ui::NotBuiltCommand<ExtractItemToMaterialCmd, features::ExtractItemToMaterialSignal> {
public:
    static constexpr std::string_view kClassName = "ExtractItemToMaterialCmd";
};

class CraftItemCmd final : public ui::NotBuiltCommand<CraftItemCmd, features::CraftItemSignal> {
public:
    static constexpr std::string_view kClassName = "CraftItemCmd";
};

class SellMaterialCmd final : public ui::NotBuiltCommand<SellMaterialCmd, features::SellMaterialSignal> {
public:
    static constexpr std::string_view kClassName = "SellMaterialCmd";
};

class ReceiveCraftItemCmd final : public ui::NotBuiltCommand<ReceiveCraftItemCmd, features::ReceiveCraftItemSignal> {
public:
    static constexpr std::string_view kClassName = "ReceiveCraftItemCmd";
};

class ClaimCraftInitRewardsCmd final
    : public ui::NotBuiltCommand<ClaimCraftInitRewardsCmd, features::ClaimCraftInitRewardsSignal> {
public:
    static constexpr std::string_view kClassName = "ClaimCraftInitRewardsCmd";
};

class CraftingInventoryView final : public platform::inject::View {};

class CraftingEquipmentInventoryMediator final
    : public ui::NotBuiltMediator<CraftingEquipmentInventoryMediator, CraftingInventoryView> {
public:
    static constexpr std::string_view kClassName = "CraftingEquipmentInventoryMediator";
};

class CraftingPopupSalvageView final : public platform::inject::View {};

class CraftingPopupSalvageMediator final
    : public ui::NotBuiltMediator<CraftingPopupSalvageMediator, CraftingPopupSalvageView> {
public:
    static constexpr std::string_view kClassName = "CraftingPopupSalvageMediator";
};

class CraftingInventoryItemView final : public platform::inject::View {};

class CraftingInventoryItemMediator final
    : public ui::NotBuiltMediator<CraftingInventoryItemMediator, CraftingInventoryItemView> {
public:
    static constexpr std::string_view kClassName = "CraftingInventoryItemMediator";
};

class CraftingMaterialManagerPopup final : public platform::inject::View {};

class CraftingMaterialManagerPopupMediator final
    : public ui::NotBuiltMediator<CraftingMaterialManagerPopupMediator, CraftingMaterialManagerPopup> {
public:
    static constexpr std::string_view kClassName = "CraftingMaterialManagerPopupMediator";
};

class CraftableItemInventoryItemView final : public platform::inject::View {};

class CraftableItemInventoryItemMediator final
    : public ui::NotBuiltMediator<CraftableItemInventoryItemMediator, CraftableItemInventoryItemView> {
public:
    static constexpr std::string_view kClassName = "CraftableItemInventoryItemMediator";
};

}  // namespace features
