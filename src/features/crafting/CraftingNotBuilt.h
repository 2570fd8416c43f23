#pragma once

#include <string_view>

#include "features/crafting/CraftingSignals.h"
#include "platform/inject/View.h"
#include "ui/notices/NotBuilt.h"

// The crafting commands and screens that are not built yet: each
// command says so once and finishes (a show command also tells the player
// the screen is coming); a screen not built is a view without behaviour
// whose mediator does nothing. Each goes when its part is built.
namespace features {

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

}  // namespace features
