/*
 * Shows a single item in the panel that suits it and reports through callbacks whether the player
 * confirmed or closed. The panels are made once in OnPopupAwake; each Show then stores its
 * parameter, picks a panel and fills it, with comparison lines if the item's logic is available.
 * ClickOk and Close later read the callbacks from that stored parameter.
 */
#include "features/equipment/EquipmentPreviewPopup.h"

#include "features/equipment/EquipmentInfoContainer.h"
#include "features/equipment/iteminfo/AbsItemInfoContainer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"

namespace features {

void EquipmentPreviewPopup::OnPopupAwake() {
    links.Resolve(Owner());
    // Connected before the early return, so the OK button works even when the panels cannot be
    // made.
    platform::ui::parts::OnClick(btnClick, [this] { ClickOk(); });
    platform::inject::Context* context = RegisteredContext();
    platform::engine::SceneObject* holder = container.Get();
    if (context == nullptr || holder == nullptr) return;
    // The setup callback hides the panel's lock button and routes the panel's own close to Close,
    // which runs a different callback from OK.
    panels.Make(&context->Injection(), *holder, [this](ui::AbsItemInfoContainer& panel) {
        platform::ui::parts::SetShown(panel.LockButton, false);
        panel.ListenerOnClose([this] { Close(); });
    });
}

void EquipmentPreviewPopup::Show(ShowEquipmentPreviewParameter shown) {
    Owner().SetActive(true);
    parameter = std::move(shown);
    // Clears the panel of the previous item, which may be of another kind than the new one.
    panels.HideAll();
    ui::AbsItemInfoContainer* panel = parameter.item ? panels.For(*parameter.item) : nullptr;
    // With no item, or no panel for it, the popup hides again and neither callback runs.
    if (panel == nullptr) {
        Hide();
        return;
    }
    // The OK button sits on the shown panel's bottom edge.
    ItemInfoPanels::PlaceOnBottom(btnClick.Get(), *panel);
    // The item's lines carry their differences to the compared item, when
    // one is given. The buttons are never refreshed: the preview shows none.
    platform::inject::Context* context = RegisteredContext();
    const auto logics = context ? context->Injection().TryGet<ItemLogics>() : nullptr;
    IItemLogic* logic = logics ? logics->GetIItemLogic(parameter.item->EnhanceItemType()) : nullptr;
    // Without a logic for this item type the panel is shown without comparison lines.
    if (logic == nullptr) {
        panel->Show(parameter.item, false, parameter.MainCharacterData);
        return;
    }
    // The compared item goes in on the left and the previewed one on the right, which is why the
    // right-hand lines are passed to the panel.
    const ComparerItemResult lines = logic->CompareItem(parameter.targetCompare.get(), parameter.item.get());
    panel->Show(parameter.item, lines.rightMainLines, lines.rightSubLines, false, parameter.MainCharacterData, true);
}

ShowEquipmentPreviewPopupInShopCmd::ShowEquipmentPreviewPopupInShopCmd(const platform::inject::InjectionBinder& binder)
    : dungeon::BaseShowPopupCmd<ShowEquipmentPreviewParameter>(ui::ShellPopupServices(binder)) {}

void EquipmentPreviewPopup::ClickOk() {
    Hide();
    // Calling an empty std::function throws, so a caller may leave the callback out.
    if (parameter.onClickOk) parameter.onClickOk();
}

void EquipmentPreviewPopup::Close() {
    Hide();
    if (parameter.onClickClose) parameter.onClickClose();
}

}  // namespace features
