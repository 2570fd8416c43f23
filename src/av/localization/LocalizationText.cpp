#include "av/localization/LocalizationText.h"

#include "av/localization/Localization.h"

namespace av {
namespace {

const Localization* service = nullptr;

}  // namespace

void LocalizationText::Use(const Localization* localization) { service = localization; }

std::string LocalizationText::GetString(std::string_view key, bool returnKeyIfEmpty) {
    if (service) return service->GetString(key, returnKeyIfEmpty);
    return returnKeyIfEmpty ? std::string(key) : std::string();
}

}  // namespace av
