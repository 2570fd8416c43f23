#pragma once

#include <functional>

namespace platform::engine {
class SceneObject;
}
namespace platform::inject {
class InjectionBinder;
}
namespace ui {
class AbsItemInfoContainer;
}

namespace features {

class EquipmentInfoContainer;
class IItem;
class PetInfoContainer;

// The item panels of one place on a screen: an equipment panel and a pet
// panel made side by side under the holder, both hidden, so the place can
// show an item of either kind.
class ItemInfoPanels {
public:
    // Makes both panels; each made one is handed to the set-up first.
    void Make(const platform::inject::InjectionBinder* binder, platform::engine::SceneObject& holder,
              const std::function<void(ui::AbsItemInfoContainer&)>& setUp);
    // The panel of the item's kind; null for a kind without one here.
    ui::AbsItemInfoContainer* For(const IItem& item) const;
    void HideAll() const;
    // Moves the object onto the bottom edge of the panel.
    static void PlaceOnBottom(platform::engine::SceneObject* object, const ui::AbsItemInfoContainer& panel);

    EquipmentInfoContainer* Equipment() const { return equipment; }
    PetInfoContainer* Pet() const { return pet; }

private:
    EquipmentInfoContainer* equipment = nullptr;
    PetInfoContainer* pet = nullptr;
};

}  // namespace features
