#pragma once

#include "config/liveops/EventDemonInvasionConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The Demon Pass's offer: its model and the buy button with the store's
// price, shown while the pass is locked. Buying hands the pass to the store
// and closes; the exit goes back to the reward track. The back key does not
// close it.
class DemonPassPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/DemonPassPopup";
    static constexpr int kModelLayer = 12;

    platform::engine::ObjectHandle btn_open, lb_open, btn_exit, model;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "DemonPassPopup"; }
    bool EnableBack() const override { return false; }

    void Show(const config::DemonPassProductInfo& productInfo);

private:
    void OnPopupAwake() override;
    template <class S>
    void DispatchAndHide();
};

// Opens the pass popup on the table's pass product; without the table the
// failure is logged.
class ShowDemonPassPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    explicit ShowDemonPassPopupCmd(const platform::inject::InjectionBinder& binder) : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return DemonPassPopup::kTemplatePath; }
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

void RegisterDemonPassComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
