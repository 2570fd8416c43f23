/*
 * Forwards text lookups to the registered localisation service.
 */
#include "av/localization/LocalizationText.h"

#include "av/localization/Localization.h"
#include "core/Service.h"

namespace av {

std::string LocalizationText::GetString(std::string_view key, bool returnKeyIfEmpty) {
    return std::string(TextOf(key, returnKeyIfEmpty));
}

std::string_view LocalizationText::TextOf(std::string_view key, bool returnKeyIfEmpty) {
    // The service is held for this call alone, so the returned view relies on another owner, such
    // as LocalizationScope, to keep the table alive.
    if (const auto service = core::Service::Get<Localization>()) return service->TextOf(key, returnKeyIfEmpty);
    return returnKeyIfEmpty ? key : std::string_view();
}

}  // namespace av
