/*
 * Shows one or two items side by side with their stat differences and keeps them current while the
 * hero's inventory changes. Show is the centre: it looks each item up in the inventory again,
 * merges the request with the sides remembered from earlier calls, asks the item logic for
 * comparison lines and fills the panels. The mediator turns equipment signals either into a Reshow
 * of the last request or into a handler that drops the sides concerned. Most paths end in
 * CheckHide, which closes the popup once neither panel is visible.
 */
#include "features/equipment/ui/EquipmentComparerPopup.h"

#include <string>
#include <utility>

#include "core/DLog.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/BinderSignals.h"
#include "ui/items/CurrentHero.h"
#include "features/equipment/iteminfo/AbsItemInfoContainer.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/PetItem.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace {

// The item as the hero owns it now; null once the hero no longer owns it.
// A worn piece stays in the inventory, so both sides resolve the same way.
std::shared_ptr<const IItem> Resolve(const userdata::MainCharacterData* hero,
                                     const std::shared_ptr<const IItem>& item) {
    // Without a hero or an inventory ownership cannot be checked, so the item is passed on as
    // given rather than treated as lost.
    if (!item || hero == nullptr) return item;
    const userdata::InventoryData* inventory = hero->GetInventoryData();
    if (inventory == nullptr) return item;
    // The inventory tables are keyed by the id as decimal text: id 42 is looked up as "42".
    const std::string key = std::to_string(item->collectID());
    if (EquipmentOf(*item) != nullptr) {
        const userdata::EquipmentCollectData* owned = inventory->equipmentCollectDatas.Find(key);
        // A new item is built from the owned record, so a redraw shows the record's present state
        // and not that of the object passed in.
        return owned ? std::make_shared<EquipmentItem>(*owned) : nullptr;
    }
    if (dynamic_cast<const PetItem*>(item.get()) != nullptr) {
        const userdata::PetCollectData* owned = inventory->petCollectDatas.Find(key);
        return owned ? std::make_shared<PetItem>(*owned) : nullptr;
    }
    // Items that are neither equipment nor pets are not looked up and count as still owned.
    return item;
}

}  // namespace

void EquipmentComparerPopup::OnPopupAwake() {
    links.Resolve(Owner());
    // Closing one panel forgets only its own side; the popup stays while the other panel is
    // visible.
    MakePanels(leftPanels, leftContainer, [this] {
        RemoveLeft();
        CheckHide();
    });
    MakePanels(rightPanels, rightContainer, [this] {
        RemoveRight();
        CheckHide();
    });
}

void EquipmentComparerPopup::OnPopupEnable() {
    BasePopup::OnPopupEnable();
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    if (const auto tutorial = binder ? binder->TryGet<dungeon::TutorialManager>() : nullptr)
        tutorial->Dispatch(dungeon::TutorialKey::SHOW_EQUIPMENT_INFO_POPUP);
}

void EquipmentComparerPopup::MakePanels(ItemInfoPanels& panels, const platform::engine::ObjectHandle& holder,
                                        std::function<void()> close) {
    platform::engine::SceneObject* parent = holder.Get();
    if (parent == nullptr) return;
    panels.Make(ViewBinder(*this), *parent, [&close](ui::AbsItemInfoContainer& panel) { panel.ListenerOnClose(close); });
}

ItemLogics* EquipmentComparerPopup::Logics() const {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    return binder ? binder->TryGet<ItemLogics>().get() : nullptr;
}

// The panel's own flag and its object's active state must both hold; a side that never had a panel
// counts as not shown.
bool EquipmentComparerPopup::Shown(const ui::AbsItemInfoContainer* panel) const {
    return panel != nullptr && panel->isShow && panel->Owner().ActiveSelf();
}

