#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "av/localization/Localization.h"

namespace av {

// The game's texts, loaded from the content's i18n folder and registered in
// core::Service as the localisation service for as long as this lives.
// Problems in the text files are logged and the game goes on.
class LocalizationScope {
public:
    static constexpr std::string_view kTextFolder = "i18n";

    // Throws core::InvalidOperationError when a localisation service is
    // already registered.
    explicit LocalizationScope(const std::filesystem::path& contentFolder);
    ~LocalizationScope();
    LocalizationScope(const LocalizationScope&) = delete;
    LocalizationScope& operator=(const LocalizationScope&) = delete;

    Localization& Texts() { return *localization_; }

private:
    std::shared_ptr<Localization> localization_;
};

}  // namespace av
