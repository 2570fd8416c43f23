#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

// Lets templates name the main scene's badges. Each reads the paths
// "icon_notify" and "incon_not_notify" (either may be left out);
// "EquipmentTabNotify" also "Category" (WEAPON, ARMOR, ACCESSORY, COSMETIC,
// PET, ANCIENT) and "SkillPopupTabNotify" "type" (ActiveSkill,
// SignatureSkill, PassiveSkill).
void RegisterBadgeComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
