/*
 * Declares the commands that open the prompt popups, each built on ShellShowPopupCmd with the
 * payload its Execute receives. A command names its template through GetAssetPath and its camera
 * through GetCamera, and Execute shows the popup and records what has to be remembered about it.
 * Those that report to analytics take their services from the binder in their own constructors;
 * the others inherit the base constructor.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/dialogs/DialogCommands.h"
#include "ui/prompts/PromptSignals.h"

namespace platform::engine {
// A declaration is enough here, since the header only holds a shared_ptr to it; the source file
// includes the full type.
class TimeSource;
}

namespace ui {

class AnalyticsPort;

// Shows the rating prompt, remembers when on the device and tells analytics.
class ShowAskForRatePopupCmd final : public ShellShowPopupCmd<std::function<void()>> {
public:
    explicit ShowAskForRatePopupCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    // The action is moved on to the popup, which receives it in Show; the command itself keeps no
    // copy.
    void Execute(std::function<void()> action) override;

private:
    // May be null; the event is then left out.
    std::shared_ptr<ui::AnalyticsPort> metric;
};

// Shows the save prompt and stamps the account's last showing, from which
// its cooldown counts.
class ShowAskForSavePopupCmd final : public ShellShowPopupCmd<std::function<void()>> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    void Execute(std::function<void()> action) override;
};

// Shows the display-name popup and starts the naming timer.
class ShowChangeDisplayNamePopupCmd final : public ShellShowPopupCmd<ShowChangeDisplayNameParameter> {
public:
    explicit ShowChangeDisplayNamePopupCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    void Execute(ShowChangeDisplayNameParameter parameter) override;

private:
    // May be null, in which case no timing starts.
    std::shared_ptr<ui::AnalyticsPort> metric;
    // Gives the start of the naming timer in real time since startup; may be null.
    std::shared_ptr<platform::engine::TimeSource> time;
};

// Takes no payload and keeps no record of the showing, so opening it repeatedly leaves no trace in
// preferences, account or analytics.
class ShowContactUsPopupCmd final : public ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    void Execute() override;
};

// Like the contact popup, it only shows its popup and needs nothing beyond the binder the base
// class takes.
class ShowCommunityPopupCmd final : public ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    void Execute() override;
};

}  // namespace ui
