/*
 * Fills and runs the notice shown for an empty inventory, driven by one table that maps an item
 * kind to its message, button text and shop draw. Show remembers the kind and sets the texts; a
 * later click reads the remembered kind and opens the crafting popup or the treasure shop.
 * SetSignals has to come before the click, as the stored binder is what the screens are asked for
 * through.
 */
#include "features/equipment/iteminfo/ShortCutFindItem.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "ui/prompts/BinderSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "ui/screens/OpenScreen.h"

namespace ui {
namespace {

struct ShortCutRow {
    ShortCutFindItem::FindItemType type;
    const char* messageKey;
    const char* buttonKey;
    ShopTreastureType shop;  // unused for crafting materials
};

// The lookups go by type, not by position, so the order is free except for the first row, which
// RowOf falls back to. Two kinds may share a draw, as RUNE and ORE_RUNE do.
constexpr ShortCutRow kRows[] = {
    {ShortCutFindItem::FindItemType::WEAPON, "NO_WEAPON_IN_INVENTORY", "MAIN_SCENE_SHOP_CARD", ShopTreastureType::WEAPON},
    {ShortCutFindItem::FindItemType::ARMOR, "NO_ARMOR_IN_INVENTORY", "MAIN_SCENE_SHOP_CARD", ShopTreastureType::ARMOR},
    {ShortCutFindItem::FindItemType::ACCESSORY, "NO_ACCESSORY_IN_INVENTORY", "MAIN_SCENE_SHOP_CARD", ShopTreastureType::ACCESSORY},
    {ShortCutFindItem::FindItemType::COSMETIC, "NO_COSMETIC_IN_INVENTORY", "MAIN_SCENE_SHOP_CARD", ShopTreastureType::COSMETIC},
    {ShortCutFindItem::FindItemType::PET, "NO_PET_IN_INVENTORY", "MAIN_SCENE_SHOP_CARD", ShopTreastureType::PET},
    {ShortCutFindItem::FindItemType::RUNE, "NO_RUNE_IN_INVENTORY", "MAIN_SCENE_SHOP_CARD", ShopTreastureType::RUNE},
    {ShortCutFindItem::FindItemType::ORE_RUNE, "NO_ORE_RUNE_IN_INVENTORY", "MAIN_SCENE_SHOP_CARD", ShopTreastureType::RUNE},
    {ShortCutFindItem::FindItemType::CRAFTING_MATERIAL, "NO_CRAFTING_MATERIAL_IN_INVENTORY", "SALVAGE", ShopTreastureType::WEAPON},
    {ShortCutFindItem::FindItemType::ANCIENT, "NO_ANCIENT_IN_INVENTORY", "MAIN_SCENE_SHOP_CARD", ShopTreastureType::ANCIENT},
};

// The row of a kind; a kind outside the list reads as a weapon.
const ShortCutRow& RowOf(ShortCutFindItem::FindItemType type) {
    for (const ShortCutRow& row : kRows)
        if (row.type == type) return row;
    return kRows[0];
}

// Tells a kind outside the list from a weapon, which RowOf cannot do because it answers both with
// the first row.
bool Listed(ShortCutFindItem::FindItemType type) {
    for (const ShortCutRow& row : kRows)
        if (row.type == type) return true;
    return false;
}

}  // namespace

const char* ShortCutFindItem::MessageKey(FindItemType type) { return RowOf(type).messageKey; }
const char* ShortCutFindItem::ButtonKey(FindItemType type) { return RowOf(type).buttonKey; }

void ShortCutFindItem::Awake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btn_shortCut, [this] { ShortCut(btn_shortCut.Get()); });
}

void ShortCutFindItem::Show(FindItemType type) {
    Owner().SetActive(true);
    findItemType = type;
    platform::ui::parts::SetText(lb_shortCut, Localized(MessageKey(type)));
    platform::engine::SceneObject* button = btn_shortCut.Get();
    // The text sits on a child named Label; a button without one keeps the text it has.
    platform::engine::SceneObject* label = button != nullptr ? button->FindDeepChild("Label") : nullptr;
    if (label != nullptr) platform::ui::parts::SetText(label->Handle(), Localized(ButtonKey(type)));
}

void ShortCutFindItem::Hide() { Owner().SetActive(false); }

void ShortCutFindItem::Anchor(const platform::engine::ObjectHandle& widget) {
    platform::engine::SceneObject* anchored = container.Get();
    platform::ui::Widget* box = anchored != nullptr ? anchored->GetComponent<platform::ui::Widget>() : nullptr;
    // With either side missing, the container's anchors stay unchanged.
    if (box == nullptr || widget.Get() == nullptr) return;
    box->SetAnchor(widget.Get(), 0.0f, 0.0f, 0.0f, 0.0f);
    box->UpdateAnchors();
}

void ShortCutFindItem::ShortCut(platform::engine::SceneObject*) {
    // A kind without a row opens nothing, although its texts read as a weapon's.
    if (!Listed(findItemType)) return;
    // Materials leave before the shop lookup, so the shop value in their row is not read.
    if (findItemType == FindItemType::CRAFTING_MATERIAL) {
        OpenScreen<ShowCraftingPopupSignal>(signals, CraftingTabType::Salvage);
        return;
    }
    OpenScreen<ShowShopTreasurePopupSignal>(signals, RowOf(findItemType).shop);
}

}  // namespace ui
