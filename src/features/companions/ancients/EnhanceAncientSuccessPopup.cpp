/*
 * Shows the relic just enhanced in an item info panel and reports when the popup closes. The
 * panels are made once on awake; each Show hides them all, picks the one that suits the item and
 * fills it with the lines its item logic gives. The OK button, the panel's own close and the back
 * key meet in Close, which sends the signal that refreshes the enhancement screen.
 */
#include "features/companions/ancients/EnhanceAncientSuccessPopup.h"

#include <memory>

#include "dungeon/ui/TemplateFields.h"
#include "features/companions/ancients/AncientSignals.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/iteminfo/AbsItemInfoContainer.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"

namespace features {

namespace parts = platform::ui::parts;

void EnhanceAncientSuccessPopup::OnPopupAwake() {
    links.Resolve(Owner());
    // Without a holder no panels are made here. The callback prepares each panel as it is made:
    // the lock button is hidden, and its close is led to this popup's Close so that the signal is
    // sent as well.
    if (platform::engine::SceneObject* holder = detailContainer.Get())
        panels.Make(ViewBinder(*this), *holder, [this](ui::AbsItemInfoContainer& made) {
            parts::SetShown(made.LockButton, false);
            made.ListenerOnClose([this] { Close(); });
        });
    parts::OnClick(btnOk, [this] { Close(); });
}

void EnhanceAncientSuccessPopup::Show(userdata::EquipmentCollectData piece) {
    Owner().SetActive(true);
    // Panels are kept between shows, so the one used last time is hidden before another may be
    // chosen.
    panels.HideAll();
    // The item is held by a shared pointer because the panel's Show is handed it as one.
    const auto item = std::make_shared<EquipmentItem>(std::move(piece));
    equipmentInfoContainer = panels.For(*item);
    if (equipmentInfoContainer == nullptr) return;
    ItemInfoPanels::PlaceOnBottom(btnOk.Get(), *equipmentInfoContainer);
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto logics = binder ? binder->TryGet<ItemLogics>() : nullptr;
    IItemLogic* logic = logics ? logics->GetIItemLogic(item->EnhanceItemType()) : nullptr;
    // The first argument is null because there is no other item to compare with. Without a logic
    // for the item type the lines stay default-made, and the panel is still shown.
    const ComparerItemResult lines = logic ? logic->CompareItem(nullptr, item.get()) : ComparerItemResult{};
    equipmentInfoContainer->Show(item, lines.rightMainLines, lines.rightSubLines, false);
    parts::PlayForward(light);
    parts::PlayForward(info);
}

void EnhanceAncientSuccessPopup::Close() {
    // Hides before the dispatch, so this popup is already closed when the enhancement screen
    // refreshes itself.
    Hide();
    DispatchFrom<UpdateEnhanceAncientPopupSignal>(ViewBinder(*this));
}

void RegisterEnhanceAncientSuccessComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("EnhanceAncientSuccessPopup", [](platform::engine::SceneObject& o,
                                                       const platform::engine::ComponentFields& f) {
        auto& popup = o.AddComponent<EnhanceAncientSuccessPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"detailContainer", &popup.detailContainer}, {"btnOk", &popup.btnOk}, {"mask", &popup.mask},
                          {"detailPane", &popup.detailPane}, {"light", &popup.light}, {"info", &popup.info},
                          {"panel", &popup.panel}});
    });
}

}  // namespace features