// The left and right members outlive a call, so a later request can add a right item beside a left
// one that is already open. The parameter is taken by value, which lets Reshow pass the stored one
// while it is being replaced here.
void EquipmentComparerPopup::Show(ShowItemComparerParameter shown) {
    // A parameter without items is ignored; one whose items the hero no
    // longer owns closes the popup.
    if (!shown.LeftCollectData && !shown.rightCollectData) return;
    const userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    shown.LeftCollectData = Resolve(hero, shown.LeftCollectData);
    shown.rightCollectData = Resolve(hero, shown.rightCollectData);
    // The remembered sides are looked up again too, or a side missing from this request would keep
    // showing an outdated or lost item.
    left = Resolve(hero, left);
    right = Resolve(hero, right);
    if (!shown.LeftCollectData && !shown.rightCollectData) {
        if (Owner().ActiveSelf()) Hide();
        return;
    }
    Owner().SetActive(true);
    leftPanels.HideAll();
    rightPanels.HideAll();
    parameter = std::move(shown);
    // A left side opened earlier stays visible even if this request does not ask for it: after A
    // was shown with showLeft, a request for B on the right without showLeft still shows A beside
    // B.
    const bool showLeftSide = parameter.showLeft || left != nullptr;
    // A left item is remembered only when it is to be shown, while a right item is always taken
    // over.
    if (parameter.LeftCollectData && parameter.showLeft) left = parameter.LeftCollectData;
    if (parameter.rightCollectData) right = parameter.rightCollectData;

    // A left item that came with showLeft off is still used here, so the right panel can show
    // differences against it while the left panel stays hidden.
    const std::shared_ptr<const IItem> shownLeft = left ? left : parameter.LeftCollectData;
    // With nothing on the left the former panel is kept, so that it can be told to hide below.
    leftInfo = shownLeft ? leftPanels.For(*shownLeft) : leftInfo;
    if (parameter.rightCollectData) rightInfo = rightPanels.For(*parameter.rightCollectData);

    ComparerItemResult lines;
    if (ItemLogics* logics = Logics()) {
        // At least one of the two is set, because the case with neither has returned above.
        const IItem& kindOf = parameter.LeftCollectData ? *parameter.LeftCollectData : *parameter.rightCollectData;
        // Only two present items of different kinds are mixed; a single item goes through the
        // ordinary comparison with null on the other side.
        const bool mixed = shownLeft && right && shownLeft->EnhanceItemType() != right->EnhanceItemType();
        if (!mixed) {
            if (IItemLogic* logic = logics->GetIItemLogic(kindOf.EnhanceItemType()))
                lines = logic->CompareItem(shownLeft.get(), right.get());
        } else {
            // Items of two kinds are each shown by themselves, with no
            // differences.
            if (IItemLogic* logic = logics->GetIItemLogic(shownLeft->EnhanceItemType())) {
                // Only the left lists are copied, since the right side was null in this call; the
                // block below does the reverse.
                const ComparerItemResult own = logic->CompareItem(shownLeft.get(), nullptr);
                lines.leftMainLines = own.leftMainLines;
                lines.leftSubLines = own.leftSubLines;
            }
            if (IItemLogic* logic = logics->GetIItemLogic(right->EnhanceItemType())) {
                const ComparerItemResult own = logic->CompareItem(nullptr, right.get());
                lines.rightMainLines = own.rightMainLines;
                lines.rightSubLines = own.rightSubLines;
            }
        }
    }
    if (leftInfo != nullptr) {
        if (showLeftSide && shownLeft) {
            leftInfo->Show(shownLeft, lines.leftMainLines, lines.leftSubLines, true);
        } else {
            leftInfo->Hide();
        }
    }
    if (rightInfo != nullptr) {
        if (right) {
            rightInfo->Show(right, lines.rightMainLines, lines.rightSubLines, true);
        } else {
            rightInfo->Hide();
        }
    }
    // Closes the popup again if no panel could be shown for the items.
    CheckHide();
}

bool EquipmentComparerPopup::IsShowLeft() const { return parameter.showLeft || left != nullptr; }

void EquipmentComparerPopup::RemoveLeft() {
    // The remembered side and the stored request are both cleared; if either were left, the next
    // Reshow could bring the item back.
    left.reset();
    parameter.LeftCollectData.reset();
}

