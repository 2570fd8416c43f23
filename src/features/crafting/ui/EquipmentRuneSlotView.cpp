/*
 * Draws one rune slot as an icon and a line of text. ShowRuneSlotLine picks between three results:
 * an empty slot, a rune with no stat for this equipment type, and a rune whose stat can be
 * described; it returns true only for the last. EquipmentRuneSlotView applies it to its own icon
 * and label.
 */
#include "features/crafting/ui/EquipmentRuneSlotView.h"

#include "av/localization/LocalizationText.h"
#include "config/economy/runes/RuneConfig.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/crafting/RuneStatDesc.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "ui/items/RuneAndMaterialUtils.h"
#include "userdata/records/EquipmentCollectData.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

constexpr const char* kEmptySlotIcon = "s";

// Takes two lookups: a row for the rune type on this equipment type, then a value for the rarity
// within that row. Only the success counts; the value itself is dropped.
bool HasStat(const userdata::RuneSlot& slot, config::EquipmentType equipmentType, const config::RuneConfig& table) {
    const config::RuneStatsBySlot* row = table.FindRuneStatsBySlot(slot.runeType, equipmentType);
    double value = 0;
    return row != nullptr && row->FindStatsValueOfRuneRarity(slot.runeRarity, value);
}

}  // namespace

bool ShowRuneSlotLine(const userdata::RuneSlot& slot, config::EquipmentType equipmentType,
                      const config::RuneConfig* runeConfig, const platform::engine::ObjectHandle& sp_icon,
                      const platform::engine::ObjectHandle& lb_desc) {
    // Set before any branch, so a row reused for an empty slot loses the icon of the rune it
    // showed before.
    parts::SetSprite(sp_icon, kEmptySlotIcon);
    if (slot.IsEmpty()) {
        parts::SetText(lb_desc, av::LocalizationText::GetString("EMPTY_RUNE_SLOT", true));
        return false;
    }
    // Drawn before the stat check, so a rune that is invalid for this equipment still shows its
    // picture beside the invalid text.
    Utils::GetRuneIcon(slot.runeType, slot.runeRarity, sp_icon);
    // Missing tables are treated like a missing stat. The null test must stay first, since HasStat
    // and the description below both dereference the table.
    if (runeConfig == nullptr || !HasStat(slot, equipmentType, *runeConfig)) {
        parts::SetText(lb_desc, av::LocalizationText::GetString("EQUIPMENT_RUNE_STAT_INVALID", true));
        return false;
    }
    parts::SetText(lb_desc,
                   GetRuneStatDesc(slot.runeType, slot.runeRarity, equipmentType, false, true, *runeConfig));
    return true;
}

void EquipmentRuneSlotView::Show(config::EquipmentType equipmentType, const userdata::RuneSlot& runeSlot,
                                 const config::RuneConfig* runeConfig) {
    Owner().SetActive(true);
    // The result is ignored because the row stays visible in all three cases; only Hide takes it
    // away.
    ShowRuneSlotLine(runeSlot, equipmentType, runeConfig, sp_icon, lb_desc);
}

void EquipmentRuneSlotView::Hide() { Owner().SetActive(false); }

void RegisterEquipmentRuneSlotComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("EquipmentRuneSlotView", [](SceneObject& o, const ComponentFields& f) {
        auto& row = o.AddComponent<EquipmentRuneSlotView>();
        dungeon::LinkAll(row.links, f, {{"sp_icon", &row.sp_icon}, {"lb_desc", &row.lb_desc}, {"sp_bg", &row.sp_bg}});
    });
}

}  // namespace features
