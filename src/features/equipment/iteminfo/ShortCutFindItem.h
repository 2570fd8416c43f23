#pragma once

#include <cstdint>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::inject {
class InjectionBinder;
}

namespace ui {

// The message an inventory shows when it holds no item of a kind, with a
// button to where more come from: the card shop's draw of that kind, or
// salvage for crafting materials.
class ShortCutFindItem final : public platform::engine::Component {
public:
    enum class FindItemType : int32_t {
        WEAPON = 0,
        ARMOR = 1,
        ACCESSORY = 2,
        COSMETIC = 3,
        PET = 4,
        RUNE = 5,
        ORE_RUNE = 6,
        CRAFTING_MATERIAL = 7,
        ANCIENT = 8
    };

    platform::engine::ObjectHandle container, lb_shortCut, btn_shortCut;
    dungeon::ControlLinks links;
    FindItemType findItemType = FindItemType::WEAPON;

    // The screens the button opens are asked for through this binder; a
    // screen not built yet tells the player it is coming.
    void SetSignals(const platform::inject::InjectionBinder* binder) { signals = binder; }
    void Show(FindItemType type);
    void Hide();
    // Anchors the container to the widget's object and updates it at once.
    void Anchor(const platform::engine::ObjectHandle& widget);
    void ShortCut(platform::engine::SceneObject* clicked);

    // The message key and button text key of a kind (an unknown kind reads
    // as a weapon).
    static const char* MessageKey(FindItemType type);
    static const char* ButtonKey(FindItemType type);

protected:
    void Awake() override;

private:
    const platform::inject::InjectionBinder* signals = nullptr;
};

}  // namespace ui
