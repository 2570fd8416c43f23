#pragma once

#include <memory>
#include <string>
#include <vector>

#include "av/localization/ShowChangeLanguagePopupCmd.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::inject {
class InjectionBinder;
}

namespace ui {

// The language screen: one row per language the game ships, the chosen one
// marked. The choice is kept in the device's preferences at once. In the
// title scene it is applied at once and the settings behind are shown again
// in it; elsewhere the texts change when the game goes back to the title,
// which closing the screen offers to do.
class ChangeLanguagePopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabsLocal/Popups/ChangeLanguagePopup";
    static constexpr const char* kRowTemplatePath = "GUIPrefabsLocal/Popups/ChangeLanguageRow";
    static constexpr const char* kTitleScene = "TitleScene";
    static constexpr const char* kApplyAfterResetKey = "SETTING_APPLY_AFTER_RESET";

    // The list the rows are made under, and the close button.
    platform::engine::ObjectHandle grid_language, btn_close;
    dungeon::ControlLinks links;

    void Show();
    // The close button and the back key: after another language was chosen
    // outside the title, asks whether to go to the title now.
    using dungeon::BasePopup::Hide;
    void Hide(platform::engine::SceneObject* clicked);
    // The row of a language was tapped (by the language's name).
    void Choose(const std::string& language);

    std::string_view TypeName() const override { return "ChangeLanguagePopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Hide(nullptr); }

protected:
    void OnPopupAwake() override;

private:
    struct Row {
        std::string language;
        platform::engine::ObjectHandle object;
        platform::engine::ObjectHandle selected;
    };

    void MakeRows();
    void MarkChosen();
    // Applies the choice at once and shows the settings again in it.
    void ApplyInTitle();
    platform::inject::InjectionBinder* Binder() const;

    std::vector<Row> rows;
    // The language on screen when the popup opened, and the one chosen since.
    std::string languageAtShow;
    std::string chosen;
};

// Opens the language screen for the language command: made once under the
// settings' camera and shown again by later requests.
class ChangeLanguagePopupShower final : public av::ChangeLanguagePopupOpener {
public:
    // The binder keeps the shower, so it outlives it.
    explicit ChangeLanguagePopupShower(platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Open() override;

private:
    platform::inject::InjectionBinder& binder;
};

// Binds the shower for the language command, unless one is bound.
void BindChangeLanguagePopup(platform::inject::InjectionBinder& binder);

}  // namespace ui
