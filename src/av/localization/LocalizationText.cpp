#include "av/localization/LocalizationText.h"

#include "av/localization/Localization.h"
#include "core/Service.h"

namespace av {

std::string LocalizationText::GetString(std::string_view key, bool returnKeyIfEmpty) {
    if (const auto service = core::Service::Get<Localization>()) return service->GetString(key, returnKeyIfEmpty);
    return returnKeyIfEmpty ? std::string(key) : std::string();
}

}  // namespace av
