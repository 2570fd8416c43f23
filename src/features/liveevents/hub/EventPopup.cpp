/*
 * Drives the event hub, where tab i belongs to panel i of two parallel lists. The first Show
 * builds the hub and selects the first open tab; later ones show the selected panel again. Taps
 * come back through OnSelectEvent, which hides the panels, moves the mark and shows the chosen
 * one. Hide keeps the selection but stops the countdowns, so the next Show redraws the panel.
 */
#include "features/liveevents/hub/EventPopup.h"

#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/BinderSignals.h"
#include "features/liveevents/hub/EventClickItem.h"
#include "features/liveevents/hub/EventContainer.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ScrollView.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace features {

void EventPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btn_close, [this] { Hide(); });
    platform::ui::parts::OnClick(mask, [this] { Hide(); });
}

EventClickItem* EventPopup::Tab(int32_t index) const {
    // An index outside the list gives null, as does a lost object or one without the component.
    // Callers can therefore pass a currentTab of -1.
    platform::engine::SceneObject* object = index >= 0 && index < static_cast<int32_t>(tabs.size()) ? tabs[index].Get() : nullptr;
    return object ? object->GetComponent<EventClickItem>() : nullptr;
}

EventContainer* EventPopup::Panel(int32_t index) const {
    platform::engine::SceneObject* object =
        index >= 0 && index < static_cast<int32_t>(panels.size()) ? panels[index].Get() : nullptr;
    return object ? object->GetComponent<EventContainer>() : nullptr;
}

void EventPopup::Build() {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    if (binder == nullptr) return;
    // Set only once there is a binder, so a Show without one leaves the building to the next Show.
    built = true;
    for (int32_t i = 0; i < static_cast<int32_t>(panels.size()); ++i) {
        if (EventContainer* panel = Panel(i)) {
            // Setup comes before the tabs are looked at, because IsOpen needs the panel's binder.
            // The panel is then hidden until its tab is selected.
            panel->Setup(*binder);
            panel->SetActive(false);
        }
    }
    for (int32_t i = 0; i < static_cast<int32_t>(tabs.size()); ++i) {
        const EventContainer* panel = Panel(i);
        // A tab with no panel at its index is hidden like one whose window is closed. This is
        // decided here, at building, and later showings do not ask again.
        platform::ui::parts::SetShown(tabs[i], panel != nullptr && panel->IsOpen());
        if (EventClickItem* tab = Tab(i)) tab->RegisterIndex([this](int32_t index) { OnSelectEvent(index); }, i);
    }
    // Cleared so that the selection below is not taken for a repeat and ignored.
    currentTab = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(tabs.size()); ++i) {
        platform::engine::SceneObject* tab = tabs[i].Get();
        // The first tab left showing wins: if tab 0 is closed and 1 and 2 are open, tab 1 is
        // selected. If none is open, currentTab stays -1 and no panel shows.
        if (tab != nullptr && tab->ActiveSelf()) {
            OnSelectEvent(i);
            break;
        }
    }
    // The tabs are laid out after the closed ones are hidden, and the scroll is reset after that,
    // when the row has its final shape.
    if (platform::engine::SceneObject* table = tabTable.Get())
        if (auto* layout = table->GetComponent<platform::ui::Layout>()) layout->Reposition();
    if (platform::engine::SceneObject* scroll = tabScrollView.Get())
        if (auto* view = scroll->GetComponent<platform::ui::ScrollView>()) view->ResetPosition();
}

void EventPopup::Show() {
    Owner().SetActive(true);
    if (!built) {
        Build();
        return;
    }
    // The selected panel shows again, running its showing anew.
    if (EventContainer* panel = Panel(currentTab)) panel->SetActive(true);
}

void EventPopup::OnSelectEvent(int32_t index) {
    const auto count = static_cast<int32_t>(panels.size());
    // Hides the panels but leaves currentTab and the marks as they are.
    if (index == -1) {
        for (int32_t i = 0; i < count; ++i)
            if (EventContainer* panel = Panel(i)) panel->SetActive(false);
        return;
    }
    // A tap on the selected tab stops here, so its panel is neither hidden nor redrawn.
    if (index == currentTab) return;
    // Everything is hidden and unmarked first, so that at most the chosen tab and panel are on
    // afterwards.
    for (int32_t i = 0; i < count; ++i) {
        if (EventContainer* panel = Panel(i)) panel->SetActive(false);
        if (EventClickItem* tab = Tab(i)) tab->SetItemActiveMark(false);
    }
    currentTab = index;
    if (EventClickItem* tab = Tab(index)) tab->SetItemActiveMark(true);
    if (EventContainer* panel = Panel(index)) panel->SetActive(true);
}

void EventPopup::Hide() {
    // Without this the selected panel would still count as shown, and SetActive(true) at the next
    // Show would return before its Refresh and OnShown.
    for (int32_t i = 0; i < static_cast<int32_t>(panels.size()); ++i)
        if (EventContainer* panel = Panel(i)) panel->StopCountdown();
    BasePopup::Hide();
}

void ShowEventPopupCmd::Execute() { GetInstance<EventPopup>().Show(); }

void EventPopupBindingConfig::MapBindings(platform::inject::InjectionBinder&, platform::inject::CommandBinder& commandBinder,
                                          platform::inject::MediationBinder&) {
    commandBinder.Bind<ui::ShowEventPopupSignal>().To<ShowEventPopupCmd>();
}

void RegisterEventPopupComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("EventPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& p = object.AddComponent<EventPopup>();
        dungeon::LinkAll(p.links, fields,
                         {{"btn_close", &p.btn_close}, {"mask", &p.mask}, {"tabTable", &p.tabTable},
                          {"tabScrollView", &p.tabScrollView}});
        // The order of the two lists in the template matters: a tab opens the panel that has the
        // same position.
        dungeon::LinkList(p.links, fields, "tabs", p.tabs);
        dungeon::LinkList(p.links, fields, "panels", p.panels);
        p.smoothTween = fields.Bool("smoothTween", false);
    });
    registry.Register("EventClickItem", [](SceneObject& object, const ComponentFields& fields) {
        auto& tab = object.AddComponent<EventClickItem>();
        dungeon::LinkAll(tab.links, fields, {{"wgActive", &tab.wgActive}});
    });
}

}  // namespace features