void EquipmentComparerPopup::RemoveRight() {
    right.reset();
    parameter.rightCollectData.reset();
}

void EquipmentComparerPopup::CheckHide() {
    if (!Shown(leftInfo) && !Shown(rightInfo)) Hide();
}

void EquipmentComparerPopup::Reshow() {
    // The stored request survives Hide, so this check is what keeps a later signal from reopening
    // a closed popup.
    if (Owner().ActiveSelf()) Show(parameter);
}

void EquipmentComparerPopup::Hide() {
    // Forgetting both sides keeps the next opening from showing items of this one.
    left.reset();
    right.reset();
    BasePopup::Hide();
}

// Once an item is equipped the comparison is over: both sides are dropped and the popup closes.
void EquipmentComparerPopup::OnEquipEquipment() {
    if (!Owner().ActiveSelf()) return;
    RemoveLeft();
    RemoveRight();
    for (ui::AbsItemInfoContainer* panel : {leftInfo, rightInfo})
        if (panel) panel->Hide();
    CheckHide();
}

void EquipmentComparerPopup::OnUnequipEquipment() {
    if (!Owner().ActiveSelf()) return;
    RemoveLeft();
    if (leftInfo) leftInfo->Hide();
    // The right item is drawn again by itself, without differences. RemoveLeft has to come first,
    // because Show would treat a remembered left item as one to display even with showLeft false.
    if (right && Shown(rightInfo)) Show({nullptr, right, parameter.EquipmentTarget, false});
    CheckHide();
}

// Only the right side is dropped; a visible left panel keeps the popup open.
void EquipmentComparerPopup::OnSellEquipment() {
    if (!Owner().ActiveSelf()) return;
    RemoveRight();
    if (rightInfo) rightInfo->Hide();
    CheckHide();
}

void EquipmentComparerPopupMediator::OnRegister() {
    if (binder == nullptr) return;
    EquipmentComparerPopup& popup = GetView();
    // Used for changes after which the displayed items only need to be read again; Show fetches
    // their present records, and closes the popup if the requested ones are gone.
    const auto reshow = [&popup] { popup.Reshow(); };
    removals.push_back(ListenIgnoringPayload<OnEquipEquipmentSuccessSignal>(*binder, [&popup] { popup.OnEquipEquipment(); }));
    removals.push_back(ListenIgnoringPayload<OnUnequipEquipmentSuccessSignal>(*binder, [&popup] { popup.OnUnequipEquipment(); }));
    removals.push_back(ListenIgnoringPayload<OnEnhanceEquipmentSuccessSignal>(*binder, reshow));
    removals.push_back(ListenIgnoringPayload<OnSellOneEquipmentSuccessSignal>(*binder, [&popup] { popup.OnSellEquipment(); }));
    removals.push_back(ListenIgnoringPayload<OnAutoEquipEquipmentSuccessSignal>(*binder, reshow));
    removals.push_back(ListenIgnoringPayload<OnLockEquipmentSuccessSignal>(*binder, reshow));
    removals.push_back(ListenIgnoringPayload<OnUnlockEquipmentSuccessSignal>(*binder, reshow));
    removals.push_back(ListenIgnoringPayload<HideEquipmentComparerPopupSignal>(*binder, [&popup] { popup.Hide(); }));
}

void EquipmentComparerPopupMediator::OnRemove() {
    for (const auto& remove : removals)
        if (remove) remove();
    removals.clear();
}

// The listeners hold a reference to the popup, so they are detached here too; after an earlier
// OnRemove the list is empty and nothing runs twice.
EquipmentComparerPopupMediator::~EquipmentComparerPopupMediator() { OnRemove(); }

void RegisterEquipmentComparerComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("EquipmentComparerPopup", [](platform::engine::SceneObject& o,
                                                   const platform::engine::ComponentFields& f) {
        auto& popup = o.AddComponent<EquipmentComparerPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"leftContainer", &popup.leftContainer}, {"rightContainer", &popup.rightContainer}});
    });
}

}  // namespace features
