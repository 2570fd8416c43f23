#pragma once

#include <memory>

#include "platform/inject/Command.h"
#include "platform/inject/InjectionBinder.h"

namespace av {

// Opens the language screen; the interface screens bind the one they build.
class ChangeLanguagePopupOpener {
public:
    virtual ~ChangeLanguagePopupOpener() = default;
    virtual void Open() = 0;
};

// Shows the language screen. Without a ChangeLanguagePopupOpener bound it
// fails, naming what is missing (the command binder logs it).
class ShowChangeLanguagePopupCmd final : public platform::inject::Command<> {
public:
    explicit ShowChangeLanguagePopupCmd(const platform::inject::InjectionBinder& injector)
        : opener_(injector.TryGet<ChangeLanguagePopupOpener>()) {}

    void Execute() override;

private:
    std::shared_ptr<ChangeLanguagePopupOpener> opener_;
};

}  // namespace av
