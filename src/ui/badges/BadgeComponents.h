#pragma once

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace ui {

class AbsButtonNofity;

// Lets templates name the main scene's badges. Each reads the paths
// "icon_notify" and "incon_not_notify" (either may be left out);
// "EquipmentTabNotify" also "Category" (WEAPON, ARMOR, ACCESSORY, COSMETIC,
// PET, ANCIENT) and "SkillPopupTabNotify" "type" (ActiveSkill,
// SignatureSkill, PassiveSkill).
void RegisterBadgeComponents(platform::engine::ComponentRegistry& registry);

// Ties a badge's two marks to the paths its template names.
void LinkBadgeMarks(AbsButtonNofity& badge, const platform::engine::ComponentFields& fields);

// Registers a badge T that reads only its two marks, under the name.
template <class T>
void RegisterBadge(platform::engine::ComponentRegistry& registry, const char* name) {
    registry.Register(name, [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& fields) {
        LinkBadgeMarks(object.AddComponent<T>(), fields);
    });
}

}  // namespace ui
