/*
 * Starts from the local addresses and replaces each one separately, only where consent and a
 * non-empty setting allow it.
 */
#include "app/time/TimeLookupSettings.h"

#include "platform/settings/Settings.h"
#include "platform/webapi/LocalWebApi.h"

namespace app {

TimeLookupSettings TimeLookupSettings::From(const platform::Settings* settings) {
    TimeLookupSettings chosen{platform::webapi::kLocalGeolocationBase, platform::webapi::kLocalTimeZoneBase, {}};
    if (settings == nullptr) return chosen;
    chosen.timeZoneKey = settings->Text(kTimeZoneKey).value_or("");
    // A missing consent setting counts as refusal. The key above is read either way, so it can be
    // set while both addresses stay local.
    if (settings->Switch(kConsent).value_or(false)) {
        if (const auto base = settings->Text(kGeolocationBase); base && !base->empty()) chosen.geolocationBase = *base;
        if (const auto base = settings->Text(kTimeZoneBase); base && !base->empty()) chosen.timeZoneBase = *base;
    }
    return chosen;
}

}  // namespace app
