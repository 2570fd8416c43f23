/*
 * Makes the one-time choice of language from the device's setting. It asks the localisation
 * service whether it has that language, switches to it if so, saves the result in the player
 * preferences and marks the choice as made.
 */
#include "av/localization/CheckAndInitLanguageCmd.h"

#include <fmt/format.h>

#include "av/localization/Localization.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/Service.h"
#include "helpers/PlayerPrefsX.h"

namespace av {

// The settings are copied here, so later changes to the bound object do not reach this command.
CheckAndInitLanguageCmd::CheckAndInitLanguageCmd(const platform::inject::InjectionBinder& injector)
    : choice_(*injector.Get<AutomaticLanguageChoice>()) {}

void CheckAndInitLanguageCmd::Execute() {
    using helpers::PlayerPrefsX;
    if (!choice_.enableSelectLanguageWhenInit || PlayerPrefsX::GetBool(kChoiceMadeKey)) return;
    const auto localization = core::Service::Get<Localization>();
    if (!localization) throw core::InvalidOperationError("The language cannot be chosen: no localisation service is registered");

    if (localization->HasLanguage(choice_.deviceLanguage)) {
        localization->SetCurrentLanguage(choice_.deviceLanguage);
        // Saves the table's own name for the language, not the device's spelling such as
        // "fr_FR.UTF-8".
        PlayerPrefsX::SetString(PlayerPrefsX::CACHE_CHANGE_LANGUAGE, localization->CurrentLanguage());
    } else {
        core::DLog::Log(fmt::format("The device language '{0}' has no texts: the game stays in {1}", choice_.deviceLanguage,
                                    localization->CurrentLanguage()));
    }
    // Reached with or without a match. The exception above skips it, so a run without the service
    // leaves the choice open for the next one.
    PlayerPrefsX::SetBool(kChoiceMadeKey, true);
}

}  // namespace av
