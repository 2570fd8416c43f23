#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/View.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Toggle.h"

namespace ui {

// One tab of a row of tabs that switches between the values of the
// enumeration T. The whole tab is its button; its toggle holds whether it is
// the selected one, and its two looks follow the toggle: wg_active while on,
// lb_tab while off. A screen binds each tab to its value once (Init) and
// then selects the row's value each time it opens (OnChangeTab on every
// tab). A click selects the clicked tab; the row's other tabs go off
// through the exclusive group their toggles share in the template.
//
// A concrete tab names the text its labels show (GetTabName) and may add a
// step before a click selects the tab (Select, ending with the base's). A
// tab is a view, so a screen may give its tabs a mediator.
template <class T>
class AbsTabView : public platform::inject::View {
public:
    using SelectCallback = std::function<void(T)>;

    platform::engine::ObjectHandle toggle;
    platform::engine::ObjectHandle wg_active;
    platform::engine::ObjectHandle lb_tab;
    T tabType{};
    dungeon::ControlLinks links;

    // Binds the tab to a value and adds a selection callback (callbacks
    // accumulate); every label under the tab, inactive ones too, shows the
    // tab's name.
    void Init(T type, SelectCallback select) {
        tabType = type;
        if (select) onSelect.push_back(std::move(select));
        const std::string name = GetTabName(tabType);
        for (const auto& label : platform::engine::ComponentsInChildren<platform::ui::Label>(Owner()))
            label->text = name;
    }

    // The row's value is now `type`: the tab turns on exactly when it is its
    // own, and then calls its callbacks with it, also when it was on already.
    // A tab that does not hear changes (HearsChanges) ignores the call.
    void OnChangeTab(T type) {
        if (!HearsChanges()) return;
        platform::ui::Toggle* own = Toggle();
        if (own == nullptr) return;
        own->SetValue(tabType == type);
        if (!own->Value()) return;
        // A copy: a callback may bind more.
        const std::vector<SelectCallback> callbacks = onSelect;
        for (const auto& callback : callbacks) callback(type);
    }

    bool IsOn() const {
        const platform::ui::Toggle* own = Toggle();
        return own != nullptr && own->Value();
    }

    // The toggle's change: the looks follow its value.
    void onChange() {
        const bool on = IsOn();
        platform::ui::parts::SetShown(wg_active, on);
        platform::ui::parts::SetShown(lb_tab, !on);
    }

    // The click: selects this tab. The clicked object is not used.
    virtual void Select(platform::engine::SceneObject* clicked) { OnChangeTab(tabType); }

    // The text of the tab's labels for a value.
    virtual std::string GetTabName(T type) = 0;

    // The template's paths of the three parts.
    static void Link(AbsTabView& view, const platform::engine::ComponentFields& fields) {
        view.links.template AddWith<platform::ui::Toggle>(view.toggle, fields.String("toggle", ""), "Toggle");
        dungeon::LinkAll(view.links, fields, {{"wg_active", &view.wg_active}, {"lb_tab", &view.lb_tab}});
    }

protected:
    // Whether the tab takes part in the row's selection now; a row whose
    // layout leaves tabs out (inactive) answers with the tab's activity.
    virtual bool HearsChanges() const { return true; }

    void OnViewAwake() override {
        links.Resolve(Owner());
        if (platform::ui::Toggle* own = Toggle()) own->onChange.Add([this] { onChange(); });
        platform::ui::EventListener::Get(Owner()).onClick.Add([this] { Select(&Owner()); });
        // The looks match the toggle from the start.
        onChange();
    }

private:
    platform::ui::Toggle* Toggle() const {
        platform::engine::SceneObject* object = toggle.Get();
        return object != nullptr ? object->template GetComponent<platform::ui::Toggle>() : nullptr;
    }

    std::vector<SelectCallback> onSelect;
};

}  // namespace ui
