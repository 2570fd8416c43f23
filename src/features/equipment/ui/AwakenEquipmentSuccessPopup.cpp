#include "features/equipment/ui/AwakenEquipmentSuccessPopup.h"

#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/EquipmentInfoContainer.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"

namespace features {

namespace parts = platform::ui::parts;

void AwakenEquipmentSuccessPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::inject::Context* context = RegisteredContext();
    const platform::inject::InjectionBinder* binder = context ? &context->Injection() : nullptr;
    if (platform::engine::SceneObject* holder = detailContainer.Get())
        if (platform::engine::SceneObject* made = MakeTemplateUnder(binder, EquipmentInfoContainer::kTemplatePath, *holder))
            equipmentInfoContainer = made->GetComponent<EquipmentInfoContainer>();
    // The pet panel comes with the companions' screens.
    if (equipmentInfoContainer != nullptr) {
        parts::SetShown(equipmentInfoContainer->LockButton, false);
        if (platform::engine::SceneObject* ok = btnClick.Get(); ok && equipmentInfoContainer->widgetBottom.Get()) {
            ok->SetParent(equipmentInfoContainer->widgetBottom.Get(), false);
            ok->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
        equipmentInfoContainer->ListenerOnClose([this] { Close(); });
        equipmentInfoContainer->Hide();
    }
    parts::OnClick(btnClick, [this] { Close(); });
    parts::OnClick(mas, [this] { Close(); });
}

void AwakenEquipmentSuccessPopup::Show(const platform::engine::ObjectHandle&, std::shared_ptr<const IItem> item) {
    Owner().SetActive(true);
    if (equipmentInfoContainer == nullptr || !item) return;
    equipmentInfoContainer->Hide();
    platform::inject::Context* context = RegisteredContext();
    const auto logics = context ? context->Injection().TryGet<ItemLogics>() : nullptr;
    IItemLogic* logic = logics ? logics->GetIItemLogic(item->EnhanceItemType()) : nullptr;
    if (EquipmentOf(*item) != nullptr && logic != nullptr) {
        const ComparerItemResult lines = logic->CompareItem(nullptr, item.get());
        equipmentInfoContainer->Show(item, lines.rightMainLines, lines.rightSubLines, false);
    }
    parts::PlayForward(light);
    parts::PlayForward(info);
}

void AwakenEquipmentSuccessPopup::Close() {
    Hide();
    platform::inject::Context* context = RegisteredContext();
    DispatchFrom<UpdateAwakenEquipmentPopupSignal>(context ? &context->Injection() : nullptr);
}

void RegisterAwakenEquipmentSuccessComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("AwakenEquipmentSuccessPopup", [](platform::engine::SceneObject& o,
                                                        const platform::engine::ComponentFields& f) {
        auto& popup = o.AddComponent<AwakenEquipmentSuccessPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"detailContainer", &popup.detailContainer}, {"btnClick", &popup.btnClick},
                          {"mas", &popup.mas}, {"detailPane", &popup.detailPane}, {"light", &popup.light},
                          {"info", &popup.info}, {"panel", &popup.panel}});
    });
}

}  // namespace features
