/*
 * Shows an item on an instance of the generic item template, either as a full picture or as a
 * read-only card. Make maps the template's widgets to the handles through WidgetBindings and adds
 * the awaken badge, and Show then fills those handles. EquipmentView shares ownership of its item
 * and branches on the item's kind, while EquipmentCardInfo keeps no reference to the piece it
 * draws.
 */
#include "features/equipment/EquipmentView.h"

#include <utility>

#include "dungeon/ui/inventory/AwakenLevelView.h"
#include "features/equipment/EquipmentInventoryView.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/ItemPictureBindings.h"
#include "features/equipment/PetItem.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "ui/items/InventoryTools.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"

namespace features {

namespace parts = platform::ui::parts;
using platform::engine::ObjectHandle;

const std::vector<dungeon::WidgetBinding<EquipmentView>>& EquipmentView::WidgetBindings() {
    using View = EquipmentView;
    // Built on the first call and shared by all instances. Each accessor returns the field by
    // reference, so the caller can write a handle into the view it passes.
    static const std::vector<dungeon::WidgetBinding<View>> table = ItemPictureWithSkillsBindings<View>({
        {"table_rune", [](View& v) -> ObjectHandle& { return v.table_rune; }},
        {"icon_lock", [](View& v) -> ObjectHandle& { return v.icon_lock; }},
        {"wg_inUse", [](View& v) -> ObjectHandle& { return v.wg_inUse; }},
    });
    return table;
}

EquipmentView& EquipmentView::Make(const platform::inject::InjectionBinder* binder,
                                   platform::engine::SceneObject& item) {
    auto& view = dungeon::InventoryTools::MapClassValue<EquipmentView>(item);
    // The mapping comes first because it yields the view that holds the badge pointer.
    view.awakenLevelView = MakeAwakenBadgeUnder(binder, item, dungeon::AwakenLevelView::kCellX,
                                                dungeon::AwakenLevelView::kCellY);
    return view;
}

void EquipmentView::Show(std::shared_ptr<const IItem> item, userdata::MainCharacterData* hero,
                         config::ConfigManager* configs) {
    iItem = std::move(item);
    Owner().SetActive(true);
    // A null item still replaces the kept one and activates the object, but the picture drawn
    // before stays.
    if (!iItem) return;
    if (const userdata::PetCollectData* pet = PetOf(*iItem)) {
        InventoryTools::ShowPetInInventory(configs, *pet, lb_name, lb_tier, lb_rightTop, lb_leftTop, sp_rarity,
                                           sp_icon);
        // Runs second because both calls are given lb_leftTop, so what this one does to the label
        // stands. The piece branch below keeps the same order.
        InventoryTools::ShowAwakenLevel(configs, *pet, lb_leftTop, awakenLevelView);
        parts::SetShown(icon_lock, hero != nullptr && hero->GetItemLockData().IsLockedPet(pet->collectID));
        // The same view may have shown an equipment piece before, so its runes and skill icons
        // have to be switched off for a pet.
        EquipmentInventoryItemView::DisableRune(table_rune);
        EquipmentInventoryItemView::DisableSkillIcon(skillIcon);
        return;
    }
    if (const userdata::EquipmentCollectData* piece = EquipmentOf(*iItem)) {
        // The last argument is the craft mode flag that EquipmentSlotView::Equip passes on from
        // its caller; this picture has it off.
        InventoryTools::ShowEquipmentInInventory(configs, hero, *piece, lb_name, lb_tier, lb_rightTop, lb_leftTop,
                                                 sp_rarity, sp_icon, false);
        InventoryTools::ShowAwakenLevel(configs, *piece, lb_leftTop, awakenLevelView);
        EquipmentInventoryItemView::UpdateRune(*piece, table_rune);
        EquipmentInventoryItemView::PassiveSkillIcon(configs, *piece, skillIcon);
        // Pieces are looked up with IsLocked and pets with IsLockedPet, so the two calls must not
        // be swapped even though both take a collectID. Without a hero the lock hides.
        parts::SetShown(icon_lock, hero != nullptr && hero->GetItemLockData().IsLocked(piece->collectID));
    }
}

void EquipmentView::SetActiveWgInUse(bool active) { parts::SetShown(wg_inUse, active); }

void EquipmentView::Hide() { Owner().SetActive(false); }

const std::vector<dungeon::WidgetBinding<EquipmentCardInfo>>& EquipmentCardInfo::WidgetBindings() {
    using View = EquipmentCardInfo;
    static const std::vector<dungeon::WidgetBinding<View>> table = ItemPictureBindings<View>({});
    return table;
}

EquipmentCardInfo& EquipmentCardInfo::Make(const platform::inject::InjectionBinder* binder,
                                           platform::engine::SceneObject& item) {
    auto& view = dungeon::InventoryTools::MapClassValue<EquipmentCardInfo>(item);
    view.awakenLevelView = MakeAwakenBadgeUnder(binder, item, dungeon::AwakenLevelView::kCellX,
                                                dungeon::AwakenLevelView::kCellY);
    return view;
}

// Unlike EquipmentView::Show this does not activate the object, so the caller controls whether the
// card is visible. Locks, runes and skill icons are not drawn, as the card has no handles for
// them.
void EquipmentCardInfo::Show(const userdata::EquipmentCollectData& equipment, const userdata::MainCharacterData* hero,
                             config::ConfigManager* configs) {
    InventoryTools::ShowEquipmentInInventory(configs, hero, equipment, lb_name, lb_tier, lb_rightTop, lb_leftTop,
                                             sp_rarity, sp_icon, false);
    InventoryTools::ShowAwakenLevel(configs, equipment, lb_leftTop, awakenLevelView);
}

}  // namespace features
