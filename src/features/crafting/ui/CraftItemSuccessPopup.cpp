/*
 * Builds two result panels once on awake, then lets Show fill the one that fits the crafted item
 * while the other stays hidden. One shared OK button is moved into the panel being shown. The
 * button, the mask, the panels' close events and the back key all end in Confirm, which hides the
 * popup and then runs the callback stored by Show. A panel that could not be made stays null, so
 * each use checks its pointer first.
 */
#include "features/crafting/ui/CraftItemSuccessPopup.h"

#include <memory>
#include <variant>

#include "dungeon/ui/TemplateFields.h"
#include "features/crafting/ui/RuneInfoView.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/EquipmentInfoContainer.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "ui/items/CurrentHero.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

// Moves the button under the new parent at the local position given.
void MoveButton(const platform::engine::ObjectHandle& button, platform::engine::SceneObject* parent,
                const platform::engine::Vector3& position) {
    platform::engine::SceneObject* moved = button.Get();
    if (moved == nullptr || parent == nullptr) return;
    // The position is local to the parent, so it is set after the move; set before, it would be
    // measured against the old parent.
    moved->SetParent(parent, false);
    moved->GetTransform().SetLocalPosition(position);
}

}  // namespace

void CraftItemSuccessPopup::OnPopupAwake() {
    // Has to run first: container, btnOk and mask are read below through handles that these links
    // fill.
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    if (platform::engine::SceneObject* holder = container.Get()) {
        if (platform::engine::SceneObject* made = MakeTemplateUnder(binder, EquipmentInfoContainer::kTemplatePath, *holder))
            equipmentInfoContainer = made->GetComponent<EquipmentInfoContainer>();
        if (platform::engine::SceneObject* made = MakeTemplateUnder(binder, RuneInfoView::kTemplatePath, *holder))
            runeInfoView = made->GetComponent<RuneInfoView>();
    }
    if (equipmentInfoContainer != nullptr) {
        parts::SetShown(equipmentInfoContainer->LockButton, false);
        // The panel's own close runs Confirm as well, so closing from inside the panel cannot skip
        // the callback.
        equipmentInfoContainer->ListenerOnClose([this] { Confirm(); });
        equipmentInfoContainer->Hide();
    }
    if (runeInfoView != nullptr) {
        runeInfoView->ListenerOnClose([this] { Confirm(); });
        runeInfoView->Hide();
    }
    parts::OnClick(btnOk, [this] { Confirm(); });
    parts::OnClick(mask, [this] { Confirm(); });
}

void CraftItemSuccessPopup::Show(const CraftedItem& collectData, std::function<void()> shownCallback) {
    // Replaces the callback of an earlier show, so Confirm runs only the latest one.
    callback = std::move(shownCallback);
    Owner().SetActive(true);
    // Both panels go off first, since the last show may have left the other kind open, such as a
    // piece's panel before a rune.
    if (equipmentInfoContainer != nullptr) equipmentInfoContainer->Hide();
    if (runeInfoView != nullptr) runeInfoView->Hide();
    if (const auto* rune = std::get_if<userdata::Rune>(&collectData)) {
        if (runeInfoView != nullptr) {
            runeInfoView->Show(*rune, ViewRuneInfoType::NEW_RUNE);
            // The popup's own button stands where the panel's would.
            if (platform::engine::SceneObject* own = runeInfoView->btn_oke.Get()) {
                own->SetActive(false);
                MoveButton(btnOk, own->Parent(), own->GetTransform().LocalPosition());
            }
        }
    } else if (const auto* piece = std::get_if<userdata::EquipmentCollectData>(&collectData)) {
        const platform::inject::InjectionBinder* binder = ViewBinder(*this);
        const auto logics = binder ? binder->TryGet<ItemLogics>() : nullptr;
        auto item = std::make_shared<const EquipmentItem>(*piece);
        // Without a logic for this item type there are no stat lines to show, and the equipment
        // panel stays hidden.
        IItemLogic* logic = logics ? logics->GetIItemLogic(item->EnhanceItemType()) : nullptr;
        if (equipmentInfoContainer != nullptr && logic != nullptr) {
            // There is no second item to compare with, so the left side is null and only the
            // right-hand lines are used.
            const ComparerItemResult lines = logic->CompareItem(nullptr, item.get());
            equipmentInfoContainer->Show(item, lines.rightMainLines, lines.rightSubLines, false,
                                         CurrentHero(RegisteredContext()), false);
            MoveButton(btnOk, equipmentInfoContainer->widgetBottom.Get(), {0.0f, 0.0f, 0.0f});
        }
    }
    parts::PlayForward(light);
    parts::PlayForward(info);
}

void CraftItemSuccessPopup::Confirm() {
    // Hiding comes before the callback; the other way round, a popup shown again by the callback
    // would be hidden at once.
    Hide();
    // A copy: the callback may show this popup again with a new one.
    const std::function<void()> then = callback;
    if (then) then();
}

void RegisterCraftItemSuccessComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("CraftItemSuccessPopup", [](platform::engine::SceneObject& o,
                                                  const platform::engine::ComponentFields& f) {
        auto& popup = o.AddComponent<CraftItemSuccessPopup>();
        // Pairs each template field name with its handle; the handles are usable once OnPopupAwake
        // has resolved the links.
        dungeon::LinkAll(popup.links, f,
                         {{"container", &popup.container}, {"btnOk", &popup.btnOk}, {"mask", &popup.mask},
                          {"light", &popup.light}, {"info", &popup.info}});
    });
}

}  // namespace features
