/*
 * Makes one equipment panel and one pet panel from their templates under a shared holder, then
 * picks between them by testing which kind an item is. The class keeps plain pointers and never
 * deletes the panels. They are null before Make has run or when a template gives no panel, so
 * users of For and of the getters must expect null.
 */
#include "features/equipment/ItemInfoPanels.h"

#include "features/companions/pets/PetInfoContainer.h"
#include "features/equipment/EquipmentInfoContainer.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/PetItem.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/scene/SceneObject.h"

namespace features {

namespace {

template <class Panel>
Panel* MakePanel(const platform::inject::InjectionBinder* binder, platform::engine::SceneObject& holder,
                 const std::function<void(ui::AbsItemInfoContainer&)>& setUp) {
    platform::engine::SceneObject* made = MakeTemplateUnder(binder, Panel::kTemplatePath, holder);
    auto* panel = made ? made->GetComponent<Panel>() : nullptr;
    if (panel == nullptr) return nullptr;
    // The set-up runs before Hide, so the panel ends up hidden even if the set-up shows it.
    if (setUp) setUp(*panel);
    panel->Hide();
    return panel;
}

}  // namespace

void ItemInfoPanels::Make(const platform::inject::InjectionBinder* binder, platform::engine::SceneObject& holder,
                          const std::function<void(ui::AbsItemInfoContainer&)>& setUp) {
    equipment = MakePanel<EquipmentInfoContainer>(binder, holder, setUp);
    pet = MakePanel<PetInfoContainer>(binder, holder, setUp);
}

// Also null when the item's kind is known but its panel could not be made.
ui::AbsItemInfoContainer* ItemInfoPanels::For(const IItem& item) const {
    if (EquipmentOf(item) != nullptr) return equipment;
    if (PetOf(item) != nullptr) return pet;
    return nullptr;
}

void ItemInfoPanels::HideAll() const {
    if (equipment != nullptr) equipment->Hide();
    if (pet != nullptr) pet->Hide();
}

void ItemInfoPanels::PlaceOnBottom(platform::engine::SceneObject* object, const ui::AbsItemInfoContainer& panel) {
    platform::engine::SceneObject* bottom = panel.widgetBottom.Get();
    // An object already on this bottom edge is left alone, keeping its present local position.
    if (object == nullptr || bottom == nullptr || object->Parent() == bottom) return;
    object->SetParent(bottom, false);
    // Set after the move, because a local position is relative to the parent, which is now the
    // bottom edge.
    object->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

}  // namespace features
