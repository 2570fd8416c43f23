#pragma once

#include <cstdint>
#include <functional>

#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/View.h"
#include "platform/ui/Parts.h"

namespace features {

// A tab of one of the shop's tab rows, for the row's enumeration Tab. A tap
// while it is not selected asks for its tab; a tap on the selected tab does
// nothing. Selected, it shows its highlight.
template <class Tab>
class ShopSelectableTabView : public platform::inject::View {
public:
    Tab TabType{};
    platform::engine::ObjectHandle wgActive;
    dungeon::ControlLinks links;
    std::function<void(Tab)> onClick;
    bool isSelect = false;

    void Select() {
        isSelect = true;
        platform::ui::parts::SetShown(wgActive, true);
    }
    void UnSelect() {
        isSelect = false;
        platform::ui::parts::SetShown(wgActive, false);
    }

    // The template's tab value ("TabType", a number; `fallback` without
    // one) and highlight ("wgActive").
    static void Link(ShopSelectableTabView& tab, const platform::engine::ComponentFields& fields, Tab fallback) {
        tab.TabType = static_cast<Tab>(fields.Int("TabType", static_cast<int32_t>(fallback)));
        dungeon::LinkAll(tab.links, fields, {{"wgActive", &tab.wgActive}});
    }

private:
    void OnViewAwake() override {
        links.Resolve(this->Owner());
        platform::ui::parts::OnClick(this->Owner().Handle(), [this] {
            if (!isSelect && onClick) onClick(TabType);
        });
    }
    void OnDisable() override { isSelect = false; }
};

}  // namespace features
