#pragma once

#include <string_view>
#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class AssetStore;
}

namespace config {

// Whether a template path names a clip table ("clips/...") or a skeleton
// ("skeletons/..."), which are not scene-object templates.
bool IsAnimationDataPath(std::string_view templatePath);

// Parses every clip table (templates/clips/*.json) and skeleton
// (templates/skeletons/*.json) of the content as the animation components
// read them; one finding per file that does not parse, naming the file and
// the clip or mix at fault (a duplicated clip name among them).
std::vector<ContentFinding> CheckAnimationData(platform::engine::AssetStore& assets);

}  // namespace config
