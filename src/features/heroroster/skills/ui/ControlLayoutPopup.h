#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/controls/ControllerLayoutConfig.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"

namespace dungeon {
class ButtonSkillView;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace platform::inject {
class InjectionBinder;
}
namespace platform::ui {
class AtlasLibrary;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

struct ChangeControllerLayoutSignal;

// A still picture of the battle pad in a layout: the layout's template with
// the hero's equipped skills and worn relics on its buttons, none of which
// can be pressed, and one mark per form telling the form shown.
class ControllerLayoutView final : public platform::engine::Component {
public:
    static constexpr const char* kSkillButtonTemplate = "GUIPrefabs/Dungeon/ButtonSkillView";
    static constexpr const char* kAncientButtonTemplate = "GUIPrefabs/Dungeon/ButtonAncientSkillView";

    platform::engine::ObjectHandle controllerContainer;
    std::vector<platform::engine::ObjectHandle> objCurrent;
    dungeon::ControlLinks links;
    const dungeon::ControllerLayout* controllerLayout = nullptr;
    const platform::inject::InjectionBinder* binder = nullptr;
    const platform::ui::AtlasLibrary* atlases = nullptr;
    // The hero whose skills fill the buttons.
    userdata::MainCharacterData* hero = nullptr;

    void LoadController(const dungeon::ControllerLayout& layout);
    void LoadController(platform::engine::SceneObject& container, const dungeon::ControllerLayout& layout);
    void UpdateStatus(const dungeon::ControllerLayout& layout);
    void ClearExistController(platform::engine::SceneObject& container);
    void LoadActiveSkills(const std::vector<dungeon::ButtonSkillView*>& buttons);
    void LoadAncientSkills(const std::vector<dungeon::ButtonSkillView*>& buttons);

protected:
    void Awake() override { links.Resolve(Owner()); }
};

// The settings' controls page: the battle pad in the hero's layout, with a
// button that flips the form and one that flips the style; every flip is
// stored at once.
class ControlLayoutPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Skill/ControlLayoutPopup";

    platform::engine::ObjectHandle btn_close, controllerLayoutView, btnSwap, btnChange;
    dungeon::ControlLinks links;
    const dungeon::ControllerLayout* currentLayout = nullptr;
    int32_t currentForm = 0;
    int32_t currentStyle = 0;

    ControlLayoutPopup();
    ~ControlLayoutPopup() override;

    std::string_view TypeName() const override { return "ControlLayoutPopup"; }
    bool EnableBack() const override { return true; }

    void SetAtlases(const platform::ui::AtlasLibrary* atlases) { this->atlases = atlases; }
    void Show();
    // The form and style buttons: flip, load and store the layout loaded.
    void Change();
    void Swap();
    void ChangeControllerForm();
    void SwapControlStyle();
    void LoadController(int32_t form, int32_t style);
    // The layout of an id, or the first; the first with the form and style,
    // or the first. Null only without layouts.
    const dungeon::ControllerLayout* GetLayout(int32_t id) const;
    const dungeon::ControllerLayout* GetLayouts(int32_t form, int32_t style) const;
    ControllerLayoutView* LayoutView() const;
    // The signal the mediator hands over.
    void SetOnChange(std::shared_ptr<ChangeControllerLayoutSignal> signal) { onChange = std::move(signal); }

private:
    void OnPopupAwake() override;
    void Store();

    const platform::ui::AtlasLibrary* atlases = nullptr;
    dungeon::ControllerLayoutConfig layouts;
    std::shared_ptr<ChangeControllerLayoutSignal> onChange;
};

// Hands the popup the layout-change signal; it listens to nothing.
class ControlLayoutPopupMediator final : public platform::inject::Mediator<ControlLayoutPopup> {
public:
    void OnRegister() override { GetView().SetOnChange(OnChangeControllerLayoutSignal); }

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<ChangeControllerLayoutSignal> OnChangeControllerLayoutSignal;
};

class ShowControlLayoutPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override { return ControlLayoutPopup::kTemplatePath; }
    void Execute() override { GetInstance<ControlLayoutPopup>().Show(); }
};

void RegisterControlLayoutPopupComponents(platform::engine::ComponentRegistry& registry,
                                          const platform::ui::AtlasLibrary* atlases);

}  // namespace features
