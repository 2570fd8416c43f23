/*
 * Registers the factories that add item info components to a template's object and tie their
 * handles to its fields.
 */
#include "features/equipment/iteminfo/ItemInfoComponents.h"

#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/EquipmentInfoContainer.h"
#include "features/equipment/iteminfo/ShortCutFindItem.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace ui {

void RegisterItemInfoComponents(platform::engine::ComponentRegistry& registry) {
    features::RegisterEquipmentInfoComponents(registry);
    registry.Register("ShortCutFindItem", [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& f) {
        auto& s = object.AddComponent<ShortCutFindItem>();
        // The handles go into the component's own links, which its Awake resolves before it wires
        // the button.
        dungeon::LinkAll(s.links, f, {{"container", &s.container}, {"lb_shortCut", &s.lb_shortCut}, {"btn_shortCut", &s.btn_shortCut}});
    });
}

}  // namespace ui
