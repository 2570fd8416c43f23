#pragma once

#include <filesystem>

#include "config/check/ContentCheck.h"

namespace app {

// The art every template's shapes name and every interface sprite draws,
// read from the data folder's art/: a missing picture is a warning, a
// picture that does not read or a part on a joint its model lacks an error,
// each a finding of its template (of "ui/atlases" for a sprite).
config::AssetCheck ArtContentCheck(std::filesystem::path dataFolder);

}  // namespace app
