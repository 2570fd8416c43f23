#pragma once

#include <string_view>

#include "av/localization/AutomaticLanguageChoice.h"
#include "platform/inject/Command.h"
#include "platform/inject/InjectionBinder.h"

namespace av {

// The automatic language choice of the first start. When the game
// configuration allows it and it has not been made yet, the device's
// language becomes the current one, if the texts have it, and is kept as the
// player's chosen language; either way the choice is not made again. Needs
// the localisation service registered and an AutomaticLanguageChoice bound.
class CheckAndInitLanguageCmd final : public platform::inject::Command<> {
public:
    // The preference that remembers the choice was made.
    static constexpr std::string_view kChoiceMadeKey = "selectLanguageWhenInitDone";

    explicit CheckAndInitLanguageCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;

private:
    AutomaticLanguageChoice choice_;
};

}  // namespace av
