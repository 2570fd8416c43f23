#pragma once

#include <cstdint>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/SceneObject.h"

namespace features {

class IItem;

// The equipment slot of a two-slot kind (relics, rings).
enum class SlotType : int32_t { SLOT_1 = 0, SLOT_2 = 1 };

// A button of an item panel's strip (sell, enhance, equip, lock...): it
// decides by itself whether it applies to an item.
class AbsEquipmentInfoButton : public platform::engine::Component {
public:
    // Shows and fills the button when it applies to the item, else hides it.
    virtual void Show(const IItem& item) = 0;
    virtual void Hide() { Owner().SetActive(false); }
};

// The equip-to-slot button, made once per slot.
class EquipmentInfoEquipSlotButton : public AbsEquipmentInfoButton {
public:
    void Init(SlotType slot) { slotType = slot; }
    SlotType Slot() const { return slotType; }

protected:
    SlotType slotType = SlotType::SLOT_1;
};

}  // namespace features
