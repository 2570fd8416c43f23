/*
 * Declares one command for each request to show a small dialog, and two that hide one. The show
 * commands share ShellShowPopupCmd, whose template arguments are the values carried by the request
 * and must match the parameters of Execute. A concrete command adds the camera, the template path
 * and the Execute body. The hide commands derive straight from Command, since they need neither a
 * template nor a camera, just the binder in which to find the popup.
 */
#pragma once

#include <memory>
#include <string>

#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "platform/inject/Command.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/dialogs/ShellPopups.h"

namespace features {
// Declared without its body because this header just holds a shared_ptr to it; the source file
// includes the definition it needs to dispatch.
struct OnSaveToCloudSuccessSignal;
}

namespace ui {

// The commands that show the small dialogs. Each binds its popup under the
// empty name, so every dialog is made once and shown again by later
// requests, and places it under its UI camera.
template <class... Args>
class ShellShowPopupCmd : public dungeon::BaseShowPopupCmd<Args...> {
public:
    // Collects from the binder the services that the base command works with, so derived commands
    // that need nothing more can inherit this constructor with a using line.
    explicit ShellShowPopupCmd(const platform::inject::InjectionBinder& binder)
        : dungeon::BaseShowPopupCmd<Args...>(ShellPopupServices(binder)) {}
    std::string GetInjectName() const override { return {}; }
};

// The three confirmations differ in popup and parameter type but share camera UI_3, so a change of
// camera for one of them probably concerns all three.
class ShowConfirmPopupCmd final : public ShellShowPopupCmd<ShowConfirmPopupParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override;
    void Execute(ShowConfirmPopupParameter parameter) override;
};

class ShowConfirmWithSoulPopupCmd final : public ShellShowPopupCmd<ShowConfirmWithSoulPopupParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override;
    void Execute(ShowConfirmWithSoulPopupParameter parameter) override;
};

class ShowConfirmWithTitlePopupCmd final : public ShellShowPopupCmd<ShowConfirmWithTitlePopupParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override;
    void Execute(ShowConfirmWithTitlePopupParameter parameter) override;
};

// Takes its parameter type from services, not from the dialogs, so code that reports an error can
// fill it in without depending on ui. It is placed on UI_4, unlike the confirmations on UI_3.
class ShowErrorPopupCmd final : public ShellShowPopupCmd<services::ShowErrorPopupParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_4; }
    std::string_view GetAssetPath() const override;
    void Execute(services::ShowErrorPopupParameter parameter) override;
};

class ShowTooltipPopupCmd final : public ShellShowPopupCmd<ShowTooltipParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_4; }
    std::string_view GetAssetPath() const override;
    void Execute(ShowTooltipParameter parameter) override;
};

// The two template arguments are the bool and the float of Execute, in that order. Both go to
// WaitingResponsePopup::Show unchanged.
class ShowWaitingResponsePopupCmd final : public ShellShowPopupCmd<bool, float> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_4; }
    std::string_view GetAssetPath() const override;
    void Execute(bool instance, float minTimeToShow) override;
};

// Carries no values, hence the empty argument list. HideBlockInputPopupCmd is its counterpart and
// closes the popup that this one shows.
class ShowBlockInputPopupCmd final : public ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_4; }
    std::string_view GetAssetPath() const override;
    void Execute() override;
};

class ShowBlackMaskPopupCmd final : public ShellShowPopupCmd<ShowBlackMaskParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    // The mask goes to UI_3 while the input blocker goes to UI_4; the two are shown and hidden
    // independently of each other.
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override;
    void Execute(ShowBlackMaskParameter parameter) override;
};

// Whether the invasion event runs now, which dresses the background in its
// picture; bound by the live events. Unbound, the plain background shows.
class BackgroundEventWindow {
public:
    // Virtual because the live events supply the implementation and it may be destroyed through
    // this interface.
    virtual ~BackgroundEventWindow() = default;
    virtual bool IsDemonInvasionAvailable() const = 0;
};

class ShowBackgroundPopupCmd final : public ShellShowPopupCmd<std::string> {
public:
    // Written out in place of the inherited constructor because the event window has to be fetched
    // as well.
    explicit ShowBackgroundPopupCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_0; }
    std::string_view GetAssetPath() const override;
    void Execute(std::string bgPath) override;

private:
    // Null when no window is bound, so it is tested before use. Shared ownership keeps a bound
    // window alive as long as this command.
    std::shared_ptr<BackgroundEventWindow> events;
};

class ShowBannerPopupCmd final : public ShellShowPopupCmd<ShowBannerParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    void Execute(ShowBannerParameter parameter) override;
};

// Outside the title, selection, loading and battle scenes, tells the
// resource bar to play its save effect; it never makes its own popup.
class ShowAutoSaveNotifyPopupCmd final : public ShellShowPopupCmd<> {
public:
    // Compared with the current scene's full name, so renaming one of these scenes means changing
    // its entry here, or the notice would start to appear in it.
    static constexpr const char* kScenesWithoutNotice[] = {"TitleScene", "SelectionScene", "Dungeon", "LoadingScene"};

    explicit ShowAutoSaveNotifyPopupCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    // Still answered because the base class asks for a path, although Execute does not use it.
    std::string_view GetAssetPath() const override;
    void Execute() override;

private:
    // Null when the signal is not bound; Execute then dispatches nothing.
    std::shared_ptr<features::OnSaveToCloudSuccessSignal> onSaveToCloudSuccessSignal;
};

// Close the blocker and the mask if they were made.
class HideBlockInputPopupCmd final : public platform::inject::Command<> {
public:
    explicit HideBlockInputPopupCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute() override;

private:
    // A reference, not a copy: the binder must outlive the command. Keeping the binder and not the
    // popup lets Execute find a blocker that was made after this command.
    const platform::inject::InjectionBinder& binder;
};

class HideBlackMaskPopupCmd final : public platform::inject::Command<> {
public:
    explicit HideBlackMaskPopupCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute() override;

private:
    // As in HideBlockInputPopupCmd, the binder must outlive the command, and the mask is looked up
    // anew on each Execute.
    const platform::inject::InjectionBinder& binder;
};

}  // namespace ui
