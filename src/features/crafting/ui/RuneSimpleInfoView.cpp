/*
 * Fills the cell's name, quantity, rarity and icon from a rune; an item that is not a rune leaves
 * them unchanged.
 */
#include "features/crafting/ui/RuneSimpleInfoView.h"

#include "ui/items/InventoryTools.h"
#include "userdata/records/ICollectData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace features {

void RuneSimpleInfoView::OnShow(const userdata::ICollectData& item) {
    if (const userdata::Rune* rune = item.AsRune())
        InventoryTools::ShowRuneInInventory(*rune, lb_name, lb_quantity, sp_rarity, sp_icon);
}

}  // namespace features
