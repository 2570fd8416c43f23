#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/AbsBindingConfig.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class EventClickItem;
class EventContainer;

// The event hub: a tab a short event whose remote window is open when the
// hub is built (the tab set stays until it is built again), the selected
// event's panel, and the tab that was selected last on every reopening.
class EventPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/EventPopup";

    platform::engine::ObjectHandle btn_close, mask, tabTable, tabScrollView;
    std::vector<platform::engine::ObjectHandle> tabs, panels;
    dungeon::ControlLinks links;
    int32_t currentTab = -1;

    std::string_view TypeName() const override { return "EventPopup"; }

    void Show();
    void OnSelectEvent(int32_t index);
    void Hide() override;
    void ExecuteBack() override { Hide(); }

    EventContainer* Panel(int32_t index) const;

private:
    void OnPopupAwake() override;
    void Build();
    EventClickItem* Tab(int32_t index) const;

    bool built = false;
};

// Opens the event hub.
class ShowEventPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return EventPopup::kTemplatePath; }
    void Execute() override;
};

// The hub's bindings: its show command and its panels' commands.
class EventPopupBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

void RegisterEventPopupComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
