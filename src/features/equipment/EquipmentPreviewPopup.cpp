#include "features/equipment/EquipmentPreviewPopup.h"

#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "features/equipment/EquipmentInfoContainer.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"

namespace features {

void EquipmentPreviewPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btnClick, [this] { ClickOk(); });
    platform::inject::Context* context = RegisteredContext();
    const auto resources = context ? context->Injection().TryGet<core::ResourcesLoader>() : nullptr;
    platform::engine::SceneObject* holder = container.Get();
    if (!resources || holder == nullptr) return;
    auto made = platform::engine::InstantiateTemplate(resources->Assets(), holder->OwnerScene(),
                                                      EquipmentInfoContainer::kTemplatePath, holder);
    if (!made.Ok()) {
        core::DLog::LogError(made.ErrorMessage());
        return;
    }
    made.Value()->SetLayer(holder->Layer(), true);
    equipmentInfoContainer = made.Value()->GetComponent<EquipmentInfoContainer>();
    if (equipmentInfoContainer == nullptr) return;
    platform::ui::parts::SetShown(equipmentInfoContainer->LockButton, false);
    // The OK button sits on the panel's bottom edge.
    if (platform::engine::SceneObject* ok = btnClick.Get(); ok && equipmentInfoContainer->widgetBottom.Get()) {
        ok->SetParent(equipmentInfoContainer->widgetBottom.Get(), false);
        ok->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    equipmentInfoContainer->ListenerOnClose([this] { Close(); });
}

void EquipmentPreviewPopup::Show(ShowEquipmentPreviewParameter shown) {
    Owner().SetActive(true);
    parameter = std::move(shown);
    if (!parameter.item || equipmentInfoContainer == nullptr) {
        Hide();
        return;
    }
    // The item's lines carry their differences to the compared item, when
    // one is given. The buttons are never refreshed: the preview shows none.
    platform::inject::Context* context = RegisteredContext();
    const auto logics = context ? context->Injection().TryGet<ItemLogics>() : nullptr;
    IItemLogic* logic = logics ? logics->GetIItemLogic(parameter.item->EnhanceItemType()) : nullptr;
    if (logic == nullptr) {
        equipmentInfoContainer->Show(parameter.item, false, parameter.MainCharacterData);
        return;
    }
    const ComparerItemResult lines = logic->CompareItem(parameter.targetCompare.get(), parameter.item.get());
    equipmentInfoContainer->Show(parameter.item, lines.rightMainLines, lines.rightSubLines, false,
                                 parameter.MainCharacterData, true);
}

ShowEquipmentPreviewPopupInShopCmd::ShowEquipmentPreviewPopupInShopCmd(const platform::inject::InjectionBinder& binder)
    : dungeon::BaseShowPopupCmd<ShowEquipmentPreviewParameter>(ui::ShellPopupServices(binder)) {}

void EquipmentPreviewPopup::ClickOk() {
    Hide();
    if (parameter.onClickOk) parameter.onClickOk();
}

void EquipmentPreviewPopup::Close() {
    Hide();
    if (parameter.onClickClose) parameter.onClickClose();
}

}  // namespace features
