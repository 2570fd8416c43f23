#pragma once

#include <memory>

#include "config/enums/EquipmentEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "features/equipment/IItem.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/View.h"

namespace userdata {
class MainCharacterData;
}

namespace features {

using config::SlotType;

// A button of an item panel's strip (sell, enhance, equip, lock...): it
// decides by itself whether it applies to an item, fills itself for it and
// sends its request when tapped. It reads its context's signals and item
// logics and the current hero.
class AbsEquipmentInfoButton : public platform::inject::View {
public:
    // The parts the button's template names.
    dungeon::ControlLinks links;

    // Shows the button and fills it for the item when it applies, else hides
    // it; the item is kept for a tap.
    virtual void Show(const std::shared_ptr<const IItem>& item);
    virtual void Hide() { Owner().SetActive(false); }
    // The tap: sends the request for the item of the last Show, if any.
    void Click();

    // Whether the button applies to the item.
    virtual bool IsValid(const IItem& item) = 0;
    const std::shared_ptr<const IItem>& ShownItem() const { return equipmentCollectData; }

protected:
    virtual void OnShow(const IItem&) {}
    virtual void OnClickButton(const std::shared_ptr<const IItem>&) {}
    void OnViewAwake() override;

    // The current hero; null when there is no account.
    userdata::MainCharacterData* CurrentHero() const;
    // The logic of the item's kind; null when the context has none.
    IItemLogic* LogicOf(const IItem& item) const;
    // Whether the current hero wears the item, and whether it is locked.
    bool IsWorn(const IItem& item) const;
    bool IsLocked(const IItem& item) const;
    // The context's signal, or null.
    template <class S>
    std::shared_ptr<S> SignalOf() const {
        platform::inject::Context* context = RegisteredContext();
        return context ? context->Injection().TryGet<S>() : nullptr;
    }

    std::shared_ptr<const IItem> equipmentCollectData;
};

}  // namespace features
