/*
 * Presents a just awakened item in the info panel that fits its kind, and signals the awaken
 * screen when the popup closes. OnPopupAwake builds the panels and wires two click targets and
 * each panel's own close to Close; Show then picks one panel and fills it. The context is looked
 * up anew on each use and may be null, in which case the stat lines stay empty.
 */
#include "features/equipment/ui/AwakenEquipmentSuccessPopup.h"

#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/iteminfo/AbsItemInfoContainer.h"
#include "features/equipment/EquipmentSignals.h"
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
    if (platform::engine::SceneObject* holder = detailContainer.Get())
        panels.Make(context ? &context->Injection() : nullptr, *holder, [this](ui::AbsItemInfoContainer& made) {
            parts::SetShown(made.LockButton, false);
            made.ListenerOnClose([this] { Close(); });
        });
    parts::OnClick(btnClick, [this] { Close(); });
    parts::OnClick(mas, [this] { Close(); });
}

void AwakenEquipmentSuccessPopup::Show(const platform::engine::ObjectHandle&, std::shared_ptr<const IItem> item) {
    Owner().SetActive(true);
    // The panels are kept between shows, so one used for an earlier item of another kind has to go
    // before the new one is chosen.
    panels.HideAll();
    shownPanel = item ? panels.For(*item) : nullptr;
    if (shownPanel == nullptr) return;
    ItemInfoPanels::PlaceOnBottom(btnClick.Get(), *shownPanel);
    platform::inject::Context* context = RegisteredContext();
    const auto logics = context ? context->Injection().TryGet<ItemLogics>() : nullptr;
    IItemLogic* logic = logics ? logics->GetIItemLogic(item->EnhanceItemType()) : nullptr;
    // The item goes in as the right side with nothing on the left, so its lines are read from the
    // right lists. Without a logic for its kind the panel gets empty lists.
    const ComparerItemResult lines = logic ? logic->CompareItem(nullptr, item.get()) : ComparerItemResult{};
    shownPanel->Show(item, lines.rightMainLines, lines.rightSubLines, false);
    parts::PlayForward(light);
    parts::PlayForward(info);
}

void AwakenEquipmentSuccessPopup::Close() {
    // Hiding comes first, so the popup is already closed when the signal goes out.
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
