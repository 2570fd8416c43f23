#pragma once

#include "platform/inject/AbsBindingConfig.h"
#include "ui/dialogs/DialogCommands.h"

namespace features {

// The social-network rewards' bindings: the success signals as singletons
// shared across contexts, each reward request to its command, the popup's
// show command and each community panel to its mediator.
class FacebookBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

// Opens the community's reward popup, made once and kept.
class ShowFacebookCommunityPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    void Execute() override;
};

}  // namespace features
