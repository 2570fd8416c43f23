/*
 * Loads the texts and keeps them registered as the localisation service for the lifetime of one
 * object.
 */
#include "av/localization/LocalizationScope.h"

#include "core/Service.h"

namespace av {

LocalizationScope::LocalizationScope(const std::filesystem::path& contentFolder)
    : localization_(std::make_shared<Localization>(TermTable::Load(contentFolder / kTextFolder))) {
    core::Service::Set(localization_);
}

LocalizationScope::~LocalizationScope() {
    // Unregisters the service when it is still this object's own; one registered in its place
    // stays.
    if (core::Service::Get<Localization>() == localization_) core::Service::Unset<Localization>();
}

}  // namespace av
