#pragma once

#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "ui/badges/AbsButtonNofity.h"
#include "ui/dialogs/DialogCommands.h"
#include "userdata/SkillEquippedData.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::inject {
class InjectionBinder;
}

// The skill screen's arena preset: its one-time guide page, the mask that
// keeps the tab shut while the arena is locked, and its badge.
namespace features {

// Whether the arena is open for the current hero; closed without the unlock
// rules.
bool IsArenaUnlocked(const platform::inject::InjectionBinder* binder);

// A still page about the arena's own skill set; done and the back key close it.
class PvpSkillGuidePopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Skill/PvpSkillGuidePopup";

    platform::engine::ObjectHandle btn_done;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "PvpSkillGuidePopup"; }
    bool EnableBack() const override { return true; }
    void Show() { Owner().SetActive(true); }

private:
    void OnPopupAwake() override;
};

class ShowPvpSkillGuidePopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override { return PvpSkillGuidePopup::kTemplatePath; }
    void Execute() override { GetInstance<PvpSkillGuidePopup>().Show(); }
};

// Laid over the arena preset tab: shown, each time it is enabled, while the
// arena is locked; a tap on it tells when arena skills open.
class PvpSkillPresetTabMask final : public platform::inject::View {
public:
    platform::engine::ObjectHandle mask;
    dungeon::ControlLinks links;

protected:
    void OnViewAwake() override;
    void OnEnable() override;
};

// A preset tab's badge: only the arena's, while the arena is open and the
// hero has arena points to spend or has not seen the arena guide.
class SkillPresetTabNotify final : public ui::AbsButtonNofity {
public:
    userdata::Preset tabtype = userdata::Preset::PVE;
    bool IsNotify() override;
};

void RegisterPvpSkillPresetComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
