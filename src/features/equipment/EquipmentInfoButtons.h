#pragma once

#include <memory>

#include "features/equipment/AbsEquipmentInfoButton.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The buttons of an item panel's strip. Worn, locked and the prices come
// from the item's kind's logic for the current hero; ancient means an
// equipment piece of a relic type.

// Puts the item on the current hero: shown when it is not worn and not a
// relic.
class EquipmentInfoEquipButton final : public AbsEquipmentInfoButton {
public:
    bool IsValid(const IItem& item) override;

protected:
    void OnClickButton(const std::shared_ptr<const IItem>& item) override;
};

// Puts a relic into one relic slot: shown for a relic not worn. Its label
// names the slot ("EQUIP_SLOT_1") from Init on.
class EquipmentInfoEquipSlotButton : public AbsEquipmentInfoButton {
public:
    platform::engine::ObjectHandle lb_title;

    void Init(SlotType slot);
    SlotType Slot() const { return slotType; }
    bool IsValid(const IItem& item) override;

protected:
    // A relic goes in unless the other relic slot holds one with the same
    // skill ("CANT_EQUIP_SAME_ANCIENT_SKILL"); anything else, or while a pet
    // is chosen, is refused with "CANT_EQUIP".
    void OnClickButton(const std::shared_ptr<const IItem>& item) override;

    SlotType slotType = SlotType::SLOT_1;
};

// Takes a worn item off.
class EquipmentInfoRemoveButton final : public AbsEquipmentInfoButton {
public:
    bool IsValid(const IItem& item) override;

protected:
    void OnClickButton(const std::shared_ptr<const IItem>& item) override;
};

// Enhances one level: shown below the item's highest level (never at
// exactly 20) and not for relics; its price label reads "[b]-N[/b]".
class EquipmentInfoEnhanceButton final : public AbsEquipmentInfoButton {
public:
    // The awaken button takes over at this level.
    static constexpr int32_t kAwakenFromLevel = 20;

    platform::engine::ObjectHandle lb_price;

    bool IsValid(const IItem& item) override;

protected:
    void OnShow(const IItem& item) override;
    void OnClickButton(const std::shared_ptr<const IItem>& item) override;
};

// Opens the awaken screen: shown from enhance level 20 for a piece below its
// highest awaken level, never for relics.
class EquipmentInfoAwakenButton final : public AbsEquipmentInfoButton {
public:
    bool IsValid(const IItem& item) override;

protected:
    void OnClickButton(const std::shared_ptr<const IItem>& item) override;
};

// Opens the relic enhancement: shown for a relic below its highest power
// level.
class EquipmentInfoAncientEnhanceButton final : public AbsEquipmentInfoButton {
public:
    bool IsValid(const IItem& item) override;

protected:
    void OnClickButton(const std::shared_ptr<const IItem>& item) override;
};

// Locks or unlocks: always shown, its icon "icon_lock" while locked and
// "icon_unlock" otherwise.
class EquipmentInfoLockButton final : public AbsEquipmentInfoButton {
public:
    platform::engine::ObjectHandle sp_icon;

    bool IsValid(const IItem&) override { return true; }
    bool Locked() const { return isLocked; }

protected:
    void OnShow(const IItem& item) override;
    void OnClickButton(const std::shared_ptr<const IItem>& item) override;

private:
    bool isLocked = false;
};

// Sells after a confirmation: shown when the item is neither worn nor
// locked; its price label reads "[b]+N[/b]".
class EquipmentInfoSellButton final : public AbsEquipmentInfoButton {
public:
    platform::engine::ObjectHandle lb_price;

    bool IsValid(const IItem& item) override;
    int32_t Price() const { return price; }

protected:
    void OnShow(const IItem& item) override;
    void OnClickButton(const std::shared_ptr<const IItem>& item) override;

private:
    int32_t price = 0;
};

// Opens the rune slots of a piece: shown once runes are unlocked, for a
// basic piece the hero's inventory holds.
class EquipmentInfoRuneButton final : public AbsEquipmentInfoButton {
public:
    bool IsValid(const IItem& item) override;

protected:
    void OnClickButton(const std::shared_ptr<const IItem>& item) override;
};

// Lets templates name the strip's buttons by their class names.
void RegisterEquipmentInfoButtons(platform::engine::ComponentRegistry& registry);

}  // namespace features
