/*
 * Runs the shared life of an item button: Show asks the subclass's IsValid, then keeps the item
 * and lets OnShow fill the button, and a tap passes the kept item to OnClickButton. Subclasses
 * judge items with IsWorn and IsLocked, which look up the item's logic and the current hero on
 * each call.
 */
#include "features/equipment/AbsEquipmentInfoButton.h"

#include "platform/ui/Parts.h"
#include "ui/items/CurrentHero.h"

namespace features {

void AbsEquipmentInfoButton::OnViewAwake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(Owner().Handle(), [this] { Click(); });
}

void AbsEquipmentInfoButton::Show(const std::shared_ptr<const IItem>& item) {
    if (!item || !IsValid(*item)) {
        Hide();
        return;
    }
    Owner().SetActive(true);
    // Stored before OnShow so that an override can already use ShownItem.
    equipmentCollectData = item;
    OnShow(*item);
}

void AbsEquipmentInfoButton::Click() {
    if (equipmentCollectData) OnClickButton(equipmentCollectData);
}

// The features:: qualifier is needed because this method's name hides the free function.
userdata::MainCharacterData* AbsEquipmentInfoButton::CurrentHero() const { return features::CurrentHero(RegisteredContext()); }

IItemLogic* AbsEquipmentInfoButton::LogicOf(const IItem& item) const {
    const auto logics = SignalOf<ItemLogics>();
    return logics ? logics->GetIItemLogic(item.EnhanceItemType()) : nullptr;
}

bool AbsEquipmentInfoButton::IsWorn(const IItem& item) const {
    IItemLogic* logic = LogicOf(item);
    userdata::MainCharacterData* hero = CurrentHero();
    // A missing logic or hero counts as not worn.
    return logic && hero && logic->IsEquipped(*hero, item);
}

bool AbsEquipmentInfoButton::IsLocked(const IItem& item) const {
    IItemLogic* logic = LogicOf(item);
    userdata::MainCharacterData* hero = CurrentHero();
    return logic && hero && logic->IsLocked(*hero, item);
}

}  // namespace features
