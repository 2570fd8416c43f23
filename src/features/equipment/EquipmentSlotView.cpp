/*
 * Draws one worn equipment slot and passes its taps on to listeners. Init comes first, as it sets
 * the slot type and picks the look switch; after that Equip and UnEquip swap the picture between a
 * piece and the empty icon and redraw the switch from the hero's record. The piece and the hero
 * are held as plain pointers that the slot does not own, so they must outlive their use here.
 * AncientSlotView builds on the same steps and changes the empty icon.
 */
#include "features/equipment/EquipmentSlotView.h"

#include "av/localization/LocalizationText.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/inventory/AwakenLevelView.h"
#include "features/equipment/EquipmentInventoryView.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "ui/items/EquipmentUtils.h"
#include "ui/items/InventoryTools.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/EquippedEquipmentData.h"

namespace features {

namespace parts = platform::ui::parts;

void EquipmentSlotView::OnViewAwake() { EnsureReady(); }

void EquipmentSlotView::EnsureReady() {
    // A slot made under a hidden group wakes when the group first shows,
    // after the screen has set it up.
    if (ready) return;
    // Both OnViewAwake and Init come through here, and whichever is first does the work. A second
    // run would hide a switch that EnableChangeVisual had shown between Init and the wake.
    ready = true;
    links.Resolve(Owner());
    parts::OnClick(Owner().Handle(), [this] { OnClickObject(); });
    for (const auto* toggle : {&sp_changeVisualEnableLeft, &sp_changeVisualEnableRight}) {
        // Both switches share this handler. It reads type at the tap, so a later Init with another
        // type needs no new hook.
        parts::OnClick(*toggle, [this] {
            for (const OnClickEnableVisual& callback : onClickEnableVisual)
                if (callback) callback(type);
        });
    }
    // The tooltip is looked up at the tap, so it may be set after the slot is ready.
    parts::OnClick(wgComingSoon, [this] {
        if (tooltip) tooltip->Dispatch({av::LocalizationText::GetString("COMING_SOON", true)});
    });
    DisableChangeVisual();
}

// The order matters: the handles must be resolved before one is copied into
// cuurrentBtnChangeVisual, and type must be set before UnEquip, which picks the empty icon by it.
// UnEquip is virtual, so a derived slot's version runs here.
void EquipmentSlotView::Init(config::EquipmentType slotType, bool isLeft) {
    EnsureReady();
    type = slotType;
    cuurrentBtnChangeVisual = isLeft ? sp_changeVisualEnableRight : sp_changeVisualEnableLeft;
    UnEquip();
    isLock = false;
}

void EquipmentSlotView::Equip(const userdata::EquipmentCollectData& item, userdata::MainCharacterData* hero,
                              config::ConfigManager* configs, bool isCraftMode) {
    // Kept by address, not copied; a later tap reports this same record.
    equipmentCollectData = &item;
    mainCharacterData = hero;
    ActiveText(true);
    // The empty handle stands where EquipmentView passes its name label.
    InventoryTools::ShowEquipmentInInventory(configs, hero, item, {}, lb_tier, lb_rarity, lb_enhance, sp_rarity, sp_icon,
                                             isCraftMode);
    InventoryTools::ShowAwakenLevel(configs, item, lb_enhance, awakenLevelView);
    parts::SetShown(icon_lock, hero != nullptr && hero->GetItemLockData().IsLocked(item.collectID));
    UpdateBtnEnableVisual();
    EquipmentInventoryItemView::UpdateRune(item, tableRune);
    EquipmentInventoryItemView::PassiveSkillIcon(configs, item, sp_passiveSkill);
}

void EquipmentSlotView::UnEquip() {
    if (Owner().ActiveInHierarchy()) {
        // The hero stays set, so the switch of an empty slot still follows that hero's record.
        equipmentCollectData = nullptr;
        ActiveText(false);
        parts::SetShown(icon_lock, false);
        Utils::GetEquipmentBgRarity(config::Rarity::DAMAGED, sp_rarity);
        Utils::GetEquipmentSlotIconDefault(type, sp_icon);
        UpdateBtnEnableVisual();
    }
    EquipmentInventoryItemView::DisableRune(tableRune);
    EquipmentInventoryItemView::DisableSkillIcon(sp_passiveSkill);
    if (awakenLevelView != nullptr) awakenLevelView->Hide();
}

void EquipmentSlotView::EnableChangeVisual() { parts::SetShown(cuurrentBtnChangeVisual, true); }

void EquipmentSlotView::DisableChangeVisual() {
    parts::SetShown(sp_changeVisualEnableLeft, false);
    parts::SetShown(sp_changeVisualEnableRight, false);
}

void EquipmentSlotView::UpdateBtnEnableVisual() {
    // Without a hero or an equipped record the look counts as disabled, so the switch gets
    // icon_disable_visual.
    const userdata::CharacterEquippedEquipmentData* worn =
        mainCharacterData ? mainCharacterData->GetCharacterEquippedEquipmentData() : nullptr;
    if (worn != nullptr && worn->IsEnableVisual(type))
        EnableVisual();
    else
        DisableVisual();
}

void EquipmentSlotView::SetVisualSprite(const char* sprite) {
    if (cuurrentBtnChangeVisual.Get() != nullptr) parts::SetSprite(cuurrentBtnChangeVisual, sprite);
}

void EquipmentSlotView::EnableVisual() { SetVisualSprite(kEnabledVisual); }
void EquipmentSlotView::DisableVisual() { SetVisualSprite(kDisabledVisual); }

void EquipmentSlotView::ActiveText(bool active) {
    parts::SetShown(lb_tier, active);
    parts::SetShown(lb_enhance, active);
    parts::SetShown(wg_tier, active);
    // Once DisableRarityTitle has cleared the flag, a later Equip leaves the rarity label hidden
    // while the tier and enhance labels come back.
    parts::SetShown(lb_rarity, active && enableRarityTitle);
}

void EquipmentSlotView::DisableRarityTitle() {
    enableRarityTitle = false;
    parts::SetShown(lb_rarity, false);
}

void EquipmentSlotView::ComingSoon() {
    if (wgComingSoon.Get() == nullptr) return;
    parts::SetShown(wgComingSoon, true);
    UnEquip();
    // Comes after UnEquip because that call works on the same icon.
    parts::SetShown(sp_icon, false);
}

void EquipmentSlotView::Disable() { Owner().SetActive(false); }

bool EquipmentSlotView::TellIfLocked() const {
    if (isLock && tooltip) tooltip->Dispatch({av::LocalizationText::GetString("COMING_SOON", true)});
    return isLock;
}

void EquipmentSlotView::OnClickObject() {
    if (TellIfLocked()) return;
    // Listeners run in the order they were added and get null when the slot holds no piece.
    for (const OnClick& callback : onClick)
        if (callback) callback(equipmentCollectData, type);
}

void AncientSlotView::Init(config::EquipmentType slotTypeOfPiece, bool isLeft, config::SlotType slot) {
    // Set before the base Init, which calls the virtual UnEquip that reads slotType; set
    // afterwards, the first empty icon would carry the old number.
    slotType = slot;
    EquipmentSlotView::Init(slotTypeOfPiece, isLeft);
}

void AncientSlotView::UnEquip() {
    EquipmentSlotView::UnEquip();
    if (!Owner().ActiveInHierarchy()) return;
    // Each relic slot has its own numbered empty icon.
    const std::string number = slotType == config::SlotType::SLOT_2 ? "2" : "1";
    // Must follow the base call, which has just set the unnumbered icon. SLOT_2 adds 2 to the
    // type's default name, and any other value adds 1.
    parts::SetSprite(sp_icon, Utils::EquipmentSlotIconDefault(type) + number);
}

namespace {

// One list serves both classes, as AncientSlotView inherits these handles. A new handle needs an
// entry here as well as a field.
template <class Slot>
void LinkSlot(Slot& slot, const platform::engine::ComponentFields& f) {
    dungeon::LinkAll(slot.links, f,
                     {{"lb_tier", &slot.lb_tier}, {"lb_rarity", &slot.lb_rarity}, {"lb_enhance", &slot.lb_enhance},
                      {"wg_tier", &slot.wg_tier}, {"sp_rarity", &slot.sp_rarity}, {"sp_icon", &slot.sp_icon},
                      {"tableRune", &slot.tableRune}, {"icon_lock", &slot.icon_lock}, {"wgComingSoon", &slot.wgComingSoon},
                      {"sp_changeVisualEnableLeft", &slot.sp_changeVisualEnableLeft},
                      {"sp_changeVisualEnableRight", &slot.sp_changeVisualEnableRight}});
    dungeon::LinkList(slot.links, f, "sp_passiveSkill", slot.sp_passiveSkill);
}

}  // namespace

void RegisterEquipmentSlotComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("EquipmentSlotView",
                      [](SceneObject& o, const ComponentFields& f) { LinkSlot(o.AddComponent<EquipmentSlotView>(), f); });
    registry.Register("AncientSlotView",
                      [](SceneObject& o, const ComponentFields& f) { LinkSlot(o.AddComponent<AncientSlotView>(), f); });
}

}  // namespace features
